/*
 * Builds the one-bit-per-pixel coverage used by forEachRun, so take must run before any query.
 * Each row is packed into 64-bit words. The polygon's fill spans arrive through add, clipped to
 * the columns. The closed outline is then drawn with LinePixels, and any pixel outside the box is
 * dropped.
 */
#include "polygon_cover.h"

#include <algorithm>

namespace ink {

inline void PolygonCover::add(int y, int x0, int x1) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    if (x0 > x1) return;
    // y is not checked here: rows must lie in 0..height_-1.
    uint64_t* row = bits_.data() + static_cast<size_t>(y) * words_;
    const int w0 = x0 >> 6, w1 = x1 >> 6;
    // For x0 = 3 and x1 = 10, low sets bits 3..63 and high sets bits 0..10, so together they set
    // bits 3..10.
    const uint64_t low = ~uint64_t{0} << (x0 & 63), high = ~uint64_t{0} >> (63 - (x1 & 63));
    if (w0 == w1) {
        row[w0] |= low & high;
        return;
    }
    row[w0] |= low;
    for (int w = w0 + 1; w < w1; ++w) row[w] = ~uint64_t{0};
    row[w1] |= high;
}

void PolygonCover::take(std::span<const Point> points, int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    words_ = (width_ + 63) >> 6;
    bits_.assign(static_cast<size_t>(height_) * words_, 0);
    // With zero words, bits_ is empty and dot would index nothing.
    if (words_ == 0) return;
    PolygonFillSpans(points, height_, [&](int y, int x0, int x1) { add(y, x0, x1); });
    // The outline, closed, as the pen draws it.
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        // The modulo joins the last point back to the first.
        const Point& b = points[(i + 1) % points.size()];
        if (a == b) continue;
        const auto inside = [&](const Point& p) {
            return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_;
        };
        auto dot = [&](int x, int y) {
            bits_[static_cast<size_t>(y) * words_ + (x >> 6)] |= uint64_t{1} << (x & 63);
        };
        // A line between two points of the box stays in the box.
        if (inside(a) && inside(b)) {
            LinePixels(a.x, a.y, b.x, b.y, dot);
        } else {
            LinePixels(a.x, a.y, b.x, b.y, [&](int x, int y) {
                if (inside({x, y})) dot(x, y);
            });
        }
    }
}

}  // namespace ink
