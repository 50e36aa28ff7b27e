#include "block_merge.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "effect_host.h"
#include "parallel_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ink {

namespace {

// Sum div n rounded to nearest, an exact half rounding down, capped at 255; for n = 2, 3, 4 and
// sums up to 4 * 255, so the merge needs no division per channel.
struct BlockMeans {
    std::array<std::array<uint8_t, 4 * 255 + 1>, 5> of{};
    BlockMeans() {
        for (int n = 2; n <= 4; ++n)
            for (int sum = 0; sum <= 4 * 255; ++sum) {
                const int q = sum / n + (sum % n > (n >> 1) ? 1 : 0);
                of[n][sum] = static_cast<uint8_t>(std::min(q, 255));
            }
    }
};
const BlockMeans kBlockMeans;

// The block whose top-left pixel is column x of the rows top (channels 0..2) and bottom.
void MergeBlock(uint8_t* const top[3], uint8_t* const bottom[3], int x, int base) {
    const auto at = [&](uint8_t* const row[3], int dx, int c) -> uint8_t& {
        return row[c][x + dx];
    };
    const int t = base + (at(top, 0, 0) + at(top, 0, 1) + at(top, 0, 2)) / 30 - 25;
    const auto joins = [&](uint8_t* const row[3], int dx) {
        const int d = std::max({2 * std::abs(at(row, dx, 2) - at(top, 0, 2)),
                                std::abs(at(row, dx, 1) - at(top, 0, 1)),
                                std::abs(at(row, dx, 0) - at(top, 0, 0))});
        return d < t;
    };
    const bool jB = joins(top, 1), jC = joins(bottom, 0), jE = joins(bottom, 1);
    const int n = 1 + jB + jC + jE;
    if (n == 1) return;
    const auto& mean = kBlockMeans.of[n];
    for (int c = 0; c < 3; ++c) {
        uint8_t &A = at(top, 0, c), &B = at(top, 1, c), &C = at(bottom, 0, c),
                &E = at(bottom, 1, c);
        const uint8_t m = mean[A + (jB ? B : 0) + (jC ? C : 0) + (jE ? E : 0)];
        A = m;
        if (jB) B = m;
        if (jC) C = m;
        if (jE) E = m;
    }
}

#if defined(__SSE2__)

// Eight blocks side by side from column x on. Each 16-bit lane holds one block's pixel: the low
// byte of a plane's byte pair is the block's left pixel, the high byte its right one.
void MergeEightBlocks(uint8_t* const top[3], uint8_t* const bottom[3], int x, __m128i baseLess25) {
    const __m128i low = _mm_set1_epi16(0x00ff);
    __m128i A[3], B[3], C[3], E[3];
    for (int c = 0; c < 3; ++c) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top[c] + x));
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom[c] + x));
        A[c] = _mm_and_si128(t, low);
        B[c] = _mm_srli_epi16(t, 8);
        C[c] = _mm_and_si128(u, low);
        E[c] = _mm_srli_epi16(u, 8);
    }
    // (R + G + B) div 30 as the high half of a product: exact for sums up to 4680.
    const __m128i sum = _mm_add_epi16(_mm_add_epi16(A[0], A[1]), A[2]);
    const __m128i t = _mm_add_epi16(_mm_mulhi_epu16(sum, _mm_set1_epi16(2185)), baseLess25);
    const auto distance = [](__m128i p, __m128i q) {
        return _mm_max_epi16(_mm_sub_epi16(p, q), _mm_sub_epi16(q, p));
    };
    const auto joins = [&](const __m128i P[3]) {
        const __m128i d = _mm_max_epi16(
            _mm_max_epi16(_mm_slli_epi16(distance(P[2], A[2]), 1), distance(P[1], A[1])),
            distance(P[0], A[0]));
        return _mm_cmplt_epi16(d, t);
    };
    const __m128i jB = joins(B), jC = joins(C), jE = joins(E);
    // n - 1, the neighbours that join.
    const __m128i joined =
        _mm_sub_epi16(_mm_setzero_si128(), _mm_add_epi16(_mm_add_epi16(jB, jC), jE));
    const __m128i two = _mm_cmpeq_epi16(joined, _mm_set1_epi16(1));
    const __m128i three = _mm_cmpeq_epi16(joined, _mm_set1_epi16(2));
    const __m128i four = _mm_cmpeq_epi16(joined, _mm_set1_epi16(3));
    const __m128i one = _mm_set1_epi16(1);
    const auto select = [](__m128i mask, __m128i yes, __m128i no) {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    for (int c = 0; c < 3; ++c) {
        const __m128i s =
            _mm_add_epi16(_mm_add_epi16(A[c], _mm_and_si128(B[c], jB)),
                          _mm_add_epi16(_mm_and_si128(C[c], jC), _mm_and_si128(E[c], jE)));
        // The rounded means: a remainder above n shr 1 rounds up, which for n = 3 and 4 is
        // (s + 1) div n and for n = 2 never happens. Alone, A keeps its value s.
        const __m128i s1 = _mm_add_epi16(s, one);
        __m128i m = select(two, _mm_srli_epi16(s, 1), s);
        m = select(three, _mm_mulhi_epu16(s1, _mm_set1_epi16(21846)), m);
        m = select(four, _mm_srli_epi16(s1, 2), m);
        const __m128i b = select(jB, m, B[c]), cc = select(jC, m, C[c]), e = select(jE, m, E[c]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(top[c] + x),
                         _mm_or_si128(m, _mm_slli_epi16(b, 8)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bottom[c] + x),
                         _mm_or_si128(cc, _mm_slli_epi16(e, 8)));
    }
}

