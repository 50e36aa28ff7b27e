// JPEG decode and encode (quality 90) on synthesised photo-like pictures of 1 and 12 megapixels.

#include <benchmark/benchmark.h>

#include <cmath>

#include "U_Main/files/picture_files.h"
#include "bench_pictures.h"

namespace ink {
namespace {

// range(0) and range(1) carry width and height: 1152 x 864 and 4000 x 3000.
void Dimensions(benchmark::internal::Benchmark* b) {
    b->Args({1152, 864})->Args({4000, 3000})->Unit(benchmark::kMillisecond);
}

// The picture is synthesised once before the loop, so only the encode is timed.
void BM_JpegEncodeQ90(benchmark::State& state) {
    const Raster picture =
        SyntheticPhoto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(EncodeJpeg(picture, 90));
}
BENCHMARK(BM_JpegEncodeQ90)->Apply(Dimensions);

// The JPEG is encoded once outside the loop, so each iteration measures decoding alone.
void BM_JpegDecode(benchmark::State& state) {
    const Bytes jpeg = EncodeJpeg(
        SyntheticPhoto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), 90);
    for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(jpeg));
}
BENCHMARK(BM_JpegDecode)->Apply(Dimensions);

}  // namespace
}  // namespace ink
