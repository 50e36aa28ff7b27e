#pragma once
// The frame photographs: which picture a frame number uses, and where its near-white window is.

#include "frame_settings.h"

namespace ink {

struct Artwork;

// True when the pixel belongs to a frame picture's window (24-bit value at least 0xD2F000).
inline bool InFrameWindow(Bgr p) {
    return Colour24(p) >= 0xD2F000;
}

// Frame picture n (1..14), loaded on first use when the artwork says how.
const Raster& FramePicture(const Artwork& art, int n);

// The picture a realistic (1..12) or coloured (1..5) frame number uses; picture 1 for any other.
const Raster& RealisticFramePicture(const Artwork& art, int number);
const Raster& ColouredFramePicture(const Artwork& art, int number);

// The borders around a frame picture's window, found along its centre lines. A picture without
// a window there has borders of 0.
struct FrameBorders {
    int left = 0, right = 0, top = 0, bottom = 0;
};
FrameBorders FindFrameWindow(const Raster& picture);

}  // namespace ink
