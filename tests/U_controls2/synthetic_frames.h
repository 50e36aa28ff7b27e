#pragma once
// Small stand-ins for the frame photographs: a shaded wooden border around a near-white window.

#include <algorithm>

#include "U_graphics/artwork.h"
#include "U_graphics/raster.h"

namespace ink {

inline constexpr Bgr kWindowWhite{236, 238, 240};  // passes the window test (blue 236)

// A w x h frame whose window spans columns left..w-right-1 and rows top..h-bottom-1; the border
// darkens towards the outside so that a stretch shows.
inline Raster SyntheticFrame(int w, int h, int left, int top, int right, int bottom) {
    Raster f(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool window = x >= left && x < w - right && y >= top && y < h - bottom;
            const int shade = 40 + (x + y) % 60;
            f.setPixel(x, y,
                       window ? kWindowWhite
                              : Bgr{static_cast<uint8_t>(shade / 2), static_cast<uint8_t>(shade),
                                    static_cast<uint8_t>(shade + 60)});
        }
    return f;
}

// All fourteen pictures at a tenth of their sizes, each with its own border widths.
inline void FillSyntheticFramePictures(Artwork& art) {
    struct Size {
        int w, h;
    } sizes[14] = {{150, 112}, {150, 112}, {150, 112}, {150, 112}, {150, 112},
                   {255, 194}, {89, 60},   {80, 60},   {80, 60},   {180, 145},
                   {180, 148}, {180, 150}, {180, 151}, {180, 151}};
    for (int i = 0; i < 14; ++i) {
        const Size s = sizes[i];
        const int b = std::min(s.w, s.h) / 10 + i % 3;  // the window reaches past the quarters
        art.framePictures[i] = SyntheticFrame(s.w, s.h, b, b + 2, b + 1, b + 3);
    }
}

}  // namespace ink
