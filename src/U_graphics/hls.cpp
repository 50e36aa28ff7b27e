#include "hls.h"

#include <algorithm>

#include "arithmetic.h"

namespace ink {

namespace {

constexpr int kRgbMax = 255;

int HueToRgb(int n1, int n2, int hue) {
    if (hue < 0) hue += kHlsMax;
    if (hue > kHlsMax) hue -= kHlsMax;
    if (hue < kHlsMax / 6) return n1 + ((n2 - n1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2) return n2;
    if (hue < kHlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return n1;
}

int ToRgb(int component) {
    return Clamp255((component * kRgbMax + kHlsMax / 2) / kHlsMax);
}

}  // namespace

Hls ColorRGBToHLS(Bgr colour) {
    const int r = colour.r, g = colour.g, b = colour.b;
    const int cMax = std::max({r, g, b}), cMin = std::min({r, g, b});
    Hls out;
    out.l = ((cMax + cMin) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    if (cMax == cMin) {
        out.s = 0;
        out.h = kHlsUndefinedHue;
        return out;
    }
    const int spread = cMax - cMin;
    if (out.l <= kHlsMax / 2)
        out.s = (spread * kHlsMax + (cMax + cMin) / 2) / (cMax + cMin);
    else
        out.s = (spread * kHlsMax + (2 * kRgbMax - cMax - cMin) / 2) / (2 * kRgbMax - cMax - cMin);
    const int rDelta = ((cMax - r) * (kHlsMax / 6) + spread / 2) / spread;
    const int gDelta = ((cMax - g) * (kHlsMax / 6) + spread / 2) / spread;
    const int bDelta = ((cMax - b) * (kHlsMax / 6) + spread / 2) / spread;
    if (r == cMax)
        out.h = bDelta - gDelta;
    else if (g == cMax)
        out.h = kHlsMax / 3 + rDelta - bDelta;
    else
        out.h = kHlsMax * 2 / 3 + gDelta - rDelta;
    if (out.h < 0) out.h += kHlsMax;
    if (out.h > kHlsMax) out.h -= kHlsMax;
    return out;
}

Bgr ColorHLSToRGB(Hls hls) {
    const int hue = std::clamp(hls.h, 0, kHlsMax);
    const int lum = std::clamp(hls.l, 0, kHlsMax);
    const int sat = std::clamp(hls.s, 0, kHlsMax);
    if (sat == 0) {
        const uint8_t grey = Clamp255(lum * kRgbMax / kHlsMax);
        return {grey, grey, grey};
    }
    const int magic2 = lum <= kHlsMax / 2 ? (lum * (kHlsMax + sat) + kHlsMax / 2) / kHlsMax
                                          : lum + sat - (lum * sat + kHlsMax / 2) / kHlsMax;
    const int magic1 = 2 * lum - magic2;
    Bgr out;
    out.r = static_cast<uint8_t>(ToRgb(HueToRgb(magic1, magic2, hue + kHlsMax / 3)));
    out.g = static_cast<uint8_t>(ToRgb(HueToRgb(magic1, magic2, hue)));
    out.b = static_cast<uint8_t>(ToRgb(HueToRgb(magic1, magic2, hue - kHlsMax / 3)));
    return out;
}

void VivifyColours(const Raster& source, Raster& dest) {
    const int w = std::min(source.width(), dest.width());
    const int h = std::min(source.height(), dest.height());
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = source.scanLine(y);
        uint8_t* out = dest.scanLine(y);
        for (int x = 0; x < w; ++x, in += 3, out += 3) {
            Hls c = ColorRGBToHLS({in[0], in[1], in[2]});
            if (c.s > 10) c.s = std::min(c.s * ((255 - c.s) / 7 + 100) / 100, kHlsMax);
            if (c.l > 10) c.l = std::min(c.l * ((255 - c.l) / 28 + 100) / 100, kHlsMax);
            const Bgr v = ColorHLSToRGB(c);
            out[0] = v.b;
            out[1] = v.g;
            out[2] = v.r;
        }
    }
}

}  // namespace ink
