#include "fourfold_padding.h"

#include <algorithm>
#include <cstring>

namespace ink {

void FourfoldPaddedRow(const Raster& picture, int m, int py, uint8_t* out) {
    const int W = picture.width(), H = picture.height();
    const size_t bytes = static_cast<size_t>(W + 2 * m) * 3;
    // The draws at y = m cover rows m .. H + m - 1 and lie over the draws at y = 0.
    const int row = py >= m && py < H + m ? py - m : py < H ? py : -1;
    if (row < 0 || W <= 0) {
        std::memset(out, 255, bytes);
        return;
    }
    // Along the row the same: the draw at x = m lies over the one at x = 0.
    const uint8_t* in = picture.scanLine(row);
    const int left = std::min(m, W);
    std::memcpy(out, in, static_cast<size_t>(left) * 3);
    std::memset(out + 3 * left, 255, static_cast<size_t>(m - left) * 3);
    std::memcpy(out + 3 * m, in, static_cast<size_t>(W) * 3);
    std::memset(out + 3 * (W + m), 255, static_cast<size_t>(m) * 3);
}

}  // namespace ink
