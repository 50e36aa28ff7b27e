/*
 * Sums and maxima over packed three-byte pixels, for single runs and for windows of rows a stride
 * apart: absolute differences between two runs and the totals of the second, per-channel totals,
 * distances to one colour and the largest byte differences. Each function has a plain loop and,
 * with SSE2, a version built on _mm_sad_epu8. That version handles a row's tail by reloading its
 * last 16 bytes with the bytes already counted masked to zero. The window functions other than
 * WindowByteMaxima also have AVX2 versions doing the same with 32 bytes, chosen at run time
 * through the useAvx2 switch that UseAvx2WhereAvailable sets. Because 16 and 32 are not multiples
 * of 3, channel sums track the phase, a load's start offset mod 3, to know which byte holds which
 * channel.
 */
#include "byte_sums.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "sse_bytes.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ink {

namespace {

// Plain versions, used for runs too short for 16-byte loads and on builds without SSE2; absDiff
// gains each |a - b| and b each byte of b.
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

// Distances of one run s to two others, a and b, summed locally before they are added to the
// caller's totals.
inline void AddPlainDistancePair(const uint8_t* s, const uint8_t* a, const uint8_t* b, int n,
                                 int64_t& toA, int64_t& toB) {
    int64_t da = 0, db = 0;
    for (int i = 0; i < n; ++i) da += std::abs(s[i] - a[i]), db += std::abs(s[i] - b[i]);
    toA += da, toB += db;
}

inline void PlainMaxima(const uint8_t* a, const uint8_t* b, int n, ByteMaxima& maxima) {
    for (int i = 0; i < n; ++i) {
        maxima.distance = std::max(maxima.distance, static_cast<uint8_t>(std::abs(a[i] - b[i])));
        maxima.b = std::max(maxima.b, b[i]);
    }
}

// Sum over pixels of |p - colour| in each channel; bytes must be a whole number of pixels.
inline uint64_t PlainDistanceTo(const uint8_t* p, int bytes, const uint8_t (&colour)[3]) {
    uint64_t sum = 0;
    for (int i = 0; i < bytes; i += 3)
        for (int c = 0; c < 3; ++c) sum += static_cast<unsigned>(std::abs(p[i + c] - colour[c]));
    return sum;
}

// Channel totals over all pixels, but the distance to d only over the first near pixels.
inline void AddPlainChannelAndDistanceSums(const uint8_t* s, const uint8_t* d, int pixels, int near,
                                           uint64_t (&sums)[3], uint64_t& distance) {
    AddPlainChannelSums(s, 3 * pixels, sums);
    for (int i = 0; i < 3 * near; ++i) distance += static_cast<unsigned>(std::abs(s[i] - d[i]));
}

}  // namespace

#if defined(__SSE2__)

using sse::kTailMask;
using sse::Total;

// _mm_sad_epu8 gives in each 64-bit half the sum of |va - vb| over eight bytes; against zero it is
// the plain byte sum. Runs under 16 bytes take the plain loop because the tail step loads the 16
// bytes ending at n. Example: n = 20 covers bytes 0..15 in the loop, then loads 4..19 with
// kTailMask + 4, so only 16..19 count.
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

// k is the phase of each load, and 16 is one more than a multiple of 3, so it steps by one per
// load. The masks m[(3 - k) % 3] and m[(4 - k) % 3] pick the bytes added to sums[0] and sums[1]
// for that phase. The tail load starts at n - 16, so its phase is (n - 16) % 3.
void AddChannelSums(const uint8_t* p, int pixels, uint64_t (&sums)[3]) {
    const int n = 3 * pixels;
    if (n < 16) {
        AddPlainChannelSums(p, n, sums);
        return;
    }
    // The third channel is the rest of the total.
    const sse::PhaseMasks m;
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

// Each 16 bytes of s are loaded once and compared with both a and b.
void AddDistancePair(const uint8_t* s, const uint8_t* a, const uint8_t* b, int n, int64_t& toA,
                     int64_t& toB) {
    if (n < 16) {
        AddPlainDistancePair(s, a, b, n, toA, toB);
        return;
    }
    using sse::Load;
    __m128i da = _mm_setzero_si128(), db = da;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i vs = Load(s + i);
        da = _mm_add_epi64(da, _mm_sad_epu8(vs, Load(a + i)));
        db = _mm_add_epi64(db, _mm_sad_epu8(vs, Load(b + i)));
    }
    if (i < n) {
        // The last 16 bytes, with those already counted masked out: no read past the run.
        const __m128i keep = Load(kTailMask + (n - i));
        const __m128i vs = _mm_and_si128(Load(s + n - 16), keep);
        da = _mm_add_epi64(da, _mm_sad_epu8(vs, _mm_and_si128(Load(a + n - 16), keep)));
        db = _mm_add_epi64(db, _mm_sad_epu8(vs, _mm_and_si128(Load(b + n - 16), keep)));
    }
    toA += static_cast<int64_t>(Total(da));
    toB += static_cast<int64_t>(Total(db));
}

