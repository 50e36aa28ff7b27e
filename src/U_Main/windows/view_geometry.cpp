/*
 * Pure integer arithmetic for the main window's view. It lays out panels from the client size and
 * splitter offset, maps a click's x to an icon number, and steps, fits and clamps zoom to 5..1000.
 * It also bounds picture positions inside panels, turns a drag into a crop rectangle, fits a
 * picture to the screen with rounding, and tests pan inertia. No function keeps state; each result
 * depends only on its arguments and the shared constants.
 */
#include "U_Main/windows/view_geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace ink {

MainLayout ComputeMainLayout(int cw, int ch, int splitterOffset, bool slateStyle,
                             int zoomBoxWidth) {
    MainLayout l;
    // The clamp's bounds cross on a window narrower than 20 pixels; the upper one wins.
    l.splitterOffset = std::min(std::max(splitterOffset, 10 - cw / 2), cw / 2 - 10);
    const int off = l.splitterOffset;
    const int bar = kIconBarHeight, strip = kStatusStripHeight;

    // The splitter sits 4 pixels left of the centre line shifted by the offset, and it spans the
    // height between the icon bar and the status strip.
    l.splitter = {cw / 2 - off - 4, bar, kSplitterWidth, ch - bar - 10 - strip};
    l.iconBar = {4, 3, cw - 8, bar};
    // Icons 15 to 17 are anchored to the icon bar's right end, not to the design positions, so
    // they follow the window's width.
    l.icon17Left = l.iconBar.width - 37;
    l.icon16Left = l.icon17Left - kIconPitch;
    l.icon15Left = l.icon16Left - kIconPitch;
    l.zoomBoxLeft = l.icon15Left - (zoomBoxWidth + 24);

    const int top = bar + 8, height = ch - bar - 21 - strip;
    // cw % 2 gives the odd pixel to the right panel. For example, cw = 1001 with off = 0 gives a
    // left width of 493, while the right panel starts at 503 with width 494 (or 492 in slate
    // style).
    l.rightPanel = {cw / 2 - off + 3, top, cw / 2 + off - (slateStyle ? 9 : 7) + cw % 2, height};
    l.leftPanel = {4, top, cw / 2 - off - 7, height};
    l.statusStrip = {4, l.leftPanel.bottom() + 5, cw - 8, strip};
    return l;
}

int IconAt(int x, int icon15Left) {
    // Icons 1 to 14 are counted from the design start at x = 5, and icons from 15 onward from
    // icon15Left. For example, x = 100 gives 95 / 38 + 1 = 3, which matches IconLeft(3) = 81.
    return x > icon15Left ? (x - icon15Left) / kIconPitch + 15 : (x - 5) / kIconPitch + 1;
}

int ClampZoom(int z) {
    return std::clamp(z, kZoomMin, kZoomMax);
}

int WheelZoom(int z, int wheelDelta) {
    if (wheelDelta == 0) return z;
    // Any nonzero wheel delta moves exactly 5 percent, whatever its size.
    return ClampZoom(z + (wheelDelta < 0 ? -5 : 5));
}

int NextZoom(int z, ZoomDirection direction) {
    static constexpr int kLadder[] = {5,   8,   10,  15,  20,  25,  33,  50,  67,  75,  100,
                                      125, 150, 200, 250, 300, 400, 500, 600, 700, 800, 1000};
    if (direction == ZoomDirection::In) {
        // The first ladder entry above z is used, so z = 90 zooms in to 100 and out to 75. Past
        // either end of the ladder, the limit itself is returned.
        for (int step : kLadder)
            if (step > z) return step;
        return kZoomMax;
    }
    if (direction == ZoomDirection::Out) {
        for (auto it = std::rbegin(kLadder); it != std::rend(kLadder); ++it)
            if (*it < z) return *it;
        return kZoomMin;
    }
    return z;
}

int StepZoomOut(int z) {
    // A zoom of 150 goes to 50, 100 goes to 90, and 15 clamps to 5. At 14 or below the zoom is
    // unchanged.
    if (z > 100) return ClampZoom(z - 100);
    if (z > 14) return ClampZoom(z - 10);
    return z;
}

int StepZoomIn(int z) {
    return z <= 900 ? ClampZoom(z + 100) : z;
}

int FitZoom(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight) {
    // The max with 1 avoids dividing by zero. For example, a 800 x 600 box with a 1600 x 900
    // picture gives min(50, 66) = 50.
    const int a = boxWidth * 100 / std::max(pictureWidth, 1);
    const int b = boxHeight * 100 / std::max(pictureHeight, 1);
    return ClampZoom(std::min(a, b));
}

int BoundedPosition(int position, int panel, int picture) {
    // A smaller picture stays wholly inside the panel. A larger one must cover it: a panel of 500
    // with a picture of 800 allows positions from -300 to 0.
    return picture < panel ? std::clamp(position, 0, panel - picture)
                           : std::clamp(position, panel - picture, 0);
}

namespace {

// One axis of a selection: both the start and the release pixel are inside, whichever way the
// drag went; the end (excluded) stops at the last pixel, as the crop always has.
void CropAxis(int start, int pointer, int size, int& from, int& to) {
    from = std::max(std::min(start, pointer), 0);
    to = std::min(std::max(start, pointer) + 1, size - 1);
}

}  // namespace

CropRect CropSelection(int startX, int startY, int x, int y, int width, int height) {
    CropRect r;
    CropAxis(startX, x, width, r.left, r.right);
    CropAxis(startY, y, height, r.top, r.bottom);
    return r;
}

Box FullScreenPlacement(int pw, int ph, int sw, int sh) {
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    Box p;
    // Whichever side meets the screen first sets the scale; the other follows, rounded, in 64
    // bits so no product overflows.
    if (int64_t(pw) * sh >= int64_t(ph) * sw) {
        p.width = sw;
        p.height = static_cast<int>((int64_t(ph) * sw * 2 + pw) / (2 * int64_t(pw)));
    } else {
        p.height = sh;
        p.width = static_cast<int>((int64_t(pw) * sh * 2 + ph) / (2 * int64_t(ph)));
    }
    p.width = std::max(p.width, 1);
    p.height = std::max(p.height, 1);
    p.left = (sw - p.width) / 2;
    p.top = (sh - p.height) / 2;
    return p;
}

bool InertiaStarts(int vx, int vy, int threshold) {
    // Both components must strictly exceed the threshold; a purely horizontal or vertical flick
    // never starts inertia.
    return std::abs(vx) > threshold && std::abs(vy) > threshold;
}

bool InertiaLastTick(int vx, int vy) {
    return std::abs(vx) <= 1 && std::abs(vy) <= 1;
}

int MenuFontPoints(int dpi) {
    // Only 96 and 120 dpi have their own sizes; every other dpi gets 7 points.
    if (dpi == 96) return 10;
    if (dpi == 120) return 8;
    return 7;
}

}  // namespace ink
