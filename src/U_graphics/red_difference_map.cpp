#include "red_difference_map.h"

#include <algorithm>
#include <cstdlib>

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

void RedDifferenceMap::refresh(const Raster& canvas, int y, int x0, int x1) {
    const uint8_t* s = source_.scanLine(y);
    const uint8_t* d = canvas.scanLine(y);
    uint64_t* row = bits_.data() + static_cast<size_t>(y) * words_;
    for (int x = x0; x < x1;) {
        const int w = x >> 6, end = std::min(x1, 64 * (w + 1));
        uint64_t word = row[w];
        for (; x < end; ++x) {
            const uint64_t far = std::abs(s[3 * x + 2] - d[3 * x + 2]) >= threshold_;
            word = (word & ~(uint64_t{1} << (x & 63))) | (far << (x & 63));
        }
        row[w] = word;
    }
}

void RedDifferenceMap::update(const Raster& canvas, const Rect& r) {
    const int x0 = std::max(r.left, 0), x1 = std::min(r.right, width_);
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, height_);
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y) refresh(canvas, y, x0, x1);
}

bool RedDifferenceMap::any() const {
    // Bits past the last column are never set.
    return std::any_of(bits_.begin(), bits_.end(), [](uint64_t w) { return w != 0; });
}

}  // namespace ink