namespace {

// The 16-byte steps of a row of n >= 16 bytes: whole steps from 0, then the last 16 bytes with
// the bytes already visited masked out. step(offset, keep) gets each start and its mask.
template <typename Step>
inline void ForEachStep(int n, Step step) {
    // Example: n = 40 steps at 0 and 16 with every byte kept, then at 24 keeping only its last 8,
    // bytes 32..39.
    const __m128i all = _mm_set1_epi8(-1);
    int i = 0;
    for (; i + 16 <= n; i += 16) step(i, all);
    if (i < n) step(n - 16, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailMask + (n - i))));
}

// Byte j of sixteen starting at a row offset o belongs to channel (o + j) mod 3; of[k][c]
// keeps the bytes of channel c in sixteen starting at an offset o with o mod 3 = k.
struct ChannelMasks {
    __m128i of[3][3];
    ChannelMasks() {
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c) {
                alignas(16) uint8_t m[16];
                for (int j = 0; j < 16; ++j) m[j] = (k + j) % 3 == c ? 0xff : 0;
                of[k][c] = _mm_load_si128(reinterpret_cast<const __m128i*>(m));
            }
    }
};
// Built once at static initialisation and read by the SSE path of AddWindowChannelSums.
const ChannelMasks kChannelMasks;

}  // namespace

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Marks builds where the AVX2 functions below exist; without it Avx2InUse stays false.
#define INK_AVX2_PATHS 1

// Thirty-two zero bytes, then thirty-two set ones (kTailMask for 32-byte steps).
alignas(32) constexpr uint8_t kTailMask32[64] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

// Processors with AVX2 take windows at least 32 bytes wide in half as many steps.
const bool kHaveAvx2 = [] {
    __builtin_cpu_init();  // may run before the library's own start-up code
    return __builtin_cpu_supports("avx2") != 0;
}();
// The run-time switch the window functions read; UseAvx2WhereAvailable can clear it, or set it
// again where the processor has AVX2.
bool useAvx2 = kHaveAvx2;

