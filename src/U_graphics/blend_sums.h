#pragma once
// The inner loops of a brushstroke painter's test of a stroke: how far the canvas under the brush
// is from the source before and after the brush is blended in, and the blend itself. They work on
// rows of a 24-bit raster byte by byte (all three channels together) with per-byte weights and
// masks, sixteen bytes at a time where the machine has the vectors.

#include <cstdint>

namespace ink {

// The painters' mix of a canvas value q with the mean colour m under a brush pixel of grey t.
inline uint8_t BrushBlend(int q, int t, int m) {
    return static_cast<uint8_t>((q * t + (255 - t) * m) >> 8);
}

struct BlendSums {
    uint64_t before = 0, after = 0;
};

// Over the bytes i of [0, n) where counted[i] is set: before += |s - d| and after += |s - p|, p
// being BrushBlend(q, t, m) where blend[i] is set and q elsewhere.
void AddBlendSums(const uint8_t* s, const uint8_t* d, const uint8_t* q, const uint8_t* t,
                  const uint8_t* m, const uint8_t* counted, const uint8_t* blend, int n,
                  BlendSums& sums);

// A stroke's mean colour for BlendedDistance: m and 255 m in 16-bit lanes, as sixteen bytes
// from the k-th byte of a pixel meet the channels (lane j holds channel (k + j) mod 3).
struct StrokeMean {
    explicit StrokeMean(const int (&mean)[3]);
    uint16_t m[3][16], m255[3][16];
};

// The sum over [0, n) of |s[i] - BrushBlend(q[i], t[i], m)|, m the mean's channel of byte i (the
// bytes start at a pixel's first).
uint64_t BlendedDistance(const uint8_t* s, const uint8_t* q, const uint16_t* t,
                         const StrokeMean& mean, int n);

// d[i] := BrushBlend(d[i], t[i], m[i]) where blend[i] is set, over [0, n).
void BlendBytes(uint8_t* d, const uint8_t* t, const uint8_t* m, const uint8_t* blend, int n);

// sums[c] += the bytes i of [0, n) with i mod 3 = c where keep[i] is set; n counts whole pixels
// (a multiple of 3) and keep is set or clear for a pixel's three bytes together.
void AddKeptChannelSums(const uint8_t* p, const uint8_t* keep, int n, uint64_t (&sums)[3]);

}  // namespace ink
