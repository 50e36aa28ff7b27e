#include "frame_pictures.h"

#include <mutex>

#include "U_graphics/artwork.h"

namespace ink {

namespace {

// Walks from `from` by `step` while `keep` holds and the pixel passes the window test; returns
// the last passing position, or -1 when the first one fails.
template <class Keep, class PixelAt>
int LastWindowPixel(int from, int step, Keep keep, PixelAt at) {
    int last = -1;
    for (int i = from; keep(i) && InFrameWindow(at(i)); i += step) last = i;
    return last;
}

}  // namespace

const Raster& FramePicture(const Artwork& art, int n) {
    static std::mutex loading;
    const std::lock_guard lock(loading);
    Raster& slot = art.framePictures[n - 1];
    if (slot.empty() && art.loadFramePicture) slot = art.loadFramePicture(n);
    return slot;
}

const Raster& RealisticFramePicture(const Artwork& art, int number) {
    if (number >= 1 && number <= 7) return FramePicture(art, number);
    if (number >= 8 && number <= 12) return FramePicture(art, number + 2);
    return FramePicture(art, 1);
}

const Raster& ColouredFramePicture(const Artwork& art, int number) {
    static constexpr int kPictures[5] = {1, 2, 8, 6, 7};
    if (number >= 1 && number <= 5) return FramePicture(art, kPictures[number - 1]);
    return FramePicture(art, 1);
}

FrameBorders FindFrameWindow(const Raster& f) {
    FrameBorders b;
    const int wf = f.width(), hf = f.height();
    if (f.empty()) return b;
    const int cx = wf / 2, cy = hf / 2;
    auto row = [&](int x) { return f.pixel(x, cy); };
    auto column = [&](int y) { return f.pixel(cx, y); };

    auto aboveZero = [](int i) { return i > 0; };
    auto beforeLastColumn = [&](int i) { return i < wf - 1; };
    auto beforeLastRow = [&](int i) { return i < hf - 1; };
    const int left = LastWindowPixel(wf / 4, -1, aboveZero, row);
    const int right = LastWindowPixel(wf - wf / 4, 1, beforeLastColumn, row);
    const int top = LastWindowPixel(hf / 4, -1, aboveZero, column);
    const int bottom = LastWindowPixel(hf - hf / 4, 1, beforeLastRow, column);
    // The far borders leave two more pixels to the window than the last passing one.
    if (left >= 0) b.left = left;
    if (right >= 0) b.right = wf - right - 3;
    if (top >= 0) b.top = top;
    if (bottom >= 0) b.bottom = hf - bottom - 3;
    return b;
}

}  // namespace ink
