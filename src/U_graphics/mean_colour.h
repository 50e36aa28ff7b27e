#pragma once
// The source image's mean colour, which several styles read as the picture's overall tint.

#include <cstdint>

#include "raster.h"

namespace ink {

struct MeanColour {
    int64_t red = 116, green = 149, blue = 69;
    friend bool operator==(const MeanColour&, const MeanColour&) = default;
};

// Per-channel sums in 64 bits divided by the pixel count (truncating). An empty raster gives 0s.
MeanColour ComputeMeanColour(const Raster& raster);

}  // namespace ink
