#pragma once
// Small pieces the SSE2 byte loops share (byte_sums.cpp, blend_sums.cpp).

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

namespace ink::sse {

// Sixteen zero bytes, then sixteen set ones: 16 bytes from offset k keep the last k bytes, for a
// last load that ends where a run ends instead of reading past it.
inline constexpr uint8_t kTailMask[32] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

inline __m128i Load(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline __m128i Load(const uint16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// In sixteen bytes of B, G, R pixels, PhaseMasks()[k] keeps the bytes k, k + 3, k + 6, ...:
// sixteen bytes from offset o hold channel c at the bytes j with (o + j) mod 3 = c.
struct PhaseMasks {
    __m128i m[3] = {_mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1),
                    _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0),
                    _mm_setr_epi8(0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0)};
    const __m128i& operator[](int k) const { return m[k]; }
};

// The sum of the two 64-bit halves (what _mm_sad_epu8 sums are added into).
inline uint64_t Total(__m128i v) {
    uint64_t halves[2];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), v);
    return halves[0] + halves[1];
}

}  // namespace ink::sse

#endif
