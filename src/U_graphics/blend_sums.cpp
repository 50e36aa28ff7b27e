/*
 * Computes the per-byte sums and blends a brush painter uses to test and apply a stroke, on
 * interleaved three-channel rows. Each entry point has a plain loop, and with SSE2 a vector path
 * handles sixteen bytes at a time. The vector path finishes with one overlapping last block,
 * masked so no byte counts twice, and nothing is read past n. StrokeMean precomputes the mean
 * colour in the lane order BlendedDistance needs, since sixteen bytes start one channel later each
 * time.
 */
#include "blend_sums.h"

#include <cstdlib>

#include "sse_bytes.h"

namespace ink {

StrokeMean::StrokeMean(const int (&mean)[3]) {
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 16; ++j) {
            // Row k lists the channels starting from channel k. For k = 1, lane 0 holds channel 1,
            // lane 1 channel 2 and lane 2 channel 0. The 255 m rows let Mix8 skip a multiply.
            m[k][j] = static_cast<uint16_t>(mean[(k + j) % 3]);
            m255[k][j] = static_cast<uint16_t>(255 * mean[(k + j) % 3]);
        }
}

namespace {

inline void AddPlainBlendSums(const uint8_t* s, const uint8_t* d, const uint8_t* q,
                              const uint8_t* t, const uint8_t* m, const uint8_t* counted,
                              const uint8_t* blend, int from, int n, BlendSums& sums) {
    for (int i = from; i < n; ++i) {
        if (!counted[i]) continue;
        // A byte whose blend flag is clear compares the canvas value q unchanged, as if the brush
        // did not touch it.
        const int p = blend[i] ? BrushBlend(q[i], t[i], m[i]) : q[i];
        sums.before += static_cast<unsigned>(std::abs(s[i] - d[i]));
        sums.after += static_cast<unsigned>(std::abs(s[i] - p));
    }
}

inline uint64_t PlainBlendedDistance(const uint8_t* s, const uint8_t* q, const uint16_t* t,
                                     const StrokeMean& mean, int n) {
    uint64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += static_cast<unsigned>(std::abs(s[i] - BrushBlend(q[i], t[i], mean.m[0][i % 3])));
    return sum;
}

inline void PlainBlendBytes(uint8_t* d, const uint8_t* t, const uint8_t* m, const uint8_t* blend,
                            int from, int n) {
    for (int i = from; i < n; ++i)
        if (blend[i]) d[i] = BrushBlend(d[i], t[i], m[i]);
}

inline void AddPlainKeptChannelSums(const uint8_t* p, const uint8_t* keep, int n,
                                    uint64_t (&sums)[3]) {
    // Only whole pixels are visited and only each pixel's first keep byte is tested. Any trailing
    // partial pixel is ignored.
    for (int i = 0; i + 3 <= n; i += 3)
        if (keep[i]) sums[0] += p[i], sums[1] += p[i + 1], sums[2] += p[i + 2];
}

}  // namespace

#if defined(__SSE2__)

using sse::kTailMask;
using sse::Load;
using sse::Total;

namespace {

// BrushBlend on sixteen bytes, in 16-bit lanes: q t + (255 - t) m stays below 65536.
inline __m128i Blend16(__m128i q, __m128i t, __m128i m) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const auto half = [&](__m128i q16, __m128i t16, __m128i m16) {
        const __m128i mix = _mm_add_epi16(_mm_mullo_epi16(q16, t16),
                                          _mm_mullo_epi16(_mm_sub_epi16(full, t16), m16));
        // Each product is at most 255 × 255 and the two add to below 65536, so the logical shift
        // gives the same value as the plain >> 8. The pack then never saturates.
        return _mm_srli_epi16(mix, 8);
    };
    const __m128i lo =
        half(_mm_unpacklo_epi8(q, zero), _mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(m, zero));
    const __m128i hi =
        half(_mm_unpackhi_epi8(q, zero), _mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(m, zero));
    return _mm_packus_epi16(lo, hi);
}

inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
    // Bitwise select: the vector paths agree with the plain loops when each blend and counted byte
    // is 0 or 0xFF.
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

}  // namespace

void AddBlendSums(const uint8_t* s, const uint8_t* d, const uint8_t* q, const uint8_t* t,
                  const uint8_t* m, const uint8_t* counted, const uint8_t* blend, int n,
                  BlendSums& sums) {
    if (n < 16) {
        AddPlainBlendSums(s, d, q, t, m, counted, blend, 0, n, sums);
        return;
    }
    __m128i before = _mm_setzero_si128(), after = _mm_setzero_si128();
    const auto add = [&](int i, __m128i keep) {
        // A byte that is not counted is zeroed in s, d and p alike, so its absolute difference,
        // and so its share of the SAD, is 0.
        const __m128i c = _mm_and_si128(Load(counted + i), keep);
        const __m128i qv = Load(q + i);
        const __m128i p = Select(Load(blend + i), Blend16(qv, Load(t + i), Load(m + i)), qv);
        const __m128i sv = _mm_and_si128(Load(s + i), c);
        before = _mm_add_epi64(before, _mm_sad_epu8(sv, _mm_and_si128(Load(d + i), c)));
        after = _mm_add_epi64(after, _mm_sad_epu8(sv, _mm_and_si128(p, c)));
    };
    const __m128i all = _mm_set1_epi8(-1);
    int i = 0;
    for (; i + 16 <= n; i += 16) add(i, all);
    // The last 16 bytes, those already counted masked out: nothing is read past n.
    if (i < n) add(n - 16, Load(kTailMask + (n - i)));
    sums.before += Total(before);
    sums.after += Total(after);
}

