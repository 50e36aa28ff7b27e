#pragma once
// The finishing options every style shares: soften edges, the paper-texture relief, and the
// three-panel triptych layout of the frame step.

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

// Replaces the raster by three panels on a fill-colour canvas, separated by the panel spacing.
void MakeTriptych(Raster& raster, int margin, const FrameSettings& frame);

// Darkens an 11-pixel band inside the top and left edges of the rectangle.
void ShadePanelEdges(Raster& raster, int left, int top, int right, int bottom);

}  // namespace ink
