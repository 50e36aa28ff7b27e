#include "photo_styles.h"

#include <algorithm>
#include <cstdlib>

#include "arithmetic.h"
#include "effect_context.h"
#include "filters.h"
#include "progress.h"

namespace ink {

namespace {

// --- style 12 ---

// Sum over the three channels of the differences to the right and to the lower neighbour.
inline int EdgeSum(const uint8_t* p, const uint8_t* right, const uint8_t* below) {
    int e = 0;
    for (int c = 0; c < 3; ++c) e += std::abs(p[c] - right[c]) + std::abs(p[c] - below[c]);
    return e;
}

inline void Shift(const uint8_t* s, uint8_t* d, int shift) {
    for (int c = 0; c < 3; ++c) d[c] = Clamp255(s[c] + shift);
}

}  // namespace

void VivifyPhoto(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    const bool showOnPanel = host.busy() && !host.retouchBrushMode();
    if (showOnPanel) host.clearDrawingPanel();
    const int w = source.width(), h = source.height();
    dest = Raster(w, h);
    ReportProgress(host, 0, w, 1, 1);
    const int s1 = ctx.slider(1), s2 = ctx.slider(2), s3 = ctx.slider(3), s4 = ctx.slider(4);
    if (ctx.slider(5) >= 2) IncreaseContrast(ctx, source, ctx.slider(5) / 2);
    const int shift = s4 - 127;
    // The divisor is 1 at edge intensity 255; the store keeps the slider below 256.
    const int divisor = std::max(256 - s2, 1);
    for (int x = 0; x < w - 1; ++x) {
        for (int y = 0; y < h - 1; ++y) {
            const uint8_t* p = source.scanLine(y) + 3 * x;
            uint8_t* d = dest.scanLine(y) + 3 * x;
            const int e = EdgeSum(p, p + 3, source.scanLine(y + 1) + 3 * x) / 4;
            const int grey = (p[0] + p[1] + p[2]) / 3;
            const int edge = (e * (256 - grey)) / divisor;
            if (edge < s1) {
                Shift(p, d, shift);
            } else {
                const int keep = std::max(0, 255 - edge);
                for (int c = 0; c < 3; ++c) d[c] = std::min(255, (keep * p[c]) / 255);
            }
        }
        if (x % 20 == 0) ReportProgress(host, x, w, 1, 1);
    }
    for (int y = 0; y < h && w > 0; ++y)
        Shift(source.scanLine(y) + 3 * (w - 1), dest.scanLine(y) + 3 * (w - 1), shift);
    for (int x = 0; x < w && h > 0; ++x)
        Shift(source.scanLine(h - 1) + 3 * x, dest.scanLine(h - 1) + 3 * x, shift);
    AdjustSaturation(host, dest, (s3 - 50) * 2);
    if (s3 >= 51) VivifyColours(dest, dest);
    ReportProgress(host, 100, 100, 1, 1);
    if (host.busy() && !host.retouchBrushMode()) host.showDrawingInProgress(dest);
    host.setWaitCursor(false);
    host.setBusy(false);
}

void MergeWithDrawing(EffectContext& ctx, const Raster& source, Raster& drawing) {
    if (source.width() != drawing.width() || source.height() != drawing.height()) return;
    EffectHost& host = ctx.host;
    ReportProgress(host, 0, 100, 1, 1);
    const int s1 = ctx.slider(1), s2 = ctx.slider(2);
    // Slider 3 is 0..100; a file could carry more, and the divisor must stay 55..455.
    const int divisor = 455 - 4 * std::clamp(ctx.slider(3), 0, 100);
    Raster merged(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        const uint8_t* s = source.scanLine(y);
        const uint8_t* t = drawing.scanLine(y);
        uint8_t* d = merged.scanLine(y);
        for (int i = 0; i < 3 * source.width(); ++i) {
            const int fade = (s[i] * (255 - s1)) / 255 + (t[i] * s1) / 255;
            const int product = std::min(255, (t[i] * s[i]) / divisor);
            d[i] = static_cast<uint8_t>((fade * (255 - s2)) / 255 + (product * s2) / 255);
        }
    }
    ReportProgress(host, 100, 100, 1, 1);
    drawing = std::move(merged);
    host.setWaitCursor(false);
    host.setBusy(false);
}

}  // namespace ink