__attribute__((target("avx2"))) inline __m256i Load32(const uint8_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Adds the two 128-bit halves lane by lane, then Total finishes the sum.
__attribute__((target("avx2"))) inline uint64_t Total256(__m256i v) {
    return Total(_mm_add_epi64(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
}

// The first sixteen of n bytes and the last sixteen.
__attribute__((target("avx2"))) inline __m256i EndsOfRow(const uint8_t* p, int n) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(sse::Load(p)), sse::Load(p + n - 16), 1);
}

// AddWindowByteSums for 16 <= n < 32 bytes a row: a row's first sixteen bytes and its last
// sixteen, those already counted masked out, side by side in one step.
__attribute__((target("avx2"))) void AddNarrowWindowByteSumsAvx2(const uint8_t* a, const uint8_t* b,
                                                                 size_t stride, int n, int rows,
                                                                 ByteSums& sums) {
    // The low half keeps all of the first 16 bytes. The high half's mask from kTailMask + (n - 16)
    // keeps only bytes 16..n - 1 of the last 16. Example: n = 20 keeps bytes 16..19 of the load of
    // 4..19, and n = 16 keeps nothing of the second load.
    const __m256i keep =
        _mm256_inserti128_si256(_mm256_set1_epi8(-1), sse::Load(kTailMask + (n - 16)), 1);
    const __m256i zero = _mm256_setzero_si256();
    __m256i diff = zero, total = zero;
    for (int y = 0; y < rows; ++y, a += stride, b += stride) {
        const __m256i va = _mm256_and_si256(EndsOfRow(a, n), keep);
        const __m256i vb = _mm256_and_si256(EndsOfRow(b, n), keep);
        diff = _mm256_add_epi64(diff, _mm256_sad_epu8(va, vb));
        total = _mm256_add_epi64(total, _mm256_sad_epu8(vb, zero));
    }
    sums.absDiff += Total256(diff);
    sums.b += Total256(total);
}

// AddWindowByteSums for n >= 32 bytes a row: whole 32-byte steps, then the last 32 bytes with
// those already counted masked out.
__attribute__((target("avx2"))) void AddWindowByteSumsAvx2(const uint8_t* a, const uint8_t* b,
                                                           size_t stride, int n, int rows,
                                                           ByteSums& sums) {
    // Example: n = 70 gives whole = 64 and a mask from kTailMask32 + 6, so the last load, bytes
    // 38..69, counts only 64..69.
    const int whole = n & ~31;
    const __m256i keep = Load32(kTailMask32 + (n - whole));  // all zero when n is a multiple
    const __m256i zero = _mm256_setzero_si256();
    __m256i diff = zero, total = zero;
    for (int y = 0; y < rows; ++y, a += stride, b += stride) {
        for (int i = 0; i < whole; i += 32) {
            const __m256i va = Load32(a + i), vb = Load32(b + i);
            diff = _mm256_add_epi64(diff, _mm256_sad_epu8(va, vb));
            total = _mm256_add_epi64(total, _mm256_sad_epu8(vb, zero));
        }
        const __m256i va = _mm256_and_si256(Load32(a + n - 32), keep);
        const __m256i vb = _mm256_and_si256(Load32(b + n - 32), keep);
        diff = _mm256_add_epi64(diff, _mm256_sad_epu8(va, vb));
        total = _mm256_add_epi64(total, _mm256_sad_epu8(vb, zero));
    }
    sums.absDiff += Total256(diff);
    sums.b += Total256(total);
}

// Sixteen bytes from offset o hold channel c at the bytes j with (o + j) mod 3 = c, and so do
// thirty-two; Phase32(k)[c] keeps channel c of thirty-two bytes from an offset o with o mod 3 = k.
struct Phase32 {
    __m256i of[3][3];
    Phase32() {
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c) {
                alignas(32) uint8_t m[32];
                for (int j = 0; j < 32; ++j) m[j] = (k + j) % 3 == c ? 0xff : 0;
                std::memcpy(&of[k][c], m, 32);
            }
    }
};
const Phase32 kPhase32;

// The colour repeated from each phase, thirty-two bytes.
struct ColourPhases32 {
    // bytes[k] lines the colour up with a 32-byte load starting at an offset of phase k.
    alignas(32) uint8_t bytes[3][32];
    explicit ColourPhases32(const uint8_t (&colour)[3]) {
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 32; ++j) bytes[k][j] = colour[(k + j) % 3];
    }
};

// AddWindowChannelSums for n >= 32 bytes a row, steps as in AddWindowByteSumsAvx2; the third
// channel is the rest of the total.
__attribute__((target("avx2"))) void AddWindowChannelSumsAvx2(const uint8_t* p, size_t stride,
                                                              int n, int rows,
                                                              uint64_t (&sums)[3]) {
    // last is the phase of the final load at n - 32; kPhase32.of[phase][0] and [1] feed sums[0]
    // and sums[1], and the third channel is the total minus both.
    const int whole = n & ~31, last = (n - 32) % 3;
    const __m256i keep = Load32(kTailMask32 + (n - whole));
    const __m256i zero = _mm256_setzero_si256();
    __m256i first = zero, second = zero, total = zero;
    for (int y = 0; y < rows; ++y, p += stride) {
        for (int i = 0; i < whole; i += 32) {
            const __m256i v = Load32(p + i);
            const __m256i* m = kPhase32.of[i % 3];
            total = _mm256_add_epi64(total, _mm256_sad_epu8(v, zero));
            first = _mm256_add_epi64(first, _mm256_sad_epu8(_mm256_and_si256(v, m[0]), zero));
            second = _mm256_add_epi64(second, _mm256_sad_epu8(_mm256_and_si256(v, m[1]), zero));
        }
        const __m256i v = _mm256_and_si256(Load32(p + n - 32), keep);
        const __m256i* m = kPhase32.of[last];
        total = _mm256_add_epi64(total, _mm256_sad_epu8(v, zero));
        first = _mm256_add_epi64(first, _mm256_sad_epu8(_mm256_and_si256(v, m[0]), zero));
        second = _mm256_add_epi64(second, _mm256_sad_epu8(_mm256_and_si256(v, m[1]), zero));
    }
    const uint64_t c0 = Total256(first), c1 = Total256(second);
    sums[0] += c0;
    sums[1] += c1;
    sums[2] += Total256(total) - c0 - c1;
}

