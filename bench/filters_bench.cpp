// Raster primitives and filters on a synthetic photo-like picture of about 1 and 12 megapixels.
// (Decoding the test photos needs the core's codecs; a deterministic picture keeps this
// independent of them.)

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "U_graphics/effect_host.h"
#include "U_graphics/filters.h"
#include "U_graphics/lcg.h"
#include "U_graphics/resample.h"
#include "U_graphics/rotate.h"
#include "bench_pictures.h"

namespace ink {
namespace {

// Argument 1: about 1 megapixel (1152 x 864); 12: about 12 megapixels (4000 x 3000).
const Raster& Photo(int megapixels) {
    // Pictures live for the whole run, so each size is synthesised once and shared by every
    // benchmark; an argument of 12 or more gives 4000 x 3000, anything else 1152 x 864.
    static std::map<int, Raster> cache;
    auto it = cache.find(megapixels);
    if (it == cache.end())
        it = cache
                 .emplace(megapixels,
                          megapixels >= 12 ? SyntheticPhoto(4000, 3000) : SyntheticPhoto(1152, 864))
                 .first;
    return it->second;
}

void SetPixels(benchmark::State& state, const Raster& r) {
    // Items are pixels of the given raster times iterations, so the report shows pixels per
    // second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(r.width()) * r.height());
}

// Runs an in-place routine on a fresh copy each iteration; the copy is not timed.
template <class Fn>
void InPlace(benchmark::State& state, Fn fn) {
    const Raster& photo = Photo(static_cast<int>(state.range(0)));
    Raster work;
    for (auto _ : state) {
        // The routine changes its picture in place, so the copy restores it before each run
        // without counting; otherwise later iterations would filter an already filtered picture.
        state.PauseTiming();
        work = photo;
        state.ResumeTiming();
        fn(work);
        benchmark::DoNotOptimize(work.bits());
    }
    SetPixels(state, photo);
}

void BM_ResizeBitmap(benchmark::State& state) {
    const Raster& photo = Photo(static_cast<int>(state.range(0)));
    // Half size plus one in each dimension, e.g. 1152 x 864 gives 577 x 433; the rate counts these
    // output pixels.
    Raster half(photo.width() / 2 + 1, photo.height() / 2 + 1);
    for (auto _ : state) {
        ResizeBitmap(photo, half);
        benchmark::DoNotOptimize(half.bits());
    }
    SetPixels(state, half);
}

void BM_RotateBitmap(benchmark::State& state) {
    const Raster& photo = Photo(static_cast<int>(state.range(0)));
    QuietHost host;
    Raster turned;
    for (auto _ : state) {
        RotateBitmap(host, photo, turned, 30);
        benchmark::DoNotOptimize(turned.bits());
    }
    // The rate counts the last rotated result's pixels, whose size RotateBitmap chose.
    SetPixels(state, turned);
}

void BM_MedianFilter(benchmark::State& state) {
    const Raster& photo = Photo(static_cast<int>(state.range(0)));
    // The filter size, 3 or 11 in the registrations below.
    const int size = static_cast<int>(state.range(1));
    for (auto _ : state) {
        Raster result = MedianFilter(photo, size);
        benchmark::DoNotOptimize(result.bits());
    }
    SetPixels(state, photo);
}

void BM_SharpenImage(benchmark::State& state) {
    InPlace(state, [](Raster& r) { SharpenImage(r); });
}
void BM_SoftenImage(benchmark::State& state) {
    InPlace(state, [](Raster& r) { SoftenImage(r); });
}
void BM_BlurImage(benchmark::State& state) {
    InPlace(state, [](Raster& r) { BlurImage(r); });
}

void BM_AdjustSaturation(benchmark::State& state) {
    QuietHost host;
    // The lambda holds host by reference; InPlace returns before host goes out of scope.
    InPlace(state, [&](Raster& r) { AdjustSaturation(host, r, 40); });
}

void BM_EqualizeHistogram(benchmark::State& state) {
    InPlace(state, [](Raster& r) { EqualizeHistogram(r, 0.2f); });
}

}  // namespace

// The argument is the megapixel count that Photo maps to a picture size.
BENCHMARK(BM_ResizeBitmap)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateBitmap)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
// Each picture size with a small and a large median window.
BENCHMARK(BM_MedianFilter)
    ->Args({1, 3})
    ->Args({1, 11})
    ->Args({12, 3})
    ->Args({12, 11})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharpenImage)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftenImage)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlurImage)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustSaturation)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EqualizeHistogram)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace ink
