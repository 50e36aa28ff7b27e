// The photo, mosaic, polygon and random-brushstroke styles with the shipped artwork and their
// default sliders: through the conversion pipeline on a 200 x 200 picture with the parameters
// window shown, about 1 MP (1152 x 864) and 12 MP (4000 x 3000) (arguments: style, picture 0, 1
// or 12), and as the parameters window previews them (RenderPreview on a 200 x 200 picture, busy
// flag clear). CPU time is the whole process's, worker threads included.

#include <benchmark/benchmark.h>

#include <map>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/files/startup_pictures.h"
#include "U_controls/preview_runs.h"
#include "bench_host.h"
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

EngineState& Engine(int style) {
    static EngineState engine;
    static const bool loaded = [] {
        LoadEngineResources(engine);
        engine.random.pinned = true;  // style 15 seeds from the clock otherwise
        return true;
    }();
    (void)loaded;
    engine.params.selectStyle(style);
    return engine;
}

void BM_StylisedStyle(benchmark::State& state) {
    EngineState& engine = Engine(static_cast<int>(state.range(0)));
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

void BM_StylisedPreview(benchmark::State& state) {
    const int style = static_cast<int>(state.range(0));
    EngineState& engine = Engine(style);
    const Raster& picture = Picture(0);
    for (auto _ : state) {
        state.PauseTiming();
        engine.random.setSeed(5);
        BenchHost host;
        host.preview = true;
        EffectContext ctx = engine.context(host);
        Raster preview = picture, work(picture.width(), picture.height());
        state.ResumeTiming();
        RenderPreview(ctx, style, {picture, picture, 0, 0}, preview, work);
        benchmark::DoNotOptimize(preview.bits());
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

BENCHMARK(BM_StylisedPreview)
    ->DenseRange(10, 13)
    ->Arg(15)
    ->Arg(19)
    ->Arg(22)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace ink