// WindowDistanceTo for n >= 32 bytes a row; masked bytes become 0 on both sides.
__attribute__((target("avx2"))) uint64_t WindowDistanceToAvx2(const uint8_t* p, size_t stride,
                                                              int n, int rows,
                                                              const uint8_t (&colour)[3]) {
    // The final load's pattern is masked like the load itself, so the dropped bytes compare 0 with
    // 0 and add nothing.
    const ColourPhases32 phases(colour);
    const int whole = n & ~31;
    const __m256i keep = Load32(kTailMask32 + (n - whole));
    const __m256i lastPattern = _mm256_and_si256(Load32(phases.bytes[(n - 32) % 3]), keep);
    __m256i acc = _mm256_setzero_si256();
    for (int y = 0; y < rows; ++y, p += stride) {
        for (int i = 0; i < whole; i += 32)
            acc =
                _mm256_add_epi64(acc, _mm256_sad_epu8(Load32(p + i), Load32(phases.bytes[i % 3])));
        acc = _mm256_add_epi64(
            acc, _mm256_sad_epu8(_mm256_and_si256(Load32(p + n - 32), keep), lastPattern));
    }
    return Total256(acc);
}
#endif

// Returns whether AVX2 is now in use. This is false when use is false, when the processor lacks
// AVX2 or when the build has no AVX2 paths.
bool UseAvx2WhereAvailable(bool use) {
#if defined(INK_AVX2_PATHS)
    useAvx2 = use && kHaveAvx2;
#else
    (void)use;
#endif
    return Avx2InUse();
}

bool Avx2InUse() {
#if defined(INK_AVX2_PATHS)
    return useAvx2;
#else
    return false;
#endif
}

// Picks one of four ways by row width n = 3 * pixels: AVX2 for n >= 16 when switched on, plain
// loops for n < 8, two 8-byte halves for 8..15, and ForEachStep steps for 16 and more. The vector
// sums go into sums after the last row.
void AddWindowByteSums(const uint8_t* a, const uint8_t* b, size_t stride, int pixels, int rows,
                       ByteSums& sums) {
    const int n = 3 * pixels;
#if defined(INK_AVX2_PATHS)
    if (n >= 16 && useAvx2) {
        if (n >= 32)
            AddWindowByteSumsAvx2(a, b, stride, n, rows, sums);
        else
            AddNarrowWindowByteSumsAvx2(a, b, stride, n, rows, sums);
        return;
    }
#endif
    if (n < 8) {
        for (int y = 0; y < rows; ++y) AddPlainSums(a + y * stride, b + y * stride, n, sums);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    __m128i diff = zero, total = zero;
    if (n < 16) {
        // A row's first eight bytes and its last eight, those already counted masked out.
        const __m128i keep = _mm_unpacklo_epi64(
            _mm_set1_epi8(-1), _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kTailMask + n)));
        // Example: n = 12 loads bytes 0..7 and 4..11, and the mask from kTailMask + 12 keeps only
        // 8..11 of the second half.
        const auto ends = [&](const uint8_t* p) {
            return _mm_and_si128(
                _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                                   _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8))),
                keep);
        };
        for (int y = 0; y < rows; ++y, a += stride, b += stride) {
            const __m128i va = ends(a), vb = ends(b);
            diff = _mm_add_epi64(diff, _mm_sad_epu8(va, vb));
            total = _mm_add_epi64(total, _mm_sad_epu8(vb, zero));
        }
    } else {
        for (int y = 0; y < rows; ++y, a += stride, b += stride)
            ForEachStep(n, [&](int i, __m128i keep) {
                const __m128i va = _mm_and_si128(sse::Load(a + i), keep);
                const __m128i vb = _mm_and_si128(sse::Load(b + i), keep);
                diff = _mm_add_epi64(diff, _mm_sad_epu8(va, vb));
                total = _mm_add_epi64(total, _mm_sad_epu8(vb, zero));
            });
    }
    sums.absDiff += Total(diff);
    sums.b += Total(total);
}

