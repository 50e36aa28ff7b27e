/*
 * Keeps one bit per pixel, in rows of 64-bit words, telling whether the source and canvas reds
 * differ by at least the threshold. The constructor fills every row, update re-reads a clipped
 * rectangle, and at and any read the bits. refresh splits a column range into pieces that each
 * stay within one word. FarBits computes a piece's bits, with SSE2 comparing 48 bytes (16 pixels)
 * at once where available. The source is held by reference, so it must outlive the map.
 */
#include "red_difference_map.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "sse_bytes.h"

namespace ink {

RedDifferenceMap::RedDifferenceMap(const Raster& source, const Raster& canvas, int threshold)
    : source_(source),
      threshold_(threshold),
      width_(source.width()),
      height_(source.height()),
      words_((static_cast<size_t>(source.width()) + 63) / 64),
      bits_(words_ * static_cast<size_t>(std::max(source.height(), 0)), 0) {
    for (int y = 0; y < height_; ++y) refresh(canvas, y, 0, width_);
}

namespace {

// Bit i of the result: whether pixel i of n (at most 64) is far in red.
inline uint64_t PlainFarBits(const uint8_t* s, const uint8_t* d, int from, int n, int threshold) {
    uint64_t bits = 0;
    for (int i = from; i < n; ++i)
        bits |= uint64_t{std::abs(s[3 * i + 2] - d[3 * i + 2]) >= threshold} << i;
    return bits;
}

#if defined(__SSE2__)

// Bits 2, 5, 8 and 11 of twelve (the reds of four pixels) gathered into bits 0 to 3.
constexpr std::array<uint8_t, 4096> kRedBits = [] {
    std::array<uint8_t, 4096> table{};
    for (int v = 0; v < 4096; ++v)
        table[v] = static_cast<uint8_t>((v >> 2 & 1) | (v >> 4 & 2) | (v >> 6 & 4) | (v >> 8 & 8));
    return table;
}();

// Sixteen pixels at a time: every byte is compared, and the reds' bits kept.
uint64_t FarBits(const uint8_t* s, const uint8_t* d, int n, int threshold) {
    // The threshold must fit in one unsigned byte to be broadcast; other values use the plain
    // loop.
    if (threshold < 0 || threshold > 255) return PlainFarBits(s, d, 0, n, threshold);
    const __m128i t = _mm_set1_epi8(static_cast<char>(threshold));
    uint64_t bits = 0;
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        uint64_t bytes = 0;  // bit k: byte k of the 48 is far
        for (int part = 0; part < 3; ++part) {
            const __m128i a = sse::Load(s + 3 * i + 16 * part),
                          b = sse::Load(d + 3 * i + 16 * part);
            // Subtracting with saturation in both directions and OR-ing the results gives |a - b|
            // for each unsigned byte.
            const __m128i diff = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
            // max(diff, t) equals diff exactly when diff >= t, an unsigned comparison that SSE2
            // has no direct instruction for.
            const __m128i far = _mm_cmpeq_epi8(_mm_max_epu8(diff, t), diff);
            bytes |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(far)))
                     << (16 * part);
        }
        uint64_t reds = 0;
        // Each 12-bit chunk covers four pixels, whose reds are bytes 2, 5, 8 and 11 of the chunk.
        for (int k = 0; k < 4; ++k) reds |= uint64_t{kRedBits[bytes >> (12 * k) & 4095]} << (4 * k);
        bits |= reds << i;
    }
    return bits | PlainFarBits(s, d, i, n, threshold);
}

#else

uint64_t FarBits(const uint8_t* s, const uint8_t* d, int n, int threshold) {
    return PlainFarBits(s, d, 0, n, threshold);
}

#endif

}  // namespace

void RedDifferenceMap::refresh(const Raster& canvas, int y, int x0, int x1) {
    const uint8_t* s = source_.scanLine(y);
    const uint8_t* d = canvas.scanLine(y);
    uint64_t* row = bits_.data() + static_cast<size_t>(y) * words_;
    for (int x = x0; x < x1;) {
        const int w = x >> 6, end = std::min(x1, 64 * (w + 1)), n = end - x;
        // For example x = 70 and x1 = 80 give w = 1 and n = 10, so bits 6 to 15 of word 1 are
        // cleared and refilled. A full word is handled apart because 1 << 64 is undefined.
        const uint64_t keep = n == 64 ? 0 : ~(((uint64_t{1} << n) - 1) << (x & 63));
        row[w] = (row[w] & keep) | FarBits(s + 3 * x, d + 3 * x, n, threshold_) << (x & 63);
        x = end;
    }
}

void RedDifferenceMap::update(const Raster& canvas, const Rect& r) {
    const int x0 = std::max(r.left, 0), x1 = std::min(r.right, width_);
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, height_);
    // An empty row range needs no test because the loop below simply does not run.
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y) refresh(canvas, y, x0, x1);
}

bool RedDifferenceMap::any() const {
    // Bits past the last column are never set.
    return std::any_of(bits_.begin(), bits_.end(), [](uint64_t w) { return w != 0; });
}

}  // namespace ink
