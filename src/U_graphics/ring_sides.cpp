#include "ring_sides.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "parallel_rows.h"
#include "sse_bytes.h"

namespace ink {

namespace {

// Reads of sixteen bytes or bits may start at the last pixel of a side: each plane and bit
// map ends with this much to spare.
constexpr size_t kMargin = 16;

}  // namespace

RingPlanes::RingPlanes(const Raster& source)
    : W_(source.width()),
      H_(source.height()),
      size_(static_cast<size_t>(W_) * H_),
      rowBytes_((W_ + 7) / 8 + 2),
      columnBytes_((H_ + 7) / 8 + 2) {
    // Every bit set, the margins' too (they are never read as pixels).
    for (Layout* l : {&rows_, &columns_}) l->planes.resize(3 * size_ + kMargin);
    rows_.bits.assign(static_cast<size_t>(rowBytes_) * H_ + kMargin, 0xff);
    columns_.bits.assign(static_cast<size_t>(columnBytes_) * W_ + kMargin, 0xff);

    uint8_t* rows = rows_.planes.data();
    ComputeRowsInParallel(H_, W_, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uint8_t* s = source.scanLine(y);
            uint8_t* o = rows + static_cast<size_t>(y) * W_;
            for (int x = 0; x < W_; ++x, s += 3) {
                o[x] = s[0];
                o[size_ + x] = s[1];
                o[2 * size_ + x] = s[2];
            }
        }
    });
    // Columns in bands of columns, a few rows at a time so that the rows read stay in cache.
    uint8_t* columns = columns_.planes.data();
    ParallelRows(0, W_, H_, [&](int first, int last) {
        constexpr int kTile = 32;
        for (int y0 = 0; y0 < H_; y0 += kTile) {
            const int y1 = std::min(H_, y0 + kTile);
            for (int x = first; x < last; ++x) {
                uint8_t* o = columns + static_cast<size_t>(x) * H_;
                for (int y = y0; y < y1; ++y) {
                    const uint8_t* s = source.scanLine(y) + 3 * x;
                    o[y] = s[0];
                    o[size_ + y] = s[1];
                    o[2 * size_ + y] = s[2];
                }
            }
        }
    });
}

namespace {

// The set bits of each byte value (no popcount instruction is assumed).
constexpr auto kBitCounts = [] {
    std::array<uint8_t, 256> t{};
    for (unsigned v = 0; v < 256; ++v) t[v] = static_cast<uint8_t>(std::popcount(v));
    return t;
}();
inline int Bits16(unsigned v) {
    return kBitCounts[v & 0xff] + kBitCounts[v >> 8];
}

// Sixteen blank bits from bit k on.
inline unsigned BlankBits(const uint8_t* bits, int64_t k) {
    const uint8_t* p = bits + (k >> 3);
    const uint32_t v = p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16);
    return (v >> (k & 7)) & 0xffff;
}

// Adds sixteen pixels' answers to the runs: a rejected pixel ends the run, an accepted one
// lengthens it, others (bits in neither mask) leave it as it is.
inline void AddToRuns(unsigned accepted, unsigned rejected, int& run, int& longest) {
    if (!accepted) {
        if (rejected) run = 0;
        return;
    }
    while (rejected) {
        const unsigned below = (rejected & (0u - rejected)) - 1;
        longest = std::max(longest, run + Bits16(accepted & below));
        run = 0;
        accepted &= ~below;
        rejected &= rejected - 1;
    }
    run += Bits16(accepted);
    longest = std::max(longest, run);
}

// Which of sixteen pixels lie within e of the seed.
inline unsigned Near(const RingSide& side, int i, Bgr seed, int e) {
    unsigned near = 0;
#if defined(__SSE2__)
    // A distance is at most 765, so a bound above that takes every pixel.
    const __m128i bound = _mm_set1_epi16(static_cast<int16_t>(std::clamp(e, 0, 766)));
    const __m128i zero = _mm_setzero_si128();
    const auto distance = [](const uint8_t* p, uint8_t c) {
        const __m128i v = sse::Load(p), s = _mm_set1_epi8(static_cast<char>(c));
        return _mm_or_si128(_mm_subs_epu8(v, s), _mm_subs_epu8(s, v));
    };
    const __m128i db = distance(side.b + i, seed.b);
    const __m128i dg = distance(side.g + i, seed.g);
    const __m128i dr = distance(side.r + i, seed.r);
    const __m128i low =
        _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(db, zero), _mm_unpacklo_epi8(dg, zero)),
                      _mm_unpacklo_epi8(dr, zero));
    const __m128i high =
        _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(db, zero), _mm_unpackhi_epi8(dg, zero)),
                      _mm_unpackhi_epi8(dr, zero));
    near = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_packs_epi16(_mm_cmplt_epi16(low, bound), _mm_cmplt_epi16(high, bound))));
#else
    for (int j = 0; j < 16; ++j) {
        const int d = std::abs(side.b[i + j] - seed.b) + std::abs(side.g[i + j] - seed.g) +
                      std::abs(side.r[i + j] - seed.r);
        if (d < e) near |= 1u << j;
    }
#endif
    return near;
}

inline void Put(uint8_t* p, Bgr c) {
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
}

}  // namespace

int AcceptAlong(const RingSide& side, uint8_t* work, size_t step, int count, Bgr seed, int e) {
    int run = 0, longest = 0;
    for (int i = 0; i < count; i += 16) {
        unsigned blanks = BlankBits(side.blankBits, side.firstBit + i);
        if (count - i < 16) blanks &= (1u << (count - i)) - 1;
        if (!blanks) continue;  // late rings run mostly over painted pixels
        const unsigned near = Near(side, i, seed, e);
        const unsigned accepted = blanks & near;
        AddToRuns(accepted, blanks & ~near, run, longest);
        for (unsigned a = accepted; a; a &= a - 1)
            Put(work + (i + std::countr_zero(a)) * step, seed);
    }
    return longest;
}

void PrefetchBlankBits(const RingSide& side, int count) {
#if defined(__SSE2__)
    const uint8_t* bits = side.blankBits + (side.firstBit >> 3);
    for (int i = 0; i < count / 8 + 3; i += 64)
        _mm_prefetch(reinterpret_cast<const char*>(bits + i), _MM_HINT_T0);
#endif
}

void PrefetchColours(const RingSide& side, int count) {
#if defined(__SSE2__)
    // Only where some pixel of the 64 is still blank: the others are never read.
    for (int i = 0; i < count; i += 64) {
        const int64_t k = side.firstBit + i;
        uint64_t bits;
        std::memcpy(&bits, side.blankBits + (k >> 3), 8);
        if (!(bits >> (k & 7)) && !side.blankBits[(k >> 3) + 8]) continue;
        _mm_prefetch(reinterpret_cast<const char*>(side.b + i), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(side.g + i), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(side.r + i), _MM_HINT_T0);
    }
#endif
}

}  // namespace ink
