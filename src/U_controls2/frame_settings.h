#pragma once
// The frame settings of the frames window, as the frame step reads them.

#include <cstdint>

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
