#pragma once
// The cartoon style: flat patches, fewer colour levels, merged neighbours and dark outlines.

#include "raster.h"

namespace ink {

struct EffectContext;

// Style 17: dest is overwritten at the source's size; the source is only read.
void PaintCartoon(EffectContext& ctx, const Raster& source, Raster& dest);

// Raises the contrast of 10 x 10 tiles in two overlapping passes, each tile around a pivot that
// follows the brightness along its tile row. Tiles reaching past an edge are left alone.
void BoostTileContrast(EffectContext& ctx, Raster& picture, int amount);

}  // namespace ink
