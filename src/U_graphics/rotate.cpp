#include "rotate.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "arithmetic.h"
#include "effect_host.h"
#include "progress.h"

namespace ink {

void Rotate90(Raster& raster, int angle) {
    const Raster old = raster;
    const int oldW = old.width(), oldH = old.height();
    Raster turned(oldH, oldW);
    for (int y = 0; y < oldH; ++y) {
        const uint8_t* in = old.scanLine(y);
        for (int x = 0; x < oldW; ++x, in += 3) {
            // Clockwise: old (x, y) lands on (oldH - 1 - y, x); otherwise on (y, oldW - 1 - x).
            const int nx = angle == 90 ? oldH - 1 - y : y;
            const int ny = angle == 90 ? x : oldW - 1 - x;
            uint8_t* out = turned.scanLine(ny) + 3 * nx;
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    raster = std::move(turned);
}

namespace {

// Round (half to even) of a value well inside the int range: the SSE2 conversion rounds by the
// current mode, nearest-even, which is what Round does, without a library call per sample.
inline int RoundSample(double v) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return Round(v);
#endif
}

// Sine and cosine of -angle degrees, computed with extended precision and kept as doubles, so
// that for example sin 30 degrees is exactly -0.5 and odd sizes come out right.
struct Turn {
    double s, c;
};

Turn TurnFor(int angle) {
    const long double theta =
        -static_cast<long double>(angle) * std::numbers::pi_v<long double> / 180.0L;
    return {static_cast<double>(std::sin(theta)), static_cast<double>(std::cos(theta))};
}

RotatedSize SizeFor(int w, int h, const Turn& t) {
    return {std::abs(Round(h * t.s)) + std::abs(Round(w * t.c)) - 2,
            std::abs(Round(w * t.s)) + std::abs(Round(h * t.c)) - 2};
}

void Rotate(EffectHost& host, const Raster& sourceIn, Raster& dest, int angle, bool withProgress) {
    const Raster aliasCopy = &sourceIn == &dest ? sourceIn : Raster();
    const Raster& source = &sourceIn == &dest ? aliasCopy : sourceIn;
    const int w = source.width(), h = source.height();
    const Turn t = TurnFor(angle);
    const RotatedSize size = SizeFor(w, h, t);
    dest.setSize(size.width, size.height);  // a size <= 0 leaves an empty raster
    if (dest.empty()) return;
    const int dw = size.width, dh = size.height;
    const int offX = (dw - w) / 2 + w / 2;
    const int offY = (dh - h) / 2 + h / 2;
    const int pass = angle > 0 ? 1 : 3;

    for (int r = dh - 1; r >= 0; --r) {
        if (!host.parametersWindowVisible() && r % 10 == 0) host.processMessages();
        if (host.cancelRequested()) return;
        if (withProgress) ReportProgress(host, dh - 1 - r, dh - 1, pass, 3);
        const int a = 2 * (r - offY) + 1;
        const double sa = t.s * a, ca = t.c * a;
        uint8_t* out = dest.scanLine(r) + 3 * (dw - 1);
        for (int q = dw - 1; q >= 0; --q, out -= 3) {
            const int e = 2 * (q - offX) + 1;
            const int g = RoundSample(t.c * e - sa);
            const int k = RoundSample(t.s * e + ca);
            const int sx = w / 2 + (g - 1) / 2;
            const int sy = h / 2 + (k - 1) / 2;
            if (sx >= 0 && sx <= w - 1 && sy >= 0 && sy <= h - 1) {
                const uint8_t* in = source.scanLine(sy) + 3 * sx;
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            } else {
                out[0] = out[1] = out[2] = 255;
            }
        }
    }
}

}  // namespace

RotatedSize RotatedBitmapSize(int width, int height, int angle) {
    return SizeFor(width, height, TurnFor(angle));
}

void RotateBitmap(EffectHost& host, const Raster& source, Raster& dest, int angle) {
    Rotate(host, source, dest, angle, false);
}

void RotateBitmapWithProgress(EffectHost& host, const Raster& source, Raster& dest, int angle) {
    Rotate(host, source, dest, angle, true);
}

}  // namespace ink