// Raises maxima.distance to the largest |a - b| and maxima.b to the largest byte of b over the
// window. |a - b| joins two saturating subtractions with OR, one of which is 0. The 16 lanes are
// reduced to one byte each only after the last row; there is no AVX2 path.
void WindowByteMaxima(const uint8_t* a, const uint8_t* b, size_t stride, int pixels, int rows,
                      ByteMaxima& maxima) {
    const int n = 3 * pixels;
    if (n < 16) {
        for (int y = 0; y < rows; ++y) PlainMaxima(a + y * stride, b + y * stride, n, maxima);
        return;
    }
    // Masked bytes become 0, which raises neither maximum.
    __m128i distance = _mm_setzero_si128(), bright = distance;
    for (int y = 0; y < rows; ++y, a += stride, b += stride)
        ForEachStep(n, [&](int i, __m128i keep) {
            const __m128i va = _mm_and_si128(sse::Load(a + i), keep);
            const __m128i vb = _mm_and_si128(sse::Load(b + i), keep);
            distance =
                _mm_max_epu8(distance, _mm_or_si128(_mm_subs_epu8(va, vb), _mm_subs_epu8(vb, va)));
            bright = _mm_max_epu8(bright, vb);
        });
    alignas(16) uint8_t d[16], c[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(d), distance);
    _mm_store_si128(reinterpret_cast<__m128i*>(c), bright);
    maxima.distance = std::max(maxima.distance, *std::max_element(d, d + 16));
    maxima.b = std::max(maxima.b, *std::max_element(c, c + 16));
}

// The SSE path masks each channel out of every step with kChannelMasks for the step's start phase
// i % 3 and sums all three directly, with no subtraction.
void AddWindowChannelSums(const uint8_t* p, size_t stride, int pixels, int rows,
                          uint64_t (&sums)[3]) {
    const int n = 3 * pixels;
#if defined(INK_AVX2_PATHS)
    if (n >= 32 && useAvx2) {
        AddWindowChannelSumsAvx2(p, stride, n, rows, sums);
        return;
    }
#endif
    if (n < 16) {
        for (int y = 0; y < rows; ++y) AddPlainChannelSums(p + y * stride, n, sums);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    __m128i acc[3] = {zero, zero, zero};
    for (int y = 0; y < rows; ++y, p += stride)
        ForEachStep(n, [&](int i, __m128i keep) {
            const __m128i v = _mm_and_si128(sse::Load(p + i), keep);
            for (int c = 0; c < 3; ++c)
                acc[c] = _mm_add_epi64(
                    acc[c], _mm_sad_epu8(_mm_and_si128(v, kChannelMasks.of[i % 3][c]), zero));
        });
    for (int c = 0; c < 3; ++c) sums[c] += Total(acc[c]);
}

// pattern[k] holds the colour lined up with a step starting at phase k. The tail step starts at n
// - 16 and so takes pattern[(n - 16) % 3], masked like the pixels.
uint64_t WindowDistanceTo(const uint8_t* p, size_t stride, int pixels, int rows,
                          const uint8_t (&colour)[3]) {
    const int n = 3 * pixels;
#if defined(INK_AVX2_PATHS)
    if (n >= 32 && useAvx2) return WindowDistanceToAvx2(p, stride, n, rows, colour);
#endif
    if (n < 16) {
        uint64_t sum = 0;
        for (int y = 0; y < rows; ++y) sum += PlainDistanceTo(p + y * stride, n, colour);
        return sum;
    }
    // The colour repeated from each channel phase; masked bytes become 0 on both sides.
    __m128i pattern[3];
    for (int k = 0; k < 3; ++k) {
        alignas(16) uint8_t m[16];
        for (int j = 0; j < 16; ++j) m[j] = colour[(k + j) % 3];
        pattern[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(m));
    }
    __m128i acc = _mm_setzero_si128();
    for (int y = 0; y < rows; ++y, p += stride)
        ForEachStep(n, [&](int i, __m128i keep) {
            acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_and_si128(sse::Load(p + i), keep),
                                                  _mm_and_si128(pattern[i % 3], keep)));
        });
    return Total(acc);
}

