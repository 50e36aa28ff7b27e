#pragma once

#include "raster.h"

namespace ink {

// Replaces the raster by its part of |left - right| x |top - bottom| pixels whose top-left
// corner is (left, top). Pixels outside the raster come out white.
void CropBitmap(Raster& raster, int left, int top, int right, int bottom);

}  // namespace ink
