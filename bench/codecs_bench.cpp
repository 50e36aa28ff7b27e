// JPEG decode and encode (quality 90) on synthesised photo-like pictures of 1 and 12 megapixels.

#include <benchmark/benchmark.h>

#include <cmath>

#include "U_Main/picture_files.h"

namespace ink {
namespace {

// Smooth gradients and soft blobs with a little deterministic grain: compresses like a photo.
Raster PhotoLike(int width, int height) {
    Raster raster(width, height);
    uint32_t seed = 1969;
    for (int y = 0; y < height; ++y) {
        uint8_t* p = raster.scanLine(y);
        for (int x = 0; x < width; ++x, p += 3) {
            seed = seed * 134775813u + 1u;
            const int grain = static_cast<int>(seed >> 29) - 4;
            const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
            const double blob = std::sin(u * 9.0) * std::cos(v * 7.0);
            auto channel = [&](double base) {
                const int value = static_cast<int>(base + 60.0 * blob) + grain;
                return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
            };
            p[0] = channel(90 + 80 * v);
            p[1] = channel(120 + 60 * u);
            p[2] = channel(160 - 70 * v + 30 * u);
        }
    }
    return raster;
}

void Dimensions(benchmark::internal::Benchmark* b) {
    b->Args({1152, 864})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
}

void BM_JpegEncodeQ90(benchmark::State& state) {
    const Raster picture =
        PhotoLike(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(picture, 90));
}
BENCHMARK(BM_JpegEncodeQ90)->Apply(Dimensions);

void BM_JpegDecode(benchmark::State& state) {
    const Bytes jpeg = EncodeJpeg(
        PhotoLike(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), 90);
    for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(jpeg));
}
BENCHMARK(BM_JpegDecode)->Apply(Dimensions);

}  // namespace
}  // namespace ink