// Gets the channel totals as AddChannelSums does, but the distance to d counts only bytes below e
// = 3 * near. near16 keeps the step's bytes whose index is below e - o: e = 20 and o = 16 keep
// bytes 16..19. Steps starting at or after e add no distance. d is loaded in the same 16-byte
// steps as s, so it must be readable over those bytes.
void AddChannelAndDistanceSums(const uint8_t* s, const uint8_t* d, int pixels, int near,
                               uint64_t (&sums)[3], uint64_t& distance) {
    const int n = 3 * pixels, e = 3 * near;
    if (n < 16) {
        AddPlainChannelAndDistanceSums(s, d, pixels, near, sums, distance);
        return;
    }
    // As in AddChannelSums; the distance takes the bytes of sixteen before e.
    const sse::PhaseMasks m;
    const __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i zero = _mm_setzero_si128();
    __m128i first = zero, second = zero, total = zero, far = zero;
    const auto add = [&](int o, int k, __m128i keep) {
        const __m128i v =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + o)), keep);
        total = _mm_add_epi64(total, _mm_sad_epu8(v, zero));
        first = _mm_add_epi64(first, _mm_sad_epu8(_mm_and_si128(v, m[(3 - k) % 3]), zero));
        second = _mm_add_epi64(second, _mm_sad_epu8(_mm_and_si128(v, m[(4 - k) % 3]), zero));
        if (o >= e) return;
        const __m128i near16 = _mm_and_si128(
            keep, _mm_cmplt_epi8(index, _mm_set1_epi8(static_cast<char>(std::min(e - o, 16)))));
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + o));
        far = _mm_add_epi64(far, _mm_sad_epu8(_mm_and_si128(v, near16), _mm_and_si128(dv, near16)));
    };
    const __m128i all = _mm_set1_epi8(-1);
    int i = 0, k = 0;  // sixteen bytes on, the channels move on by one
    for (; i + 16 <= n; i += 16, k = k == 2 ? 0 : k + 1) add(i, k, all);
    // The last 16 bytes, those already counted masked out: nothing is read past the run.
    if (i < n)
        add(n - 16, (n - 16) % 3,
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailMask + (n - i))));
    const uint64_t c0 = Total(first), c1 = Total(second);
    sums[0] += c0;
    sums[1] += c1;
    sums[2] += Total(total) - c0 - c1;
    distance += Total(far);
}

#else

// Without SSE2 each function runs its plain loop, row by row for windows, and AVX2 reports off.
bool UseAvx2WhereAvailable(bool) {
    return false;
}

bool Avx2InUse() {
    return false;
}

void WindowByteMaxima(const uint8_t* a, const uint8_t* b, size_t stride, int pixels, int rows,
                      ByteMaxima& maxima) {
    for (int y = 0; y < rows; ++y) PlainMaxima(a + y * stride, b + y * stride, 3 * pixels, maxima);
}

void AddChannelAndDistanceSums(const uint8_t* s, const uint8_t* d, int pixels, int near,
                               uint64_t (&sums)[3], uint64_t& distance) {
    AddPlainChannelAndDistanceSums(s, d, pixels, near, sums, distance);
}

void AddWindowByteSums(const uint8_t* a, const uint8_t* b, size_t stride, int pixels, int rows,
                       ByteSums& sums) {
    for (int y = 0; y < rows; ++y) AddPlainSums(a + y * stride, b + y * stride, 3 * pixels, sums);
}

void AddWindowChannelSums(const uint8_t* p, size_t stride, int pixels, int rows,
                          uint64_t (&sums)[3]) {
    for (int y = 0; y < rows; ++y) AddPlainChannelSums(p + y * stride, 3 * pixels, sums);
}

uint64_t WindowDistanceTo(const uint8_t* p, size_t stride, int pixels, int rows,
                          const uint8_t (&colour)[3]) {
    uint64_t sum = 0;
    for (int y = 0; y < rows; ++y) sum += PlainDistanceTo(p + y * stride, 3 * pixels, colour);
    return sum;
}

void AddByteSums(const uint8_t* a, const uint8_t* b, int n, ByteSums& sums) {
    AddPlainSums(a, b, n, sums);
}

void AddChannelSums(const uint8_t* p, int pixels, uint64_t (&sums)[3]) {
    AddPlainChannelSums(p, 3 * pixels, sums);
}

void AddDistancePair(const uint8_t* s, const uint8_t* a, const uint8_t* b, int n, int64_t& toA,
                     int64_t& toB) {
    AddPlainDistancePair(s, a, b, n, toA, toB);
}

#endif

}  // namespace ink