// BrushBlend on eight 16-bit lanes as m 255 + t (q - m): the sum q t + (255 - t) m lies below
// 65536, so the product's low 16 bits give it exactly.
inline __m128i Mix8(__m128i q, const uint16_t* t, const uint16_t* m, const uint16_t* m255) {
    // The difference q - m may be negative, but the 16-bit arithmetic wraps. The final sum m·255 +
    // t(q - m) still comes out exact and below 65536.
    const __m128i d = _mm_sub_epi16(q, Load(m));
    return _mm_srli_epi16(_mm_add_epi16(Load(m255), _mm_mullo_epi16(Load(t), d)), 8);
}

inline __m128i Mix16(__m128i q, const uint16_t* t, const StrokeMean& mean, int k) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(
        Mix8(_mm_unpacklo_epi8(q, zero), t, mean.m[k], mean.m255[k]),
        Mix8(_mm_unpackhi_epi8(q, zero), t + 8, mean.m[k] + 8, mean.m255[k] + 8));
}

uint64_t BlendedDistance(const uint8_t* s, const uint8_t* q, const uint16_t* t,
                         const StrokeMean& mean, int n) {
    if (n < 16) return PlainBlendedDistance(s, q, t, mean, n);
    __m128i sum = _mm_setzero_si128();
    int i = 0, k = 0;  // sixteen bytes on, the channels move on by one
    // Since 16 ≡ 1 mod 3, k tracks the channel of byte i. For example, i = 16 gives k = 1 and i =
    // 32 gives k = 2.
    for (; i + 16 <= n; i += 16, k = k == 2 ? 0 : k + 1)
        sum = _mm_add_epi64(sum, _mm_sad_epu8(Load(s + i), Mix16(Load(q + i), t + i, mean, k)));
    if (i < n) {
        // The last 16 bytes, those already counted masked out: nothing is read past n.
        const int j = n - 16;
        const __m128i keep = Load(kTailMask + (n - i));
        // The overlapping block's phase is taken from its own start. For n = 40, j = 24 and the
        // phase is 0.
        const __m128i p = Mix16(Load(q + j), t + j, mean, j % 3);
        sum = _mm_add_epi64(sum,
                            _mm_sad_epu8(_mm_and_si128(Load(s + j), keep), _mm_and_si128(p, keep)));
    }
    return Total(sum);
}

void BlendBytes(uint8_t* d, const uint8_t* t, const uint8_t* m, const uint8_t* blend, int n) {
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i dv = Load(d + i);
        const __m128i p = Select(Load(blend + i), Blend16(dv, Load(t + i), Load(m + i)), dv);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), p);
    }
    PlainBlendBytes(d, t, m, blend, i, n);  // a blend applied twice would not be the same
}

void AddKeptChannelSums(const uint8_t* p, const uint8_t* keep, int n, uint64_t (&sums)[3]) {
    if (n < 16) {
        AddPlainKeptChannelSums(p, keep, n, sums);
        return;
    }
    const sse::PhaseMasks mask;
    // The third channel is the rest of the total.
    const __m128i zero = _mm_setzero_si128();
    __m128i first = zero, second = zero, total = zero;
    // Two channels are summed through phase masks chosen by k, the channel of the block's first
    // byte, and the total covers all kept bytes. The third channel is total minus the other two,
    // which saves one mask per block.
    const auto add = [&](int o, int k, __m128i tail) {
        const __m128i v = _mm_and_si128(_mm_and_si128(Load(p + o), Load(keep + o)), tail);
        total = _mm_add_epi64(total, _mm_sad_epu8(v, zero));
        first = _mm_add_epi64(first, _mm_sad_epu8(_mm_and_si128(v, mask[(3 - k) % 3]), zero));
        second = _mm_add_epi64(second, _mm_sad_epu8(_mm_and_si128(v, mask[(4 - k) % 3]), zero));
    };
    const __m128i all = _mm_set1_epi8(-1);
    int i = 0, k = 0;  // k = i mod 3: sixteen bytes on, the channels move on by one
    for (; i + 16 <= n; i += 16, k = k == 2 ? 0 : k + 1) add(i, k, all);
    // The last 16 bytes, those already counted masked out: nothing is read past n.
    if (i < n) add(n - 16, (n - 16) % 3, Load(kTailMask + (n - i)));
    const uint64_t c0 = Total(first), c1 = Total(second);
    sums[0] += c0;
    sums[1] += c1;
    sums[2] += Total(total) - c0 - c1;
}

#else

// Without SSE2 each entry point runs its plain loop over the whole range.
void AddBlendSums(const uint8_t* s, const uint8_t* d, const uint8_t* q, const uint8_t* t,
                  const uint8_t* m, const uint8_t* counted, const uint8_t* blend, int n,
                  BlendSums& sums) {
    AddPlainBlendSums(s, d, q, t, m, counted, blend, 0, n, sums);
}

uint64_t BlendedDistance(const uint8_t* s, const uint8_t* q, const uint16_t* t,
                         const StrokeMean& mean, int n) {
    return PlainBlendedDistance(s, q, t, mean, n);
}

void BlendBytes(uint8_t* d, const uint8_t* t, const uint8_t* m, const uint8_t* blend, int n) {
    PlainBlendBytes(d, t, m, blend, 0, n);
}

void AddKeptChannelSums(const uint8_t* p, const uint8_t* keep, int n, uint64_t (&sums)[3]) {
    AddPlainKeptChannelSums(p, keep, n, sums);
}

#endif

}  // namespace ink
