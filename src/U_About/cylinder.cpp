/*
 * Draws one frame of the logo strip wrapped round a cylinder. MakeCylinderTable is built once and
 * handed to each RotateCylinderFrame call. Each call copies 361 strip columns, starting at column
 * k, into picture column c[i] + 117, darkened by |c[i]| / 2.
 */
#include "U_About/cylinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ink {

CylinderTable MakeCylinderTable() {
    CylinderTable c{};
    for (int i = 0; i <= 360; ++i)
        c[i] = static_cast<int>(std::floor(std::cos(i * 0.008726646) * 112));
    return c;
}

void RotateCylinderFrame(const Raster& strip, int k, const CylinderTable& c, Raster& picture) {
    const int width = strip.width();
    if (width <= 0) return;
    const int rows = std::min(strip.height(), picture.height());
    for (int y = 0; y < rows; ++y) {
        const uint8_t* from = strip.scanLine(y);
        uint8_t* to = picture.scanLine(y);
        // This wraps k into 0 .. width-1, negative k included: with k = -1 and width 1225, s
        // starts at 1224.
        int s = ((k % width) + width) % width;
        // Near the edges several i land on the same column. Because i counts down, the smallest i
        // is written last and wins.
        for (int i = 360; i >= 0; --i) {
            const int x = c[i] + 117;
            const int shade = std::abs(c[i]) / 2;
            for (int ch = 0; ch < 3; ++ch)
                to[3 * x + ch] = static_cast<uint8_t>(std::max(0, from[3 * s + ch] - shade));
            if (++s == width) s = 0;
        }
    }
}

}  // namespace ink
