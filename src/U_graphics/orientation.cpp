/*
 * Mirrors rasters in place and turns an orientation code into mirrors plus Rotate90 quarter turns,
 * each case in a fixed order; code 1 and codes outside 2..8 change nothing.
 */
#include "orientation.h"

#include <algorithm>

#include "rotate.h"

namespace ink {

void MirrorHorizontally(Raster& raster) {
    const int w = raster.width();
    for (int y = 0; y < raster.height(); ++y) {
        uint8_t* row = raster.scanLine(y);
        // Swaps whole 3-byte pixels from both ends inward; a < b stops at the centre, so an odd
        // width leaves the middle pixel in place.
        for (int a = 0, b = w - 1; a < b; ++a, --b)
            std::swap_ranges(row + 3 * a, row + 3 * a + 3, row + 3 * b);
    }
}

void MirrorVertically(Raster& raster) {
    // Swaps entire rows, stride padding included; an odd height keeps its middle row.
    for (int a = 0, b = raster.height() - 1; a < b; ++a, --b)
        std::swap_ranges(raster.scanLine(a), raster.scanLine(a) + raster.stride(),
                         raster.scanLine(b));
}

void OrientUpright(Raster& raster, int orientation) {
    switch (orientation) {
        case 2:
            MirrorHorizontally(raster);
            break;
        // A half turn as two mirrors, in either order.
        case 3:
            MirrorHorizontally(raster);
            MirrorVertically(raster);
            break;
        case 4:
            MirrorVertically(raster);
            break;
        case 5:  // transpose: a clockwise turn, then mirrored
            Rotate90(raster, 90);
            MirrorHorizontally(raster);
            break;
        case 6:
            Rotate90(raster, 90);
            break;
        case 7:  // transverse: a counter-clockwise turn, then mirrored
            Rotate90(raster, -90);
            MirrorHorizontally(raster);
            break;
        case 8:
            Rotate90(raster, -90);
            break;
        default:
            break;
    }
}

}  // namespace ink
