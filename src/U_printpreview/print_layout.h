#pragma once
// Where the drawing lands on the printed page and on the page preview. Sizes are in printer
// pixels (the printable area of the page) and in preview pixels; the drawing's pixels become
// rx x ry printer pixels, rx being the printer's dots per inch divided by the screen's.

namespace ink {

struct PrintPage {
    int width = 0, height = 0;  // PW, PH: the printable area in printer pixels
    int dpiX = 0, dpiY = 0;     // the printer's resolution
};

struct PlacementRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PlacementRect&) const = default;
};

// The user's placement: scale in percent (5 .. 1000) and offsets in preview pixels (-200 .. 200).
struct PrintPlacement {
    int scale = 100;
    int offsetX = 0, offsetY = 0;
};

inline constexpr int kScaleMin = 5, kScaleMax = 1000;
inline constexpr int kOffsetMin = -200, kOffsetMax = 200;
inline constexpr int kPreviewLongSide = 130;
inline constexpr int kPreviewControlsWidth = 180;  // the controls left of the preview
inline constexpr int kShadowOffset = 7;

// Printer dots per inch div screen dots per inch; at least 1, so that a printer coarser than the
// screen still prints the drawing.
int ResolutionRatio(int printerDpi, int screenDpi);

// The page preview's size and place in a client area of clientWidth x clientHeight.
PlacementRect PagePreview(const PrintPage& page, bool landscape, int clientWidth, int clientHeight);

// The drawing on the page preview (relative to the preview): drawingWidth x drawingHeight is the
// drawing's recorded size.
PlacementRect PreviewDrawing(const PrintPage& page, int previewWidth, int previewHeight,
                             int drawingWidth, int drawingHeight, int rx, int ry,
                             const PrintPlacement& placement);

// "Full page": the scale, 5 below the one at which the drawing's long side fills the page.
int FullPageScale(const PrintPage& page, int drawingWidth, int drawingHeight, int rx, int ry);

// The printed drawing on the page: 94 % of the preview's size, centred, moved by the offsets
// scaled from preview to page.
PlacementRect PrintTarget(const PrintPage& page, int previewWidth, int previewHeight,
                          int drawingWidth, int drawingHeight, int rx, int ry,
                          const PrintPlacement& placement);

}  // namespace ink
