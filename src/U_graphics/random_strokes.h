#pragma once
// Painting with stamps of a turned brush picture, broad strokes first, each laid only where it
// brings the canvas closer to the source (style 15 and the brushstroke frame border).

#include "raster.h"

namespace ink {

struct EffectContext;

// s1..s5: minimum and maximum brush size, number of strokes, edge intensity, precision. The
// source's contrast is raised in place, so callers pass a working copy. `dest` takes the source's
// size; outside style 15 it starts in the frame fill colour. Does nothing in a preview while the
// frame border renders.
void PaintRandomStrokes(EffectContext& ctx, Raster& source, Raster& dest, int s1, int s2, int s3,
                        int s4, int s5);

}  // namespace ink
