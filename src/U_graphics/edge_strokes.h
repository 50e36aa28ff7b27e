#pragma once
// Short dark strokes along the luminance edges of a picture: the edge layer of the painting
// styles.

#include "raster.h"

namespace ink {

struct EffectContext;

// dest := a white raster of the source's size with a stroke across every clear edge, then the
// soften-edges and texture options. The last row and column are never touched.
void DrawEdgeStrokes(EffectContext& ctx, const Raster& source, Raster& dest, int threshold,
                     int weight, int length);

}  // namespace ink
