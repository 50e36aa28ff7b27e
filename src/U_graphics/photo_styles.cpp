#include "photo_styles.h"

#include <algorithm>
#include <cstdlib>

#include "arithmetic.h"
#include "effect_context.h"
#include "filters.h"
#include "progress.h"
#include "small_divisor.h"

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

struct VividEdges {
    int threshold, shift;
    SmallDivisor divisor;  // 256 - edge intensity; at most 1 at intensity 255
};

// The main pass over columns first .. last - 1 (the last column and row are not in it): each
// pixel depends on the source alone.
void VivifyColumns(const Raster& source, Raster& dest, int first, int last, const VividEdges& k) {
    for (int y = 0; y < source.height() - 1; ++y) {
        const uint8_t* row = source.scanLine(y);
        const uint8_t* below = source.scanLine(y + 1);
        uint8_t* out = dest.scanLine(y);
        for (int x = first; x < last; ++x) {
            const uint8_t* p = row + 3 * x;
            uint8_t* d = out + 3 * x;
            const int e = EdgeSum(p, p + 3, below + 3 * x) / 4;
            const int grey = (p[0] + p[1] + p[2]) / 3;
            const int edge = static_cast<int>(k.divisor(static_cast<uint32_t>(e * (256 - grey))));
            if (edge < k.threshold) {
                Shift(p, d, k.shift);
            } else {
                const int keep = std::max(0, 255 - edge);
                for (int c = 0; c < 3; ++c) d[c] = std::min(255, (keep * p[c]) / 255);
            }
        }
    }
}

}  // namespace

void VivifyPhoto(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    const bool showOnPanel = host.busy() && !host.retouchBrushMode();
    if (showOnPanel) host.clearDrawingPanel();
    const int w = source.width(), h = source.height();
    dest.reset(w, h);
    ReportProgress(host, 0, w, 1, 1);
    const int s1 = ctx.slider(1), s2 = ctx.slider(2), s3 = ctx.slider(3), s4 = ctx.slider(4);
    if (ctx.slider(5) >= 2) IncreaseContrast(ctx, source, ctx.slider(5) / 2);
    const VividEdges k{s1, s4 - 127, SmallDivisor(static_cast<uint32_t>(std::max(256 - s2, 1)))};
    // Column by column, reporting every 20 columns: computed a band at a time, row by row, with
    // the band's reports after it.
    constexpr int kBand = 16 * 20;
    for (int first = 0; first < w - 1; first += kBand) {
        const int last = std::min(w - 1, first + kBand);
        VivifyColumns(source, dest, first, last, k);
        for (int x = first; x < last; ++x)
            if (x % 20 == 0) ReportProgress(host, x, w, 1, 1);
    }
    const int shift = k.shift;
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
    const SmallDivisor divisor(static_cast<uint32_t>(455 - 4 * std::clamp(ctx.slider(3), 0, 100)));
    // The slider arithmetic for every channel value; every result is a single channel value, so
    // the drawing can take it in place.
    uint8_t fromSource[256], fromDrawing[256], fade[256], product[256];
    for (int v = 0; v < 256; ++v) {
        fromSource[v] = static_cast<uint8_t>((v * (255 - s1)) / 255);
        fromDrawing[v] = static_cast<uint8_t>((v * s1) / 255);
        fade[v] = static_cast<uint8_t>((v * (255 - s2)) / 255);
        product[v] = static_cast<uint8_t>((v * s2) / 255);
    }
    for (int y = 0; y < source.height(); ++y) {
        const uint8_t* s = source.scanLine(y);
        uint8_t* t = drawing.scanLine(y);
        for (int i = 0; i < 3 * source.width(); ++i) {
            const int crossFade = fromSource[s[i]] + fromDrawing[t[i]];
            const int multiplied = std::min(255u, divisor(static_cast<uint32_t>(t[i] * s[i])));
            t[i] = static_cast<uint8_t>(fade[crossFade] + product[multiplied]);
        }
    }
    ReportProgress(host, 100, 100, 1, 1);
    host.setWaitCursor(false);
    host.setBusy(false);
}

}  // namespace ink
