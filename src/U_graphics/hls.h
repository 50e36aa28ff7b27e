#pragma once
// Hue, luminance and saturation on the colour-dialog scale: all three 0..240, RGB 0..255.

#include "raster.h"

namespace ink {

inline constexpr int kHlsMax = 240;
// The hue a grey reports (it has none).
inline constexpr int kHlsUndefinedHue = kHlsMax * 2 / 3;

struct Hls {
    int h = 0, l = 0, s = 0;
    friend bool operator==(const Hls&, const Hls&) = default;
};

Hls ColorRGBToHLS(Bgr colour);
// Components outside 0..240 are clamped first (a luminance pushed to 255 would otherwise wrap).
Bgr ColorHLSToRGB(Hls hls);

// Raises saturation (by up to 34 %) and luminance (by up to 8 %), low values most; values of
// 10 or less stay. Every pixel of dest is written; dest may be source.
void VivifyColours(const Raster& source, Raster& dest);

}  // namespace ink
