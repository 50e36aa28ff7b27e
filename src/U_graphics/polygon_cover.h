#pragma once
// The pixels a filled polygon with its one-pixel outline covers, as Canvas::Polygon draws them,
// inside the polygon's bounding box: a mask read back as runs per row, so a shape can be tested
// and laid without drawing it on a copy of the canvas.

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "canvas.h"

namespace ink {

class PolygonCover {
  public:
    // Points in the coordinates of a width x height box that holds them all.
    void take(std::span<const Point> points, int width, int height);

    // Calls run(first, last) for each run of covered columns [first, last) of row y inside
    // columns [from, to).
    template <typename Run>
    void forEachRun(int y, int from, int to, Run run) const {
        const uint8_t* m = mask_.data() + static_cast<size_t>(y) * width_;
        const uint8_t* end = m + to;
        for (const uint8_t* p = m + from; p < end;) {
            const auto* first = static_cast<const uint8_t*>(std::memchr(p, 1, end - p));
            if (!first) return;
            const auto* last = static_cast<const uint8_t*>(std::memchr(first, 0, end - first));
            if (!last) last = end;
            run(static_cast<int>(first - m), static_cast<int>(last - m));
            p = last;
        }
    }

  private:
    int width_ = 0;
    std::vector<uint8_t> mask_;
};

}  // namespace ink
