#include "polygon_cover.h"

#include <algorithm>
#include <stdexcept>

namespace ink {

void PolygonCover::add(int y, int x0, int x1) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    if (x0 <= x1) pieces_[static_cast<size_t>(y) * perRow_ + count_[y]++] = {x0, x1 + 1};
}

int PolygonCover::sortedRow(int y, Piece* out) const {
    const Piece* in = pieces_.data() + static_cast<size_t>(y) * perRow_;
    const int n = count_[y];
    for (int i = 0; i < n; ++i) {
        int j = i;
        for (; j > 0 && in[i].first < out[j - 1].first; --j) out[j] = out[j - 1];
        out[j] = in[i];
    }
    return n;
}

void PolygonCover::take(std::span<const Point> points, int width, int height) {
    if (points.size() > kMostCorners) throw std::length_error("PolygonCover: too many corners");
    width_ = width;
    perRow_ = static_cast<int>(points.size() + points.size() / 2);
    const size_t rows = static_cast<size_t>(std::max(height, 0));
    if (pieces_.size() < rows * perRow_) pieces_.resize(rows * perRow_);
    count_.assign(rows, 0);
    PolygonFillSpans(points, height, [&](int y, int x0, int x1) { add(y, x0, x1); });
    // The outline, closed, as the pen draws it: an edge's pixels in one row lie side by side.
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        if (a == b) continue;
        int row = a.y, x0 = a.x, x1 = a.x;
        auto flush = [&] {
            if (row >= 0 && row < height) add(row, x0, x1);
        };
        LinePixels(a.x, a.y, b.x, b.y, [&](int x, int y) {
            if (y != row) {
                flush();
                row = y, x0 = x1 = x;
            } else {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
            }
        });
        flush();
    }
}

}  // namespace ink
