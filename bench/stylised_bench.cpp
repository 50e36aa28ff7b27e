// The photo, mosaic, polygon and random-brushstroke styles at about 1 MP, 12 MP and on the
// 200 x 200 preview, with their default sliders.

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

#include "U_Main/engine_state.h"
#include "U_graphics/arithmetic.h"
#include "U_graphics/mosaic.h"
#include "U_graphics/photo_styles.h"
#include "U_graphics/polygons.h"
#include "U_graphics/random_strokes.h"
#include "bench_pictures.h"

namespace ink {
namespace {

// 0: the preview (200 x 200, parameters window shown); 1: 1152 x 864; 12: 4000 x 3000.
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

template <typename Run>
void StyleBench(benchmark::State& state, int style, Run run) {
    EngineState engine;
    QuietHost host;
    host.previewMode = state.range(0) == 0;
    EffectContext ctx = engine.context(host);
    engine.params.selectStyle(style);
    engine.random.pinned = true;
    const Raster& picture = Picture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Raster source = picture, dest = picture;
        host.busyFlag = !host.previewMode;
        engine.random.setSeed(5);
        state.ResumeTiming();
        run(ctx, source, dest);
        benchmark::DoNotOptimize(dest.bits());
    }
}

void BM_Squares(benchmark::State& s) {
    StyleBench(s, 10, PaintSquares);
}
void BM_Circles(benchmark::State& s) {
    StyleBench(s, 11, PaintCircles);
}
void BM_Vivify(benchmark::State& s) {
    StyleBench(s, 12, VivifyPhoto);
}
void BM_Merge(benchmark::State& s) {
    StyleBench(s, 13, [](EffectContext& c, Raster& a, Raster& b) { MergeWithDrawing(c, a, b); });
}
void BM_Strokes(benchmark::State& s) {
    StyleBench(s, 15, [](EffectContext& c, Raster& a, Raster& b) {
        PaintRandomStrokes(c, a, b, c.slider(1), c.slider(2), c.slider(3), c.slider(4),
                           c.slider(5));
    });
}
void BM_Vintage(benchmark::State& s) {
    StyleBench(s, 19, AgePhoto);
}
void BM_Polygons(benchmark::State& s) {
    StyleBench(s, 22, PaintRandomPolygons);
}
void BM_Triangles(benchmark::State& s) {
    StyleBench(s, 25, PaintShadedTriangles);
}

#define FAST_STYLE(f)                   \
    BENCHMARK(f)                        \
        ->Arg(0)                        \
        ->Arg(1)                        \
        ->Arg(12)                       \
        ->Unit(benchmark::kMillisecond) \
        ->Iterations(1)                 \
        ->Repetitions(3)
#define SLOW_STYLE(f) \
    BENCHMARK(f)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)

FAST_STYLE(BM_Squares);
FAST_STYLE(BM_Circles);
FAST_STYLE(BM_Vivify);
FAST_STYLE(BM_Merge);
FAST_STYLE(BM_Vintage);
SLOW_STYLE(BM_Strokes);
SLOW_STYLE(BM_Polygons);
SLOW_STYLE(BM_Triangles);

}  // namespace
}  // namespace ink
