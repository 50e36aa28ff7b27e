#pragma once
// The frame settings of the frames window, as the frame step reads them.

#include <cstdint>

#include "U_graphics/raster.h"

namespace ink {

// A colour in the platform's 32-bit form: 0x00BBGGRR.
using Colour = uint32_t;
inline constexpr Colour RgbColour(int r, int g, int b) {
    return static_cast<Colour>((b & 255) << 16 | (g & 255) << 8 | (r & 255));
}
inline constexpr int ColourRed(Colour c) {
    return c & 255;
}
inline constexpr int ColourGreen(Colour c) {
    return (c >> 8) & 255;
}
inline constexpr int ColourBlue(Colour c) {
    return (c >> 16) & 255;
}

inline constexpr Bgr ColourToBgr(Colour c) {
    return {static_cast<uint8_t>(ColourBlue(c)), static_cast<uint8_t>(ColourGreen(c)),
            static_cast<uint8_t>(ColourRed(c))};
}
// A pixel as the 24-bit number 65536 x blue + 256 x green + red, the form colours compare in.
inline constexpr int Colour24(Bgr p) {
    return p.b << 16 | p.g << 8 | p.r;
}

struct FrameSettings {
    int style = 1;                                       // 0..5
    int margin = 150;                                    // 0..1000
    int realisticNumber = 1;                             // 1..12
    int colouredNumber = 1;                              // 1..5
    int redOffset = 0, greenOffset = 0, blueOffset = 0;  // -255..255
    int panelSpacing = 75;                               // 0..500
    int spareNumber = 1;                                 // 1..5
    Colour FrameFillColor = RgbColour(0, 0, 0);
    Colour FrameLineColor = RgbColour(255, 255, 255);
};

}  // namespace ink
