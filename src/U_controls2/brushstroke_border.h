#pragma once
// The brushstroke border (frame style 5): the picture's four edge strips repainted with brush
// strokes on the fill colour and blended back into the picture.

#include "U_graphics/raster.h"

namespace ink {

struct EffectContext;

// The brush-stroke painter the border runs on each strip: source, destination and the five
// slider values in slider order.
using StrokePainter = void (*)(EffectContext& ctx, Raster& source, Raster& dest, int s1, int s2,
                               int s3, int s4, int s5);

// The painter the frame step uses.
StrokePainter BorderStrokePainter();

enum class BorderSide { Top, Bottom, Left, Right };

// The strip depth for a margin: max(10, 2 x (margin div 2)).
int BorderStripDepth(int margin);

// Repaints one strip of `depth` rows or columns along a side of the picture.
void PaintBorderStrip(EffectContext& ctx, Raster& picture, BorderSide side, int depth,
                      StrokePainter paint);

// The whole border: top, bottom, left, right, each strip taken after the previous ones.
void PaintBrushstrokeBorder(EffectContext& ctx, Raster& picture, int margin, StrokePainter paint);

}  // namespace ink
