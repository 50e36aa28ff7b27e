// The photo, mosaic, polygon and random-brushstroke styles through the conversion pipeline with
// the shipped artwork and their default sliders: on the 200 x 200 preview (parameters window
// shown), about 1 MP (1152 x 864) and 12 MP (4000 x 3000). Arguments: style, picture (0, 1, 12).
// CPU time is the whole process's, worker threads included.

#include <benchmark/benchmark.h>

#include <map>

#include "U_Main/conversion.h"
#include "U_Main/startup_pictures.h"
#include "bench_pictures.h"

namespace ink {
namespace {

const Raster& Picture(int size) {
    static std::map<int, Raster> cache;
    auto it = cache.find(size);
    if (it == cache.end())
        it = cache
                 .emplace(size, size == 0   ? SyntheticPhoto(200, 200)
                                : size == 1 ? SyntheticPhoto(1152, 864)
                                            : SyntheticPhoto(4000, 3000))
                 .first;
    return it->second;
}

class BenchHost : public QuietConversionHost {
  public:
    bool parametersWindowVisible() const override { return preview; }
    Raster* previewPicture() override { return preview ? &previewRaster : nullptr; }
    bool preview = false;
    Raster previewRaster{200, 200};
};

void BM_StylisedStyle(benchmark::State& state) {
    const int style = static_cast<int>(state.range(0));
    static EngineState engine = [] {
        EngineState e;
        LoadEngineResources(e);
        e.random.pinned = true;  // style 15 seeds from the clock otherwise
        return e;
    }();
    engine.params.selectStyle(style);
    const Raster& picture = Picture(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        engine.random.setSeed(5);
        MainState main;
        main.setSourcePicture(picture);
        BenchHost host;
        host.preview = state.range(1) == 0;
        state.ResumeTiming();
        Conversion c(engine, main, host);
        c.Timer1Timer();
        benchmark::DoNotOptimize(main.drawing.bits());
    }
}

void StylisedArgs(benchmark::internal::Benchmark* b) {
    for (int style : {10, 11, 12, 13, 15, 19, 22, 25})
        for (int size : {0, 1, 12}) b->Args({style, size});
}

BENCHMARK(BM_StylisedStyle)
    ->Apply(StylisedArgs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace ink
