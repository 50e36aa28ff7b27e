#pragma once
// The frame step run after every conversion: the margin canvas with the drawing centred on it,
// its outlines and the frame style's decoration. With the frame option off it only cuts the
// drawing to the source size around its centre.

#include "U_graphics/raster.h"

namespace ink {

struct EffectContext;

// sourceWidth/sourceHeight: the source image's recorded size.
void ApplyFrame(EffectContext& ctx, Raster& drawing, int sourceWidth, int sourceHeight);

// Darkens the outer 10 rows and columns of the top and left edges (80 levels at the edge).
void ShadeFrameEdges(Raster& picture);

// True when every character is a decimal digit (also for the empty text).
bool IsNumber(const char* text);

}  // namespace ink
