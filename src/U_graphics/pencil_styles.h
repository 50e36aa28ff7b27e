#pragma once
// Pencil styles: gradient-strip shading on a turned copy (0), oil pastel scribbles (16), rotated
// stroke samples (23) and directional hatching over pencil tone tiles (24).

#include "raster.h"

namespace ink {

struct EffectContext;

// Style 0's main pass on the turned copy; re-seeds the generator with 1969. The last two rows
// and columns of dest stay white.
void PencilSketchPass(EffectContext& ctx, const Raster& source, Raster& dest);
// Style 0's whole path: turn by 40 degrees, the pass, turn back, cut the centre, column 1 copied
// onto column 0 (the drawing's, not the retouch brush's), soften.
void DrawPencilSketch(EffectContext& ctx, const Raster& source, Raster& dest,
                      bool copyColumnOne = true);

// Style 16. Boosts the contrast of source (pass a working copy); dest receives the drawing.
// May pull slider 1 down to slider 2.
void PaintPencilStrokes(EffectContext& ctx, Raster& source, Raster& dest);

// Style 23; re-seeds the generator with 1969 and leaves RunningEffect at 23. The fifth integer
// is not read.
void DrawNewPencilSketch(EffectContext& ctx, const Raster& source, Raster& dest, int threshold,
                         int iterations, int length, int abstraction, int unused);
// Style 23's 360 turned strokes (index = degrees), built once and kept in the engine tables.
void EnsureStrokeBrushCache(EffectContext& ctx);

// Style 24; dest receives the drawing.
void DrawPencilSketch5(EffectContext& ctx, const Raster& source, Raster& dest);
// Blends pencil tone tiles chosen by the source's grey into the light parts of dest; re-seeds
// the generator with 1969.
void ShadePencilTones(EffectContext& ctx, const Raster& source, Raster& dest);

}  // namespace ink
