#pragma once
// Sums over a run of bytes (a window row of a 24-bit raster, all three channels together), the
// inner loop of the window tests that decide where shapes go.

#include <cstddef>
#include <cstdint>

namespace ink {

struct ByteSums {
    uint64_t absDiff = 0;  // sum of |a[i] - b[i]|
    uint64_t b = 0;        // sum of b[i]
};

// Adds the sums over a[0..n) and b[0..n) to `sums`.
void AddByteSums(const uint8_t* a, const uint8_t* b, int n, ByteSums& sums);

// Adds the sums of each channel over `pixels` pixels of three bytes from p on.
void AddChannelSums(const uint8_t* p, int pixels, uint64_t (&sums)[3]);

// AddChannelSums over `pixels` pixels of s, and in the same pass the sum of |s - d| over the
// first `near` of them (near <= pixels) added to `distance`.
void AddChannelAndDistanceSums(const uint8_t* s, const uint8_t* d, int pixels, int near,
                               uint64_t (&sums)[3], uint64_t& distance);

// Over s[0..n): adds the sum of |s[i] - a[i]| to toA and that of |s[i] - b[i]| to toB (a shape's
// test: how far the source is from the canvas and from the shape).
void AddDistancePair(const uint8_t* s, const uint8_t* a, const uint8_t* b, int n, int64_t& toA,
                     int64_t& toB);

// The same over a window of `rows` rows of `pixels` pixels, each row `stride` bytes after the
// one before in both runs (a and b are rasters of one size).
void AddWindowByteSums(const uint8_t* a, const uint8_t* b, size_t stride, int pixels, int rows,
                       ByteSums& sums);

// The window loops use AVX2 where the processor has it; false keeps them to SSE2 (so that tests
// reach both). Returns whether AVX2 is now in use. Not to be called while a window loop runs.
bool UseAvx2WhereAvailable(bool use);
// Whether the window loops use AVX2 now.
bool Avx2InUse();
void AddWindowChannelSums(const uint8_t* p, size_t stride, int pixels, int rows,
                          uint64_t (&sums)[3]);

struct ByteMaxima {
    uint8_t distance = 0;  // the largest |a[i] - b[i]|
    uint8_t b = 0;         // the largest b[i]
};
// The maxima over such a window of a and b, raised into `maxima`.
void WindowByteMaxima(const uint8_t* a, const uint8_t* b, size_t stride, int pixels, int rows,
                      ByteMaxima& maxima);

// The sum over such a window of |p - colour| over every channel of every pixel; colour holds
// the three channels in the order of the bytes.
uint64_t WindowDistanceTo(const uint8_t* p, size_t stride, int pixels, int rows,
                          const uint8_t (&colour)[3]);

}  // namespace ink
