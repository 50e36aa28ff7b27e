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

namespace ink {
namespace {

// Smooth shading, a few hard-edged shapes and fine grain: enough variety that histograms and
// medians behave as on a photo.
Raster SyntheticPhoto(int w, int h) {
    Raster r(w, h);
    Lcg random(1969);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = r.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
            double red = 120 + 90 * std::sin(6.0 * u + 2.0 * v);
            double green = 110 + 80 * std::cos(4.0 * v - 3.0 * u);
            double blue = 90 + 60 * std::sin(9.0 * u * v + 1.0);
            const double dx = u - 0.6, dy = v - 0.4;
            if (dx * dx + dy * dy < 0.04) red = 230, green = 60, blue = 40;  // a disc
            if (u > 0.1 && u < 0.3 && v > 0.55 && v < 0.9) red *= 0.4, green *= 0.5;
            const int grain = random.Random(25) - 12;
            p[0] = static_cast<uint8_t>(std::clamp(blue + grain, 0.0, 255.0));
            p[1] = static_cast<uint8_t>(std::clamp(green + grain, 0.0, 255.0));
            p[2] = static_cast<uint8_t>(std::clamp(red + grain, 0.0, 255.0));
        }
    }
    return r;
}

// Argument 1: about 1 megapixel (1152 x 864); 12: about 12 megapixels (4000 x 3000).
const Raster& Photo(int megapixels) {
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
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(r.width()) * r.height());
}

// Runs an in-place routine on a fresh copy each iteration; the copy is not timed.
template <class Fn>
void InPlace(benchmark::State& state, Fn fn) {
    const Raster& photo = Photo(static_cast<int>(state.range(0)));
    Raster work;
    for (auto _ : state) {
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
    SetPixels(state, turned);
}

void BM_MedianFilter(benchmark::State& state) {
    const Raster& photo = Photo(static_cast<int>(state.range(0)));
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
    InPlace(state, [&](Raster& r) { AdjustSaturation(host, r, 40); });
}

void BM_EqualizeHistogram(benchmark::State& state) {
    InPlace(state, [](Raster& r) { EqualizeHistogram(r, 0.2f); });
}

}  // namespace

BENCHMARK(BM_ResizeBitmap)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateBitmap)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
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
