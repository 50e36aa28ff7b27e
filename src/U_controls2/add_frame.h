#pragma once
// The realistic and coloured frames: a frame photograph stretched around the drawing so that its
// window matches the drawing exactly.

#include "U_graphics/raster.h"

namespace ink {

struct EffectContext;

// Realistic frame `number` (1..12). Without frame pictures the drawing stays as it is.
void AddFrame(EffectContext& ctx, Raster& drawing, int number);

// Coloured frame `number` (1..5): the picture recoloured by the frame settings' offsets.
void AddColorFrame(EffectContext& ctx, Raster& drawing, int number);

// Adds the three colour offsets to every pixel, each channel clamped to 0..255.
void AddColourOffsets(Raster& picture, int red, int green, int blue);

}  // namespace ink
