/*
 * Builds a luminance map of the source, then, for each interior pixel whose 3 x 3 gradient is
 * strong enough, darkens a short line of pixels centred on it along the direction the context's
 * tables give for that gradient. Strokes overlap freely, each subtracting from what earlier ones
 * left, clamped at zero. Progress goes out per row when not previewing, and every 20 rows messages
 * are processed and a cancel request ends the drawing before the finishing options.
 */
#include "edge_strokes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "effect_context.h"
#include "filters.h"
#include "finishing.h"
#include "progress.h"

namespace ink {

namespace {

void Darken(Raster& dest, int x, int y, int v) {
    // The upper bounds also reject the last row and column, so strokes never touch them.
    if (x < 0 || y < 0 || x > dest.width() - 2 || y > dest.height() - 2) return;
    uint8_t* p = dest.scanLine(y) + 3 * x;
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::max(0, p[c] - v));
}

}  // namespace

void DrawEdgeStrokes(EffectContext& ctx, const Raster& source, Raster& dest, int threshold,
                     int weight, int length) {
    EffectHost& host = ctx.host;
    const int W = source.width(), H = source.height();
    dest = Raster(W, H);
    host.centreImages();
    std::vector<int> lum(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y) {
        const uint8_t* p = source.scanLine(y);
        for (int x = 0; x < W; ++x, p += 3)
            lum[size_t(y) * W + x] = (30 * p[2] + 59 * p[1] + 11 * p[0]) / 100;
    }
    const bool hidden = !ctx.preview();
    for (int y = 1; y + 1 < H; ++y) {
        const int* up = &lum[size_t(y - 1) * W];
        const int* mid = &lum[size_t(y) * W];
        const int* down = &lum[size_t(y + 1) * W];
        for (int x = 1; x + 1 < W; ++x) {
            const int a = up[x - 1], b = up[x], c = up[x + 1];
            const int d = mid[x - 1], f = mid[x + 1];
            const int g = down[x - 1], h = down[x], i = down[x + 1];
            const int gx = std::clamp(((a + 2 * d + g) - (c + 2 * f + i)) / 4, -255, 255);
            const int gy = std::clamp(((a + 2 * b + c) - (g + 2 * h + i)) / 4, -255, 255);
            const int m = (std::abs(gx) + std::abs(gy)) >> 1;
            // Gradients whose horizontal and vertical parts are within 1 of each other draw
            // nothing.
            if (m < threshold || std::abs(std::abs(gx) - std::abs(gy)) <= 1) continue;
            const double angle = ctx.tables.direction(gx, gy);
            const int n = ((m >> 2) * length) / 50;
            const double ca = std::cos(angle), sa = std::sin(angle);
            for (int k = 0; k <= n; ++k) {
                // With m = 100, length = 50 and weight = 150, n = 25 and v runs from 50 down to
                // 25, so the stroke fades towards its ends.
                const int v = ((m >> 1) * length) / 50 - k - (150 - weight) / 4;
                if (v <= 0) break;
                const int dx = static_cast<int>(std::floor(ca * k));
                const int dy = static_cast<int>(std::floor(sa * k));
                Darken(dest, x - dx, y - dy, v);
                Darken(dest, x + dx, y + dy, v);
            }
        }
        if (hidden) ReportProgress(host, y * 100 / H, 99, 1, 2);
        if (y % 20 == 0 && hidden) {
            host.processMessages();
            if (host.cancelRequested()) return;
        }
    }
    if (ctx.params.finishing.softenEdges) SoftenImage(dest);
    if (ctx.params.finishing.texture) {
        const Raster& tex = ctx.paperTexture;
        OverlayTexture(dest, tex,
                       CommonTextureStrength(ctx.params.finishing.textureStrengthOrZero()),
                       tex.width() - 1, tex.height() - 1);
    }
}

}  // namespace ink
