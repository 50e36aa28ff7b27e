/*
 * Places the 200 x 200 preview over the source, copies the viewed part in and draws its black
 * frames; ShowSourceInPreview chains the copy and the frames after whitening the inner area.
 */
#include "preview_picture.h"

#include "U_graphics/canvas.h"

namespace ink {

int CentredPreviewOrigin(int sourceExtent) {
    // For a source 500 wide: 250 - 100 = 150, so the view covers 150 .. 349.
    return sourceExtent <= kPreviewSize ? 0 : sourceExtent / 2 - kPreviewSize / 2;
}

int ClampPreviewOrigin(int origin, int sourceExtent) {
    // The upper bound is floored at 0, so a source 150 wide gives max(0, -50) = 0 and every origin
    // clamps to 0.
    return std::clamp(origin, 0, std::max(0, sourceExtent - kPreviewSize));
}

Rect PreviewSourceRect(int left, int top) {
    return {left, top, left + kPreviewSize - 1, top + kPreviewSize - 1};
}

void CopySourceIntoPreview(const Raster& source, int left, int top, Raster& preview,
                           const Rect& dest) {
    preview.copyRect(dest, source, PreviewSourceRect(left, top));
}

void ShowSourceInPreview(const Raster& source, int left, int top, Raster& preview) {
    const Rect inner{1, 1, kPreviewSize - 1, kPreviewSize - 1};
    // Whitening first leaves white wherever the viewed rectangle runs past the source's edge.
    preview.fillRect(inner, kWhite);
    CopySourceIntoPreview(source, left, top, preview, inner);
    DrawPreviewFrames(preview);
}

void DrawPreviewFrames(Raster& preview) {
    Canvas canvas(preview);
    canvas.brushClear = true;
    canvas.Rectangle({0, 0, kPreviewSize - 1, kPreviewSize - 1});
    canvas.Rectangle({1, 1, kPreviewSize - 2, kPreviewSize - 2});
}

void DrawPreviewBorder(Raster& preview, int thickness) {
    Canvas canvas(preview);
    canvas.brushClear = true;
    // Each pass insets the rectangle by one pixel, so thickness 3 gives rings at offsets 0, 1 and
    // 2.
    for (int i = 0; i < thickness; ++i)
        canvas.Rectangle({i, i, preview.width() - i, preview.height() - i});
}

}  // namespace ink