#endif

}  // namespace

namespace {

// Each row's bytes through a row-sized buffer, rows on threads in bands.
template <typename Rearrange>
void RearrangeRows(Raster& raster, Rearrange rearrange) {
    ComputeRowsInParallel(raster.height(), raster.width(), [&](int first, int last) {
        std::vector<uint8_t> copy(raster.stride());
        for (int y = first; y < last; ++y) {
            uint8_t* row = raster.scanLine(y);
            std::copy(row, row + copy.size(), copy.begin());
            rearrange(copy.data(), row, raster.width());
        }
    });
}

}  // namespace

MergePlanes::MergePlanes(Raster& raster)
    : raster_(raster), width_(raster.width()), height_(raster.height()) {
    RearrangeRows(raster_, [](const uint8_t* p, uint8_t* out, int w) {
        for (int x = 0; x < w; ++x, p += 3) out[x] = p[0], out[w + x] = p[1], out[2 * w + x] = p[2];
    });
}

MergePlanes::~MergePlanes() {
    RearrangeRows(raster_, [](const uint8_t* in, uint8_t* p, int w) {
        for (int x = 0; x < w; ++x, p += 3) p[0] = in[x], p[1] = in[w + x], p[2] = in[2 * w + x];
    });
}

// Block rows first .. last - 1; each block reads and writes only itself.
void MergePlanes::mergeRows(int offset, int base, int first, int last) {
    const int blocksPerRow = std::max(0, (width_ >> 1) - 1);
    for (int row = first; row < last; ++row) {
        const int y = 2 * row + offset;
        uint8_t* const top[3] = {plane(0, y), plane(1, y), plane(2, y)};
        uint8_t* const bottom[3] = {plane(0, y + 1), plane(1, y + 1), plane(2, y + 1)};
        int a = 0;
#if defined(__SSE2__)
        // 16-bit lanes hold every threshold and sum while base stays in a slider's range.
        if (base >= -4096 && base <= 4096) {
            const __m128i baseLess25 = _mm_set1_epi16(static_cast<int16_t>(base - 25));
            for (; a + 8 <= blocksPerRow; a += 8)
                MergeEightBlocks(top, bottom, offset + 2 * a, baseLess25);
        }
#endif
        for (; a < blocksPerRow; ++a) MergeBlock(top, bottom, offset + 2 * a, base);
    }
}

void MergePlanes::mergePass(int offset, int base, EffectHost* host) {
    const int blockRows = (height_ >> 1) - 1;
    if (blockRows <= 0) return;
    const auto merge = [&](int first, int last) { mergeRows(offset, base, first, last); };
    if (host) {
        // Nothing here reads the host's answers, so a band's message runs may come before its
        // blocks are merged.
        ComputeRowBands(
            blockRows, 128, width_,
            [&](int) {
                host->processMessages();
                return true;
            },
            merge);
        return;
    }
    ComputeRowsInParallel(blockRows, width_, merge);
}

}  // namespace ink
