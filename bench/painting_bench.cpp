// The painting styles through the conversion pipeline on a photo scaled to 1 and 12 megapixels,
// and on the 200 x 200 preview cut, with the shipped artwork. Arguments: style, picture (0 preview,
// 1 = 1 MP, 12 = 12 MP).

#include <benchmark/benchmark.h>

#include <map>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/files/startup_pictures.h"
#include "U_graphics/canvas.h"
#include "U_graphics/resample.h"
#include "bench_host.h"

namespace ink {
namespace {

const Raster& Picture(int which) {
    static std::map<int, Raster> cache;
    auto it = cache.find(which);
    if (it != cache.end()) return it->second;
    const Raster photo = DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/coffee.png"));
    Raster r;
    if (which == 0) {
        r = Raster(200, 200);
        r.copyRect({0, 0, 200, 200}, photo, {200, 100, 400, 300});
    } else {
        const int w = which == 1 ? 1224 : 4000, h = which == 1 ? 816 : 3000;
        r = Raster(w, h);
        ResizeBitmap(photo, r);
    }
    return cache.emplace(which, std::move(r)).first->second;
}

void BM_PaintStyle(benchmark::State& st) {
    const int style = static_cast<int>(st.range(0));
    const int which = static_cast<int>(st.range(1));
    const Raster& picture = Picture(which);
    static EngineState engine;
    static const bool loaded = [] {
        LoadEngineResources(engine);  // the shipped brush sheet and texture tables
        return true;
    }();
    (void)loaded;
    engine.params.selectStyle(style);
    for (auto _ : st) {
        engine.random.setSeed(1);
        MainState state;
        state.setSourcePicture(picture);
        BenchHost host;
        host.preview = which == 0;
        Conversion c(engine, state, host);
        c.Timer1Timer();
        benchmark::DoNotOptimize(state.drawing.bits());
    }
}

void PaintArgs(benchmark::internal::Benchmark* b) {
    for (int style : {4, 5, 6, 7, 8, 9, 17, 20})
        for (int which : {0, 1, 12}) b->Args({style, which});
}

// Process CPU time, so that the time of worker threads counts too.
BENCHMARK(BM_PaintStyle)
    ->Apply(PaintArgs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace ink
