/*
 * Bilinear scalers that step a fixed-point source position across each destination row and column
 * and blend the four surrounding source pixels for each of three channels. ResizeBitmap copies
 * when the sizes are equal and clamps its indices. ResizeBitmapQuick reads from a copy when source
 * and destination are the same raster.
 */
#include "resample.h"

#include <algorithm>
#include <cstdint>

#include "arithmetic.h"

namespace ink {

void ResizeBitmap(const Raster& source, Raster& dest) {
    if (source.width() == dest.width() && source.height() == dest.height()) {
        if (&source != &dest) dest.assign(source);
        return;
    }
    if (source.empty() || dest.empty()) return;
    const int sw = source.width(), sh = source.height();
    const int dw = dest.width(), dh = dest.height();
    // The step spans sw - 1 source columns over dw outputs. For example sw = 5 and dw = 3 give
    // 87381, so x = 2 reads from 174762: column 2, with fraction 43690 (about two thirds).
    const int stepX = MulDiv(sw - 1, 65536, dw);
    const int stepY = MulDiv(sh - 1, 65536, dh);

    int fy = 0;
    for (int y = 0; y < dh; ++y, fy += stepY) {
        // The clamp only matters for enlargements far beyond the raster limits.
        const int y0 = std::min(fy >> 16, sh - 1);
        const uint8_t* upper = source.scanLine(y0);
        const uint8_t* lower = source.scanLine(y0 < sh - 1 ? y0 + 1 : y0);
        const int wTop = 65536 - (fy & 65535);
        // The + 1 means the top and bottom weights sum to 65537, not 65536.
        const int wBottom = (fy & 65535) + 1;
        uint8_t* out = dest.scanLine(y);
        int fx = 0;
        for (int x = 0; x < dw; ++x, fx += stepX, out += 3) {
            // Huge enlargements round the step up far enough for x0 + 1 to pass the last
            // column: read column x0 there, as for a 1-pixel-wide source.
            const int x0 = std::min(fx >> 16, sw - 1);
            const int x1 = x0 + 1 < sw ? x0 + 1 : x0;
            const int fracX = fx & 65535;
            // a is the part of the top weight that goes to the right column; b, a, d and c
            // together sum to wTop + wBottom.
            const int a = MulDiv(fracX, wTop, 65536);
            const int b = wTop - a;
            const int c = MulDiv(fracX, wBottom, 65536);
            const int d = wBottom - c;
            const uint8_t* ul = upper + 3 * x0;
            const uint8_t* ur = upper + 3 * x1;
            const uint8_t* ll = lower + 3 * x0;
            const uint8_t* lr = lower + 3 * x1;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] =
                    static_cast<uint8_t>((b * ul[ch] + a * ur[ch] + d * ll[ch] + c * lr[ch]) >> 16);
        }
    }
}

void ResizeBitmapQuick(const Raster& source, Raster& dest) {
    if (source.empty() || dest.empty()) return;
    const int sw = source.width(), sh = source.height();
    const int dw = dest.width(), dh = dest.height();
    // The 64-bit shift keeps (sw - 1) << 15 from overflowing int for wide sources.
    const int stepX = static_cast<int>((static_cast<int64_t>(sw - 1) << 15) / dw);
    const int stepY = static_cast<int>((static_cast<int64_t>(sh - 1) << 15) / dh);

    const Raster* from = &source;
    Raster copy;
    // Without the copy, writing destination rows in place would overwrite source rows that later
    // rows still read.
    if (&source == &dest) {
        copy = source;
        from = &copy;
    }
    int fy = 0;
    for (int y = 0; y < dh; ++y, fy += stepY) {
        const int y0 = fy >> 15;
        const int wBottom = fy & 32767;
        const int wTop = 32768 - wBottom;
        const uint8_t* upper = from->scanLine(y0);
        const uint8_t* lower = from->scanLine(y0 + 1 < sh ? y0 + 1 : y0);
        uint8_t* out = dest.scanLine(y);
        int fx = 0;
        for (int x = 0; x < dw; ++x, fx += stepX, out += 3) {
            const int x0 = fx >> 15;
            const int x1 = x0 + 1 < sw ? x0 + 1 : x0;  // a 1-pixel-wide source has weight 0 there
            const int fracX = fx & 32767;
            // wUL + wUR = wTop and wLL + wLR = wBottom, so the four weights sum to 32768 and the
            // >> 15 result stays within 0..255.
            const int wUR = (fracX * wTop) >> 15;
            const int wUL = wTop - wUR;
            const int wLR = (wBottom * fracX) >> 15;
            const int wLL = wBottom - wLR;
            const uint8_t* ul = upper + 3 * x0;
            const uint8_t* ur = upper + 3 * x1;
            const uint8_t* ll = lower + 3 * x0;
            const uint8_t* lr = lower + 3 * x1;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = static_cast<uint8_t>(
                    (ul[ch] * wUL + ur[ch] * wUR + ll[ch] * wLL + lr[ch] * wLR) >> 15);
        }
    }
}

}  // namespace ink
