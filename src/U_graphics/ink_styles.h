#pragma once
// Pen-and-ink styles: hatching tiles with contours (3), thresholded ink with simplification
// (21) and flattened colours with outlines (18).

#include <cstdint>
#include <vector>

#include "raster.h"

namespace ink {

struct EffectContext;

// Style 3. Changes the source (blurred, brightened, saturated); dest receives the drawing.
void DrawPenAndInk(EffectContext& ctx, Raster& source, Raster& dest);

// Style 21, first step: pure black and white by a local threshold, then black contour lines
// (ink_threshold.cpp). The second argument is not read.
void InkThreshold(EffectContext& ctx, Raster& raster, int unused);
// Style 21, second step: removes specks and closes thin gaps of a black-and-white raster; the
// result is grey (red copied into green and blue).
void SimplifyInk(EffectContext& ctx, Raster& raster);

// Style 18. Changes the source (softened); dest receives the drawing.
void DrawColourInk(EffectContext& ctx, Raster& source, Raster& dest);
// Flat colour areas with kept details, used by style 18. Changes the source.
void FlattenColours(EffectContext& ctx, Raster& source, Raster& dest);

// The contour detector of styles 21 and 18 along row y (2 <= y < H - 2): for x = 2..W-3,
// responses[x] := the 5 x 5 kernel (-1 everywhere, 30 at the centre, -5 two rows below it)
// summed over the three channels. Resizes responses to W; other entries are 0.
void ContourRow(const Raster& raster, int y, std::vector<int>& responses);
// The same from the five rows y-2..y+2 of a picture W wide; scratch is kept from row to row.
void ContourRow(const uint8_t* const rows[5], int W, std::vector<int>& responses,
                std::vector<int>& scratch);

}  // namespace ink
