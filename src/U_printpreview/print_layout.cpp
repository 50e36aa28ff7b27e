/*
 * Integer arithmetic, in 64 bits with truncating division, for placing the drawing on the page
 * preview and on the printed page. ResolutionRatio gives printer pixels per drawing pixel, and
 * PagePreview sizes the page's miniature. PreviewDrawing and PrintTarget place the drawing on the
 * miniature and on paper from the same scale and offsets. FullPageScale fits the drawing's long
 * side to the page.
 */
#include "U_printpreview/print_layout.h"

#include <algorithm>
#include <cstdint>

namespace ink {
namespace {

// Integer division truncating toward zero, in 64 bits; a zero divisor counts as 1 (a page or a
// drawing has at least one pixel).
int64_t Div(int64_t a, int64_t b) {
    return a / (b == 0 ? 1 : b);
}

int AtLeastOne(int64_t v) {
    return static_cast<int>(std::max<int64_t>(v, 1));
}

}  // namespace

int ResolutionRatio(int printerDpi, int screenDpi) {
    // 600 dpi over 96 gives 6; a 72 dpi printer gives 0, raised to 1.
    return AtLeastOne(Div(printerDpi, screenDpi));
}

PlacementRect PagePreview(const PrintPage& page, bool landscape, int clientWidth,
                          int clientHeight) {
    // p is the page's height per 100 of width. A portrait 4960 x 7016 page gives 141, so the
    // preview is 130 x 183. A landscape 7016 x 4960 page gives 70, so the preview is 185 x 130.
    const int p = AtLeastOne(Div(int64_t(page.height) * 100, page.width));
    PlacementRect r;
    if (landscape) {
        r.height = kPreviewLongSide;
        r.width = static_cast<int>(Div(kPreviewLongSide * 100, p));
    } else {
        r.width = kPreviewLongSide;
        r.height = static_cast<int>(Div(int64_t(p) * kPreviewLongSide, 100));
    }
    // Centres the preview in the area right of the controls: a 580-pixel client and a 130-pixel
    // width give 135 + 180 = 315.
    r.left = (clientWidth - r.width - kPreviewControlsWidth) / 2 + kPreviewControlsWidth;
    r.top = (clientHeight - r.height) / 2;
    return r;
}

PlacementRect PreviewDrawing(const PrintPage& page, int previewWidth, int previewHeight,
                             int drawingWidth, int drawingHeight, int rx, int ry,
                             const PrintPlacement& placement) {
    const int64_t sx = AtLeastOne(Div(int64_t(page.width) * 100, drawingWidth));
    const int64_t sy = AtLeastOne(Div(int64_t(page.height) * 100, drawingHeight));
    const int64_t s = placement.scale;
    PlacementRect r;
    // Page width 4800, drawing 800, preview 130, rx 6 and 100 % give sx 600, 13000 / 600 = 21, and
    // a width of 126.
    r.width = static_cast<int>(s * (rx * Div(int64_t(previewWidth) * 100, sx)) / 100);
    r.height = static_cast<int>(s * (ry * Div(int64_t(previewHeight) * 100, sy)) / 100);
    r.left = (previewWidth - r.width) / 2 + placement.offsetX;
    r.top = (previewHeight - r.height) / 2 + placement.offsetY;
    return r;
}

int FullPageScale(const PrintPage& page, int drawingWidth, int drawingHeight, int rx, int ry) {
    // The taller side decides. Page height 7016, ry 6 and a 1000-pixel-high drawing give 116, less
    // 5 is 111. A zero-size drawing divides by 1 and is clamped to 1000.
    const int64_t s = drawingHeight > drawingWidth
                          ? Div(int64_t(page.height) * 100, int64_t(ry) * drawingHeight) - 5
                          : Div(int64_t(page.width) * 100, int64_t(rx) * drawingWidth) - 5;
    // The scale box holds 5 .. 1000; a drawing far larger than the page still gets a scale.
    return static_cast<int>(std::clamp<int64_t>(s, kScaleMin, kScaleMax));
}

PlacementRect PrintTarget(const PrintPage& page, int previewWidth, int previewHeight,
                          int drawingWidth, int drawingHeight, int rx, int ry,
                          const PrintPlacement& placement) {
    // Offsets scale from preview to printer pixels: page width 4800, preview 130 and offset 10
    // give a dx of 369.
    const int64_t dx = Div(Div(int64_t(page.width) * 100 * placement.offsetX, previewWidth), 100);
    const int64_t dy = Div(Div(int64_t(page.height) * 100 * placement.offsetY, previewHeight), 100);
    const int64_t s = placement.scale;
    PlacementRect r;
    // rx 6, an 800-pixel width and 100 % give 4800 printer pixels, of which 94 % is 4512.
    r.width = static_cast<int>(int64_t(rx) * drawingWidth * s / 100 * 94 / 100);
    r.height = static_cast<int>(int64_t(ry) * drawingHeight * s / 100 * 94 / 100);
    r.left = static_cast<int>((page.width - r.width) / 2 + dx);
    r.top = static_cast<int>((page.height - r.height) / 2 + dy);
    return r;
}

}  // namespace ink
