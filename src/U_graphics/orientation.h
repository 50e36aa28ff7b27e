#pragma once
// Turning a decoded photo upright by its EXIF orientation (1..8): camera and phone pictures are
// stored as the sensor saw them and carry the turn the viewer owes them.

#include "raster.h"

namespace ink {

// Mirrors left to right / top to bottom, in place.
void MirrorHorizontally(Raster& raster);
void MirrorVertically(Raster& raster);

// Applies orientation n: 2 mirrored, 3 half turn, 4 mirrored top to bottom, 5 transposed,
// 6 quarter turn clockwise, 7 transversed, 8 quarter turn counter-clockwise. 1 and values
// outside 1..8 leave the raster as it is.
void OrientUpright(Raster& raster, int orientation);

// Orientations 5 to 8 exchange width and height.
inline bool OrientationSwapsAxes(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

}  // namespace ink
