#include "canvas.h"

#include <cstdlib>

namespace ink {

void Canvas::LineTo(int x, int y) {
    // Bresenham from the pen position; the end point is left for the next segment.
    int x0 = penX_, y0 = penY_;
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (x0 != x || y0 != y) {
        setPixel(x0, y0, penColor);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    MoveTo(x, y);
}

}  // namespace ink
