// The pencil, pen-and-ink and halftone styles through the conversion pipeline, on a photo
// resampled to the 200 x 200 preview, about 1 megapixel (1152 x 864) and 12 megapixels
// (4000 x 3000), with the program's artwork. CPU time is the whole process's, worker threads
// included; on a shared machine it is steadier than the wall time.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/files/startup_pictures.h"
#include "U_graphics/resample.h"

namespace ink {
namespace {

const Raster& Photo(int size) {
    static std::map<int, Raster> cache;
    auto it = cache.find(size);
    if (it != cache.end()) return it->second;
    const Raster photo =
        DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/astronaut.png"));
    Raster r = size == 0 ? Raster(200, 200) : size == 1 ? Raster(1152, 864) : Raster(4000, 3000);
    ResizeBitmap(photo, r);
    return cache.emplace(size, std::move(r)).first->second;
}

// The preview case runs with the parameters window shown, as the program previews.
class BenchHost : public QuietConversionHost {
  public:
    bool parametersWindowVisible() const override { return preview; }
    Raster* previewPicture() override { return &previewRaster; }
    bool preview = false;
    Raster previewRaster{200, 200};
};

// Arguments: style, picture (0 = preview 200 x 200, 1 = 1 MP, 12 = 12 MP).
void BM_SketchStyle(benchmark::State& state) {
    const int style = static_cast<int>(state.range(0));
    EngineState engine;
    MainState main;
    BenchHost host;
    host.preview = state.range(1) == 0;
    LoadEngineResources(engine);
    main.setSourcePicture(Photo(static_cast<int>(state.range(1))));
    engine.params.selectStyle(style);
    for (auto _ : state) {
        engine.random.setSeed(1);
        host.effect = 0;
        Conversion c(engine, main, host);
        c.Timer1Timer();
        benchmark::DoNotOptimize(main.drawing.bits());
    }
}

void SketchArgs(benchmark::internal::Benchmark* b) {
    for (int style : {0, 1, 2, 3, 16, 18, 21, 23, 24, 26})
        for (int size : {0, 1, 12}) b->Args({style, size});
}

BENCHMARK(BM_SketchStyle)
    ->Apply(SketchArgs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace ink
