#pragma once
// Where two pictures of one size differ, for tests that check what a step drew and where.

#include <algorithm>

#include "U_graphics/raster.h"

namespace ink {

// The bounding box of the pixels that differ; empty (right <= left) when none does.
inline Rect ChangedBox(const Raster& a, const Raster& b) {
    Rect box{a.width(), a.height(), 0, 0};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.pixel(x, y) == b.pixel(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

}  // namespace ink
