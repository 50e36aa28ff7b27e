#pragma once
// The arithmetic of the main window's view: panel layout, zoom steps, centring and bounding,
// crop selection, full-screen placement and pan inertia. Kept free of widgets so the numbers can
// be checked on their own.

namespace ink {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Box&) const = default;
};

inline constexpr int kIconBarHeight = 50;
inline constexpr int kStatusStripHeight = 26;
inline constexpr int kSplitterWidth = 8;
inline constexpr int kIconPitch = 38;
inline constexpr int kZoomMin = 5;
inline constexpr int kZoomMax = 1000;
// The value SplitterOffset holds between a double-click and the release that recentres.
inline constexpr int kSplitterResetPending = 10000;

struct MainLayout {
    int splitterOffset = 0;  // after clamping
    Box iconBar, splitter, leftPanel, rightPanel, statusStrip;
    int icon15Left = 0, icon16Left = 0, icon17Left = 0;  // in the icon bar
    int zoomBoxLeft = 0;                                 // zoom label and edit box
};

// The main window's layout for a client area of cw x ch. zoomBoxWidth is the edit box's width.
MainLayout ComputeMainLayout(int cw, int ch, int splitterOffset, bool slateStyle = false,
                             int zoomBoxWidth = 50);

// Design position of icon n (1..14) in the icon bar.
inline int IconLeft(int n) {
    return 5 + kIconPitch * (n - 1);
}
// The icon under x (window client coordinates) for a press on the hover frame.
int IconAt(int x, int icon15Left);

// Zoom.
int ClampZoom(int z);
int WheelZoom(int z, int wheelDelta);
enum class ZoomDirection { None = -1, Out = 0, In = 1 };
// One step of the zoom-in and zoom-out commands (icons 15 and 17, the keypad's plus and minus,
// the View menu): to the next zoom of a fixed ladder, so a click always shows a change and holding
// the command repeats at an even pace instead of racing.
int NextZoom(int z, ZoomDirection direction);
// Holding a zoom command: the first repeat after this delay, then one step per interval.
inline constexpr int kZoomRepeatDelayMs = 400;
inline constexpr int kZoomRepeatIntervalMs = 150;
// Icons 15 and 17 clicked with the right button.
int StepZoomOut(int z);
int StepZoomIn(int z);
// Icon 16's fit: the largest zoom showing the whole picture in the paint box.
int FitZoom(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);
inline int Zoomed(int size, int z) {
    return z * size / 100;
}

// Picture positions inside a panel of size p.
inline int CentredPosition(int panel, int picture) {
    return panel / 2 - picture / 2;
}
int BoundedPosition(int position, int panel, int picture);

// The crop rectangle (left, top)-(right, bottom), right and bottom excluded, for a selection
// started at (startX, startY) and released at (x, y), in picture pixels; empty when nothing
// would be left in a direction.
struct CropRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const CropRect&) const = default;
};
CropRect CropSelection(int startX, int startY, int x, int y, int width, int height);

// Where the full-screen preview shows a picture of the given size on a screen: as large as fits,
// centred, with the picture's own proportions.
Box FullScreenPlacement(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight);

// Pan inertia: starts only when both components exceed the threshold (10 on the source, 7 on
// the drawing); each tick scales them by 85 %.
inline constexpr int kInertiaThresholdSource = 10;
inline constexpr int kInertiaThresholdDrawing = 7;
bool InertiaStarts(int vx, int vy, int threshold);
bool InertiaLastTick(int vx, int vy);
inline int InertiaDecay(int v) {
    return v * 85 / 100;
}

// Depth of the drop shadow under a picture of the given displayed height.
inline int ShadowDepth(int pictureHeight) {
    return pictureHeight <= 200 ? pictureHeight / 35 : 7;
}

// The menu font size for the screen's dots per inch.
int MenuFontPoints(int dpi);

}  // namespace ink
