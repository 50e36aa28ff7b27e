#pragma once

#include "U_graphics/raster.h"

namespace ink {

// Smooth shading, a few hard-edged shapes and fine grain: enough variety that histograms,
// medians, codecs and the styles behave as on a photo. Deterministic.
Raster SyntheticPhoto(int w, int h);

}  // namespace ink
