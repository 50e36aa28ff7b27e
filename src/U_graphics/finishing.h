#pragma once
// The finishing options every style shares: soften edges, the paper-texture relief, and the
// three-panel triptych layout of the frame step.

#include <stdexcept>

#include "raster.h"

namespace ink {

struct EffectContext;
struct FrameSettings;

// Texture strength k of the common step for combo item 0, 1, 2 (light, normal, strong).
int CommonTextureStrength(int item);

// dest := source (may be the same raster), then soften edges and the texture as the options say.
void ApplySoftenAndTexture(EffectContext& ctx, const Raster& source, Raster& dest);

// Adds the texture's relief to rows 1..H-1 and columns 1..W-1; the texture repeats every
// periodW x periodH pixels.
void OverlayTexture(Raster& raster, const Raster& texture, int k, int periodW, int periodH);

// A picture too small for the triptych: each panel needs a column and, the last row not being
// copied, two rows.
struct TriptychTooSmall : std::runtime_error {
    TriptychTooSmall(int width, int height);
};
bool TriptychFits(int width, int height);
// Throws TriptychTooSmall unless TriptychFits.
void CheckTriptychFits(int width, int height);

// Replaces the raster by three panels on a fill-colour canvas, separated by the panel spacing.
// Throws TriptychTooSmall, changing nothing, for a picture it does not fit.
void MakeTriptych(Raster& raster, int margin, const FrameSettings& frame);

// Darkens an 11-pixel band inside the top and left edges of the rectangle.
void ShadePanelEdges(Raster& raster, int left, int top, int right, int bottom);

}  // namespace ink
