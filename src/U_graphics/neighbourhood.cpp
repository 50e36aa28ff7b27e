// 3 x 3 filters written in place from rolling copies of the unchanged rows, and the 5 x 5
// detail enhancer.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "arithmetic.h"
#include "filters.h"
#include "parallel_rows.h"

namespace ink {

namespace {

// Unchanged rows y - 1, y and y + 1 of a raster that is being rewritten top to bottom; the
// rows above y are kept in two row buffers instead of a copy of the whole raster.
struct RowsAround {
    const uint8_t* above;  // nullptr on the top row
    const uint8_t* at;
    const uint8_t* below;  // nullptr on the bottom row
};

// Rows are rewritten in chunks on threads. A chunk reads the rows next to it as they were: its
// neighbours' first and last rows are copied before any chunk starts. rewriteRow(rows, out,
// scratch) gets a scratch vector of its thread.
template <class RowFn>
void RewriteRows(Raster& raster, RowFn rewriteRow) {
    const size_t stride = raster.stride();
    const int h = raster.height();
    constexpr int kChunk = 128;
    const int chunks = (h + kChunk - 1) / kChunk;
    std::vector<uint8_t> firstRows(chunks * stride), lastRows(chunks * stride);
    for (int k = 0; k < chunks; ++k) {
        std::memcpy(&firstRows[k * stride], raster.scanLine(k * kChunk), stride);
        std::memcpy(&lastRows[k * stride], raster.scanLine(std::min(h, (k + 1) * kChunk) - 1),
                    stride);
    }
    ComputeRowsInParallel(
        chunks, int64_t{kChunk} * raster.width(), [&](int firstChunk, int lastChunk) {
            std::vector<uint8_t> previous(stride), current(stride);
            std::vector<uint16_t> scratch(stride);
            for (int k = firstChunk; k < lastChunk; ++k) {
                const int first = k * kChunk, last = std::min(h, first + kChunk);
                if (k > 0) std::memcpy(current.data(), &lastRows[(k - 1) * stride], stride);
                for (int y = first; y < last; ++y) {
                    std::swap(previous, current);
                    std::memcpy(current.data(), raster.scanLine(y), stride);
                    const uint8_t* below = y + 1 == h     ? nullptr
                                           : y + 1 < last ? raster.scanLine(y + 1)
                                                          : &firstRows[(k + 1) * stride];
                    const RowsAround rows{y > 0 ? previous.data() : nullptr, current.data(), below};
                    rewriteRow(rows, raster.scanLine(y), scratch);
                }
            }
        });
}

// Writes columns 1..W-2 of a row from the 3 x 3 sums: out = rule(sum of 9, centre). The sums
// (at most 2295) are handed over in 16 bits, so that the rules work on vectors of 16-bit lanes.
template <class Rule>
void Apply3x3(const RowsAround& rows, uint8_t* out, int width, std::vector<uint16_t>& vertical,
              Rule rule) {
    const int bytes = 3 * width;
    // Plain pointers: a byte stored through out could otherwise be the vector's own, and the
    // loops would not run on vectors.
    uint16_t* v = vertical.data();
    const uint8_t *above = rows.above, *at = rows.at, *below = rows.below;
    for (int i = 0; i < bytes; ++i) v[i] = static_cast<uint16_t>(above[i] + at[i] + below[i]);
    for (int i = 3; i < bytes - 3; ++i)
        out[i] = rule(static_cast<uint16_t>(v[i - 3] + v[i] + v[i + 3]), uint16_t{at[i]});
}

// Applies rule to the interior rows; border rows and columns keep their values.
template <class Rule>
void Filter3x3Interior(Raster& raster, Rule rule) {
    const int w = raster.width();
    if (w < 3 || raster.height() < 3) return;
    RewriteRows(raster, [&](const RowsAround& rows, uint8_t* out, std::vector<uint16_t>& vertical) {
        if (rows.above && rows.below) Apply3x3(rows, out, w, vertical, rule);
    });
}

}  // namespace

void SharpenImage(Raster& raster) {
    Filter3x3Interior(raster, [](uint16_t sum9, uint16_t c) -> uint8_t {
        // 5c - (N shr 3), negatives as 0, then shr 2 or 255 from 1024 on: from 1024 on the
        // shifted value is at least 256, so a cap at 255 says the same without a branch.
        const int16_t v = static_cast<int16_t>(5 * c - ((sum9 - c) >> 3));
        return static_cast<uint8_t>(std::min<int16_t>(std::max<int16_t>(v, 0) >> 2, 255));
    });
}

void BlurImage(Raster& raster) {
    Filter3x3Interior(
        raster, [](uint16_t sum9, uint16_t) -> uint8_t { return static_cast<uint8_t>(sum9 / 9); });
}

void SoftenRow(const uint8_t* above, const uint8_t* at, const uint8_t* below, int width,
               uint8_t* out, std::vector<uint16_t>& scratch) {
    const int bytes = 3 * width;
    if (!above || !below) {
        // Top and bottom rows, corners excluded: along the row.
        for (int i = 3; i < bytes - 3; ++i)
            out[i] = static_cast<uint8_t>((at[i - 3] + at[i] + at[i + 3]) / 3);
        return;
    }
    Apply3x3({above, at, below}, out, width, scratch, [](uint16_t sum9, uint16_t c) -> uint8_t {
        return static_cast<uint8_t>(static_cast<uint16_t>(c + 2 * (sum9 / 9)) / 3);
    });
    // Left and right columns: along the column.
    for (int i : {0, 1, 2, bytes - 3, bytes - 2, bytes - 1})
        out[i] = static_cast<uint8_t>((above[i] + at[i] + below[i]) / 3);
}

void SoftenImage(Raster& raster) {
    if (raster.empty()) return;
    const int w = raster.width();
    RewriteRows(raster, [&](const RowsAround& rows, uint8_t* out, std::vector<uint16_t>& vertical) {
        SoftenRow(rows.above, rows.at, rows.below, w, out, vertical);
    });
}

void EnhanceDetail(const Raster& source, Raster& dest, int strength) {
    const int w = std::min(source.width(), dest.width());
    const int h = std::min(source.height(), dest.height());
    // The callers keep strength below 256; beyond that the divisor would vanish or turn the
    // boost into its opposite, so it stops at 1.
    const int divisor = std::max(256 - strength, 1);
    for (int y = 2; y <= h - 3; ++y) {
        // With dest == source these rows already hold the results written above and to the left.
        const uint8_t* rows[5];
        for (int k = 0; k < 5; ++k) rows[k] = source.scanLine(y - 2 + k);
        uint8_t* out = dest.scanLine(y);
        for (int x = 2; x <= w - 3; ++x) {
            int centre[3], mean[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int i = 3 * x + ch;
                int sum = 0;
                for (int k = 0; k < 5; ++k) {
                    const uint8_t* r = rows[k] + i;
                    sum += r[-6] + r[-3] + r[0] + r[3] + r[6];
                }
                centre[ch] = rows[2][i];
                mean[ch] = (sum - centre[ch]) / 24;
            }
            const int d =
                std::abs((centre[2] - mean[2]) + (centre[1] - mean[1]) + (centre[0] - mean[0])) / 3;
            for (int ch = 0; ch < 3; ++ch)
                out[3 * x + ch] = Clamp255(centre[ch] + d * (centre[ch] - mean[ch]) / divisor);
        }
    }
}

}  // namespace ink
