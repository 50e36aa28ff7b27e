#pragma once
// Bilinear resampling of a whole raster into a destination the caller has already sized.

#include "raster.h"

namespace ink {

// 16.16 fixed point; equal sizes give an exact copy. The vertical weights add up to 65537,
// which still keeps every channel within 0..255.
void ResizeBitmap(const Raster& source, Raster& dest);

// 17.15 fixed point, weights adding up to exactly 32768; no same-size shortcut.
void ResizeBitmapQuick(const Raster& source, Raster& dest);

}  // namespace ink
