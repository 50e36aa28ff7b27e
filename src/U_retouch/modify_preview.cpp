/*
 * Builds the modify window's preview picture: a 150 x 150 part of the source on white, framed, and
 * optionally corrected. RenderModifyPreview first shows the plain part with its frames, then runs
 * the corrections on that copy, then draws the frames again, because the corrections also change
 * the frame pixels.
 */
#include "U_retouch/modify_preview.h"

#include <algorithm>

#include "U_graphics/canvas.h"

namespace ink {

int ClampModifyOrigin(int origin, int sourceExtent) {
    // Example: origin 110 on a 200-wide source has the upper bound max(0, 200 - 150) = 50, so it
    // becomes 50. On a 100-wide source the bound is 0, so every origin becomes 0, and negative
    // origins become 0 too.
    return std::clamp(origin, 0, std::max(0, sourceExtent - kModifyPreviewSize));
}

void DrawModifyPreviewFrames(Raster& preview) {
    Canvas canvas(preview);
    canvas.brushClear = true;
    canvas.Rectangle({0, 0, kModifyPreviewSize - 1, kModifyPreviewSize - 1});
    canvas.Rectangle({1, 1, kModifyPreviewSize - 2, kModifyPreviewSize - 2});
}

void ShowSourceInModifyPreview(const Raster& source, int left, int top, Raster& preview) {
    if (preview.width() != kModifyPreviewSize || preview.height() != kModifyPreviewSize)
        preview = Raster(kModifyPreviewSize, kModifyPreviewSize);
    preview.fill(kWhite);
    const Rect whole{0, 0, kModifyPreviewSize, kModifyPreviewSize};
    preview.copyRect(whole, source,
                     {left, top, left + kModifyPreviewSize, top + kModifyPreviewSize});
    DrawModifyPreviewFrames(preview);
}

void RenderModifyPreview(EffectHost& host, const MeanColour& mean, const Raster& source, int left,
                         int top, Raster& preview, const SourceAdjustments& adjustments) {
    ShowSourceInModifyPreview(source, left, top, preview);
    AdjustSourcePicture(host, mean, preview, adjustments);
    DrawModifyPreviewFrames(preview);
}

}  // namespace ink
