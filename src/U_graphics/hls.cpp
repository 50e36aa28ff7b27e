#include "hls.h"

#include <algorithm>
#include <array>

#include "arithmetic.h"
#include "small_divisor.h"

namespace ink {

namespace {

constexpr int kRgbMax = 255;

// The divisors the conversion meets (sums and spreads of two channels, 1 .. 510), each as a
// multiply and shift: its dividends stay below 2^17.
const SmallDivisor& Over(int d) {
    static const auto table = [] {
        std::array<SmallDivisor, 2 * kRgbMax + 1> t{};
        for (int i = 1; i <= 2 * kRgbMax; ++i) t[i] = SmallDivisor(static_cast<uint32_t>(i));
        return t;
    }();
    return table[d];
}

inline int Divide(int x, int d) {
    return static_cast<int>(Over(d)(static_cast<uint32_t>(x)));
}

// Both slopes are worked out and the hue's segment picked, without a jump per segment: hues of
// neighbouring pixels are too varied for those to be foreseen.
inline int HueToRgb(int n1, int n2, int hue) {
    hue += hue < 0 ? kHlsMax : 0;
    hue -= hue > kHlsMax ? kHlsMax : 0;
    const int rise = n1 + ((n2 - n1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    const int fall = n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    int v = hue < kHlsMax * 2 / 3 ? fall : n1;
    v = hue < kHlsMax / 2 ? n2 : v;
    return hue < kHlsMax / 6 ? rise : v;
}

int ToRgb(int component) {
    return Clamp255((component * kRgbMax + kHlsMax / 2) / kHlsMax);
}

// Both conversions are kept inside the pixel loops that use them: called, they cost more than
// they compute (the result struct goes back through memory).
[[gnu::always_inline]] inline Hls RgbToHls(Bgr colour) {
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
        out.s = Divide(spread * kHlsMax + (cMax + cMin) / 2, cMax + cMin);
    else
        out.s =
            Divide(spread * kHlsMax + (2 * kRgbMax - cMax - cMin) / 2, 2 * kRgbMax - cMax - cMin);
    const int rDelta = Divide((cMax - r) * (kHlsMax / 6) + spread / 2, spread);
    const int gDelta = Divide((cMax - g) * (kHlsMax / 6) + spread / 2, spread);
    const int bDelta = Divide((cMax - b) * (kHlsMax / 6) + spread / 2, spread);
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

[[gnu::always_inline]] inline Bgr HlsToRgb(Hls hls) {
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

// The vivid saturation and luminance for each value 0..240: low values are raised most, values
// of 10 or less stay.
struct VividScale {
    VividScale() {
        for (int v = 0; v <= kHlsMax; ++v) {
            s[v] = v > 10 ? std::min(v * ((255 - v) / 7 + 100) / 100, kHlsMax) : v;
            l[v] = v > 10 ? std::min(v * ((255 - v) / 28 + 100) / 100, kHlsMax) : v;
        }
    }
    int s[kHlsMax + 1], l[kHlsMax + 1];
};

}  // namespace

Hls ColorRGBToHLS(Bgr colour) {
    return RgbToHls(colour);
}

Bgr ColorHLSToRGB(Hls hls) {
    return HlsToRgb(hls);
}

void VivifyColours(const Raster& source, Raster& dest) {
    static const VividScale vivid;
    const int w = std::min(source.width(), dest.width());
    const int h = std::min(source.height(), dest.height());
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = source.scanLine(y);
        uint8_t* out = dest.scanLine(y);
        for (int x = 0; x < w; ++x, in += 3, out += 3) {
            Hls c = RgbToHls({in[0], in[1], in[2]});
            c.s = vivid.s[c.s];
            c.l = vivid.l[c.l];
            const Bgr v = HlsToRgb(c);
            out[0] = v.b;
            out[1] = v.g;
            out[2] = v.r;
        }
    }
}

}  // namespace ink
