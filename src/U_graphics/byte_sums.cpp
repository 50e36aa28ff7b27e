#include "byte_sums.h"

#include <cstdlib>

#include "sse_bytes.h"

namespace ink {

namespace {

inline void AddPlainSums(const uint8_t* a, const uint8_t* b, int n, ByteSums& sums) {
    for (int i = 0; i < n; ++i) {
        sums.absDiff += static_cast<unsigned>(std::abs(a[i] - b[i]));
        sums.b += b[i];
    }
}

inline void AddPlainChannelSums(const uint8_t* p, int bytes, uint64_t (&sums)[3]) {
    uint32_t c0 = 0, c1 = 0, c2 = 0;  // a row of at most 32768 pixels stays far below 2^32
    for (int i = 0; i < bytes; i += 3) c0 += p[i], c1 += p[i + 1], c2 += p[i + 2];
    sums[0] += c0, sums[1] += c1, sums[2] += c2;
}

}  // namespace

#if defined(__SSE2__)

using sse::kTailMask;
using sse::Total;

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

void AddChannelSums(const uint8_t* p, int pixels, uint64_t (&sums)[3]) {
    const int n = 3 * pixels;
    if (n < 16) {
        AddPlainChannelSums(p, n, sums);
        return;
    }
    // m[k] keeps the bytes k, k + 3, ... of sixteen; sixteen bytes from offset o hold channel c at
    // the bytes j with (o + j) mod 3 = c. The third channel is the rest of the total.
    const __m128i m[3] = {_mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1),
                          _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0),
                          _mm_setr_epi8(0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0)};
    const __m128i zero = _mm_setzero_si128();
    __m128i first = zero, second = zero, total = zero;
    const auto add = [&](__m128i v, int k) {
        total = _mm_add_epi64(total, _mm_sad_epu8(v, zero));
        first = _mm_add_epi64(first, _mm_sad_epu8(_mm_and_si128(v, m[(3 - k) % 3]), zero));
        second = _mm_add_epi64(second, _mm_sad_epu8(_mm_and_si128(v, m[(4 - k) % 3]), zero));
    };
    int i = 0, k = 0;  // sixteen bytes on, the channels move on by one
    for (; i + 16 <= n; i += 16, k = k == 2 ? 0 : k + 1)
        add(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), k);
    if (i < n) {
        // The last 16 bytes, those already counted masked out: nothing is read past the run.
        const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailMask + (n - i)));
        add(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)), keep),
            (n - 16) % 3);
    }
    const uint64_t c0 = Total(first), c1 = Total(second);
    sums[0] += c0;
    sums[1] += c1;
    sums[2] += Total(total) - c0 - c1;
}

#else

void AddByteSums(const uint8_t* a, const uint8_t* b, int n, ByteSums& sums) {
    AddPlainSums(a, b, n, sums);
}

void AddChannelSums(const uint8_t* p, int pixels, uint64_t (&sums)[3]) {
    AddPlainChannelSums(p, 3 * pixels, sums);
}

#endif

}  // namespace ink
