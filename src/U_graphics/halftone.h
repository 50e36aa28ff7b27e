#pragma once
// Linear halftoning (style 26): one line per band whose thickness follows the darkness below it.

#include "raster.h"

namespace ink {

struct EffectContext;

// Draws horizontal lines for the source onto dest (the same size, white) through its canvas.
// Runs to the end once started (no cancel test).
void DrawHalftoneLines(EffectContext& ctx, const Raster& source, Raster& dest);

// Style 26's whole path for lines at slider 2's angle: pad the source by 25 pixels of its own
// border bands, turn it, draw the lines, turn back, cut the centre to the source size, soften
// once and sharpen twice (the retouch brush sharpens once). dest receives the result (soften
// edges and texture not applied).
void DrawLinearHalftone(EffectContext& ctx, const Raster& source, Raster& dest,
                        int sharpenPasses = 2);

}  // namespace ink
