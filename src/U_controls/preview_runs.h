#pragma once
// The preview run of each style: the same engine routines as the style's full conversion, run on
// the 200 x 200 preview picture while the parameters window is visible. A style whose routines
// have not joined the program yet has no preview run; its preview shows the plain source.

#include "U_graphics/effect_context.h"
#include "U_graphics/raster.h"

namespace ink {

// What a preview run may look at besides the preview picture.
struct PreviewScene {
    const Raster& source;
    const Raster& drawing;
    int left = 0, top = 0;  // the viewed rectangle's origin in the source
};

bool PreviewAvailable(int style);
// Whether the soften-edges-and-texture step follows the style's preview effect.
bool PreviewTextureStep(int style);

// Runs the style's effect from the preview picture into work, the texture step where the style
// has one, and copies the inner part of work back into the preview, framed. Whatever the effect
// produced before a cancel request stopped it is shown. False, with the preview untouched, for a
// style without a preview run.
bool RenderPreview(EffectContext& ctx, int style, const PreviewScene& scene, Raster& preview,
                   Raster& work);

}  // namespace ink
