#pragma once
// Pencil strokes along the luminance gradient: the shared edge-stroke drawer and styles 1 and 2.

#include "raster.h"

namespace ink {

struct EffectContext;

// dest := white raster of the source's size with a stroke along every edge whose strength is at
// least `threshold`; weight above 150 darkens strokes, below lightens; length scales them. Then
// soften edges and the texture as the options say (skipped on a cancel).
void DrawEdgeStrokes(EffectContext& ctx, const Raster& source, Raster& dest, int threshold,
                     int weight, int length);

// Style 1: grey edge strokes and brightness-dependent hatching.
void DrawSobelSketch(EffectContext& ctx, const Raster& source, Raster& dest);

// Style 2: the strokes of style 1, tinted with the photo's colours.
void DrawColourSobelSketch(EffectContext& ctx, const Raster& source, Raster& dest);

}  // namespace ink
