#include "byte_sums.h"

#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ink {

namespace {

inline void AddPlainSums(const uint8_t* a, const uint8_t* b, int n, ByteSums& sums) {
    for (int i = 0; i < n; ++i) {
        sums.absDiff += static_cast<unsigned>(std::abs(a[i] - b[i]));
        sums.b += b[i];
    }
}

}  // namespace

#if defined(__SSE2__)

namespace {

// Sixteen zero bytes, then sixteen set ones: 16 bytes from offset k keep the last k bytes.
constexpr uint8_t kTailMask[32] = {0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
                                   0,    0,    0,    0,    0,    0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                   0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

inline uint64_t Total(__m128i v) {
    return static_cast<uint64_t>(_mm_cvtsi128_si64(v)) +
           static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v)));
}

}  // namespace

void AddByteSums(const uint8_t* a, const uint8_t* b, int n, ByteSums& sums) {
    if (n < 16) {
        AddPlainSums(a, b, n, sums);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    __m128i diff = zero, total = zero;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        diff = _mm_add_epi64(diff, _mm_sad_epu8(va, vb));
        total = _mm_add_epi64(total, _mm_sad_epu8(vb, zero));
    }
    if (i < n) {
        // The last 16 bytes, with those already counted masked out: no read past the run.
        const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailMask + (n - i)));
        const __m128i va =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + n - 16)), keep);
        const __m128i vb =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + n - 16)), keep);
        diff = _mm_add_epi64(diff, _mm_sad_epu8(va, vb));
        total = _mm_add_epi64(total, _mm_sad_epu8(vb, zero));
    }
    sums.absDiff += Total(diff);
    sums.b += Total(total);
}

#else

void AddByteSums(const uint8_t* a, const uint8_t* b, int n, ByteSums& sums) {
    AddPlainSums(a, b, n, sums);
}

#endif

}  // namespace ink
