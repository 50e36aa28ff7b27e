#pragma once
// Several window filters read the picture drawn four times onto a white canvas 2m larger, at
// (0, 0), (m, 0), (0, m) and (m, m): the margins repeat the picture shifted along one axis, the
// right and bottom margins stay white. A row of that canvas can be made on demand instead.

#include <cstdint>

#include "raster.h"

namespace ink {

// Row py of the padded canvas of `picture` with margin m, (width + 2m) * 3 bytes into out.
void FourfoldPaddedRow(const Raster& picture, int m, int py, uint8_t* out);

}  // namespace ink
