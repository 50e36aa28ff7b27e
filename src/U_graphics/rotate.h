#pragma once
// Quarter turns and rotation by any whole number of degrees.

#include "raster.h"

namespace ink {

class EffectHost;

// A quarter turn in place: clockwise for angle 90, counter-clockwise for any other value.
void Rotate90(Raster& raster, int angle);

// Rotates source into dest (resized here) by angle degrees, positive clockwise, sampling the
// nearest source pixel; uncovered pixels are white. The result is two pixels narrower and lower
// than the exact bounding box. Lets messages run every 10 rows of a full conversion and stops
// at once on a cancel request.
void RotateBitmap(EffectHost& host, const Raster& source, Raster& dest, int angle);

// The same, reporting every row as pass 1 of 3 (angle > 0) or pass 3 of 3.
void RotateBitmapWithProgress(EffectHost& host, const Raster& source, Raster& dest, int angle);

// dest.draw(turned, -((turned.width - dest.width) div 2), -((turned.height - dest.height) div 2))
// for `turned` := `previous` followed by RotateBitmapWithProgress (host, source, turned, angle),
// with the same message runs, cancel tests and reports, but turning only the pixels that land
// on dest.
void RotateCentreWithProgress(EffectHost& host, const Raster& source, const Raster& previous,
                              Raster& dest, int angle);

// dest (size kept) := white, then RotateBitmap (source, turned, angle) drawn centred on it as
// above; without a host, turning only the pixels that land on dest.
void RotateIntoCentre(const Raster& source, Raster& dest, int angle);

// Destination size of a rotation by angle degrees (either may be <= 0).
struct RotatedSize {
    int width = 0, height = 0;
};
RotatedSize RotatedBitmapSize(int width, int height, int angle);

}  // namespace ink
