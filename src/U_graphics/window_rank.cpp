#include "window_rank.h"

#include "byte_sums.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define INK_AVX2_PATHS 1
#endif

namespace ink {

// Every path finds the answer bit by bit from the top: v is the smallest value with at least
// rank window bytes at or below it, so bit b of v is set when fewer than rank bytes lie at or
// below the value with v's higher bits and every lower bit set. Counting compares instead of
// keeping histograms lets a vector of bytes be searched together, with no branch on the data.

namespace {

void PlainRankBytes(const uint8_t* const* rows, int q, int rank, uint8_t* out, int n) {
    for (int i = 0; i < n; ++i) {
        int v = 0;
        for (int bit = 128; bit > 0; bit >>= 1) {
            const int t = v | (bit - 1);
            int count = 0;
            for (int j = 0; j < q; ++j)
                for (int k = 0; k < q; ++k) count += rows[j][i + 3 * k] <= t;
            if (count < rank) v |= bit;
        }
        out[i] = static_cast<uint8_t>(v);
    }
}

#if defined(__SSE2__)

inline __m128i RankOf16(const uint8_t* const* rows, int q, __m128i rank, int i) {
    __m128i v = _mm_setzero_si128();
    for (int bit = 128; bit > 0; bit >>= 1) {
        const __m128i t = _mm_or_si128(v, _mm_set1_epi8(static_cast<char>(bit - 1)));
        __m128i count = _mm_setzero_si128();  // counts stay below 128
        for (int j = 0; j < q; ++j) {
            const uint8_t* r = rows[j] + i;
            for (int k = 0; k < q; ++k) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + 3 * k));
                count = _mm_sub_epi8(count, _mm_cmpeq_epi8(_mm_min_epu8(x, t), x));
            }
        }
        const __m128i below = _mm_cmpgt_epi8(rank, count);
        v = _mm_or_si128(v, _mm_and_si128(below, _mm_set1_epi8(static_cast<char>(bit))));
    }
    return v;
}

void RankBytes16(const uint8_t* const* rows, int q, int rank, uint8_t* out, int n) {
    const __m128i r = _mm_set1_epi8(static_cast<char>(rank));
    const auto at = [&](int i) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), RankOf16(rows, q, r, i));
    };
    int i = 0;
    for (; i + 16 <= n; i += 16) at(i);
    if (i < n) at(n - 16);  // the last sixteen bytes again: the same answers, nothing past n
}

#endif

#if defined(INK_AVX2_PATHS)

__attribute__((target("avx2"))) inline __m256i RankOf32(const uint8_t* const* rows, int q,
                                                        __m256i rank, int i) {
    __m256i v = _mm256_setzero_si256();
    for (int bit = 128; bit > 0; bit >>= 1) {
        const __m256i t = _mm256_or_si256(v, _mm256_set1_epi8(static_cast<char>(bit - 1)));
        __m256i count = _mm256_setzero_si256();
        for (int j = 0; j < q; ++j) {
            const uint8_t* r = rows[j] + i;
            for (int k = 0; k < q; ++k) {
                const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + 3 * k));
                count = _mm256_sub_epi8(count, _mm256_cmpeq_epi8(_mm256_min_epu8(x, t), x));
            }
        }
        const __m256i below = _mm256_cmpgt_epi8(rank, count);
        v = _mm256_or_si256(v, _mm256_and_si256(below, _mm256_set1_epi8(static_cast<char>(bit))));
    }
    return v;
}

__attribute__((target("avx2"))) void RankBytes32(const uint8_t* const* rows, int q, int rank,
                                                 uint8_t* out, int n) {
    const __m256i r = _mm256_set1_epi8(static_cast<char>(rank));
    // No lambda here: it would not take this function's target.
    for (int i = 0; i < n; i += 32) {
        const int at = i + 32 <= n ? i : n - 32;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at), RankOf32(rows, q, r, at));
    }
}

#endif

}  // namespace

void WindowRankBytes(const uint8_t* const* rows, int q, int rank, uint8_t* out, int n) {
#if defined(INK_AVX2_PATHS)
    if (n >= 32 && Avx2InUse()) {
        RankBytes32(rows, q, rank, out, n);
        return;
    }
#endif
#if defined(__SSE2__)
    if (n >= 16) {
        RankBytes16(rows, q, rank, out, n);
        return;
    }
#endif
    PlainRankBytes(rows, q, rank, out, n);
}

}  // namespace ink
