/*
 * Copies the rectangle from (left, top) into a new raster of its size, replacing the original.
 */
#include "crop.h"

#include <cstdlib>

namespace ink {

void CropBitmap(Raster& raster, int left, int top, int right, int bottom) {
    Raster part(std::abs(left - right), std::abs(top - bottom));
    part.draw(raster, -left, -top);
    raster = std::move(part);
}

}  // namespace ink
