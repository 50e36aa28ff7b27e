#pragma once
// Mosaic styles: the picture rebuilt from filled squares (10) or circles (11) of the local
// source colour, largest first, each laid only where the canvas is blank or too far off.

#include "raster.h"

namespace ink {

struct EffectContext;

// `dest` is resized to the source and overwritten; the source is only read. Slider 4 is moved
// down to slider 5 when it lies above it.
void PaintSquares(EffectContext& ctx, const Raster& source, Raster& dest);
void PaintCircles(EffectContext& ctx, const Raster& source, Raster& dest);

}  // namespace ink
