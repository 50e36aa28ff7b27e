#pragma once
// The frames window's 200 x 200 preview: the top-left corner of a framed drawing at 1:1.

#include "U_graphics/raster.h"
#include "brushstroke_border.h"

namespace ink {

struct EffectContext;

inline constexpr int kFramePreviewSize = 200;

// The preview as the window first shows it: white with two black 1-pixel frames.
Raster BlankFramePreview();

// Renders the frame settings' style into `preview` (made 200 x 200). shownWidth x shownHeight is
// the size at which the main window currently displays the source (the triptych's proportions).
void RenderFramePreview(EffectContext& ctx, const Raster& source, int shownWidth, int shownHeight,
                        Raster& preview, StrokePainter paint);

}  // namespace ink
