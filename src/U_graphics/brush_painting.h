#pragma once
// Brush-stamp painting: the random-walk watercolour (style 4), the expressive brushstrokes
// (style 20) and the stamp painter both use.

#include <cstdint>

#include "raster.h"

namespace ink {

struct EffectContext;

// The best turned brush found for one pixel.
struct TMatch {
    uint8_t BrushIndex = 0;
    int32_t Cost = 99999999;  // 99999999: no stroke here
    uint8_t Red = 0, Green = 0, Blue = 0;
};

// Sets dest to the source's height x width holding the source turned a quarter turn: clockwise
// for angle >= 1, counter-clockwise otherwise.
void QuarterTurn(int angle, const Raster& source, Raster& dest);

// Stamps ten turned copies of the brush onto dest wherever one matches the source's colours
// well, then again cell by cell with the best matches on top. Seeds the generator with the sum
// of the five sliders. Returns at once when a cancel request is already set.
void StampBrushStrokes(EffectContext& ctx, const Raster& source, Raster& dest, int size,
                       int strokesPerCell, int acceptRange, int pass);

// Style 20. dest must hold a copy of the source; the source's contrast is raised in place.
void PaintExpressiveStrokes(EffectContext& ctx, Raster& source, Raster& dest);

// Style 4. The source is not changed.
void PaintStrokeWalk(EffectContext& ctx, const Raster& source, Raster& dest);

}  // namespace ink
