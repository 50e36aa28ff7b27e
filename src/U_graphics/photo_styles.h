#pragma once
// Styles that keep the photograph and change its look: vivify (12), vintage (19) and the merge
// of the source with the drawing shown (13).

#include "raster.h"

namespace ink {

struct EffectContext;
class EffectHost;

// Style 12: edges darkened by strength and darkness, the rest shifted lighter or darker, then
// the saturation changed. Raises the contrast of `source` in place; sizes and fills `dest`.
void VivifyPhoto(EffectContext& ctx, Raster& source, Raster& dest);

// Style 19: corners darkened (full conversions only), blurred in place, mottled with the old
// paper and toned sepia into `dest` (sized here).
void AgePhoto(EffectContext& ctx, Raster& source, Raster& dest);

// Style 19's blur: n passes in place, each pixel toward its eight neighbours with weight a, the
// left and upper ones already of this pass. Before each pass the host hears of it (a progress
// report as pass 1 of 2 when withProgress, then a message run). A large picture's passes run
// on two threads, one following the other two rows behind, with the same result.
void BlurPasses(EffectHost& host, bool withProgress, Raster& r, int a, int n);

// Darkens the picture outside its inscribed ellipse, more toward the corners. A picture whose
// longer side is under 2 pixels has no outside and stays as it is.
void AddVignette(Raster& raster);

// Style 13: cross-fades the source into the drawing, then multiplies. Rasters of different sizes
// leave the drawing unchanged.
void MergeWithDrawing(EffectContext& ctx, const Raster& source, Raster& drawing);

}  // namespace ink
