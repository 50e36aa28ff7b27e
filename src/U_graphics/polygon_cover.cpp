#include "polygon_cover.h"

#include <algorithm>
#include <cstring>

namespace ink {

void PolygonCover::take(std::span<const Point> points, int width, int height) {
    width_ = width;
    mask_.assign(static_cast<size_t>(width) * height, 0);
    PolygonFillSpans(points, height, [&](int y, int x0, int x1) {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width - 1);
        if (x0 <= x1)
            std::memset(mask_.data() + static_cast<size_t>(y) * width + x0, 1, x1 - x0 + 1);
    });
    // The outline, closed, as the pen draws it.
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        LinePixels(a.x, a.y, b.x, b.y, [&](int x, int y) {
            if (x >= 0 && x < width && y >= 0 && y < height)
                mask_[static_cast<size_t>(y) * width + x] = 1;
        });
    }
}

}  // namespace ink
