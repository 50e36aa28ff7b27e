#include "edge_styles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "arithmetic.h"
#include "effect_context.h"
#include "filters.h"
#include "finishing.h"
#include "parallel_rows.h"
#include "progress.h"

namespace ink {

namespace {

// (30 R + 59 G + 11 B) div 100 of one row.
void LuminanceRow(const uint8_t* row, int width, int* out) {
    for (int x = 0; x < width; ++x, row += 3)
        out[x] = (30 * row[2] + 59 * row[1] + 11 * row[0]) / 100;
}

// Darkens the two points (x -+ dx[k], y -+ dy[k]) of each step k = 0..n by base - k, stopping
// at the first step that would not darken. The last row and column are never touched.
void DrawStrokeSteps(Raster& dest, int x, int y, const int* dx, const int* dy, int n, int base) {
    const int maxX = dest.width() - 2, maxY = dest.height() - 2;
    for (int k = 0; k <= n; ++k) {
        const int v = base - k;
        if (v <= 0) return;
        const int px[2] = {x - dx[k], x + dx[k]}, py[2] = {y - dy[k], y + dy[k]};
        for (int i = 0; i < 2; ++i) {
            if (px[i] < 0 || px[i] > maxX || py[i] < 0 || py[i] > maxY) continue;
            uint8_t* p = dest.scanLine(py[i]) + 3 * px[i];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::max(0, p[c] - v));
        }
    }
}

// The same along the direction (cosA, sinA): step k lies at (Floor(cos * k), Floor(sin * k)).
void DrawStroke(Raster& dest, int x, int y, double cosA, double sinA, int n, int base,
                std::vector<int>& dx, std::vector<int>& dy) {
    const int steps = std::max(0, std::min(n, base - 1) + 1);  // the steps that darken
    if (static_cast<int>(dx.size()) < steps) dx.resize(steps), dy.resize(steps);
    for (int k = 0; k < steps; ++k) {
        dx[k] = static_cast<int>(std::floor(cosA * k));
        dy[k] = static_cast<int>(std::floor(sinA * k));
    }
    DrawStrokeSteps(dest, x, y, dx.data(), dy.data(), steps - 1, base);
}

// The hatching directions are whole radians 0..34 and its strokes at most 11 steps long
// ((382 >> 5)); their step offsets once.
struct ShadeSteps {
    static constexpr int kAngles = 40, kSteps = 12;
    ShadeSteps() {
        for (int a = 0; a < kAngles; ++a)
            for (int k = 0; k < kSteps; ++k) {
                dx[a][k] = static_cast<int>(std::floor(std::cos(a) * k));
                dy[a][k] = static_cast<int>(std::floor(std::sin(a) * k));
            }
    }
    int dx[kAngles][kSteps], dy[kAngles][kSteps];
};

// What a stroke pass draws besides its edge rule.
struct StrokePassOptions {
    bool shading = false;       // hatching on non-edge pixels (styles 1 and 2)
    int lighten = 0;            // slider 4 of the hatching
    bool reportAlways = false;  // progress also while previewing
    int passes = 1;             // the pass count of the progress reports
};

// The row loop shared by the edge-stroke drawer and styles 1 and 2: edge strokes of length
// ((m shr 2) * length) div 50 and darkness edgeBase(m) - k, hatching elsewhere. False when a
// cancel request stopped it.
template <typename EdgeBase>
bool StrokePass(EffectContext& ctx, const Raster& source, Raster& dest, int threshold, int length,
                EdgeBase edgeBase, const StrokePassOptions& opt) {
    EffectHost& host = ctx.host;
    const int W = source.width(), H = source.height();
    if (W < 3 || H < 3) return true;
    static const ShadeSteps shade;
    std::vector<int> dx, dy;

    std::vector<int> lum(3 * static_cast<size_t>(W));
    int* rows[3] = {lum.data(), lum.data() + W, lum.data() + 2 * W};
    LuminanceRow(source.scanLine(0), W, rows[0]);
    LuminanceRow(source.scanLine(1), W, rows[1]);
    for (int y = 1; y <= H - 2; ++y) {
        LuminanceRow(source.scanLine(y + 1), W, rows[2]);
        const int *up = rows[0], *mid = rows[1], *down = rows[2];
        for (int x = 1; x <= W - 2; ++x) {
            const int a = up[x - 1], b = up[x], c = up[x + 1];
            const int d = mid[x - 1], f = mid[x + 1];
            const int g = down[x - 1], h = down[x], i = down[x + 1];
            const int gx = std::clamp(((a + 2 * d + g) - (c + 2 * f + i)) / 4, -255, 255);
            const int gy = std::clamp(((a + 2 * b + c) - (g + 2 * h + i)) / 4, -255, 255);
            const int m = (std::abs(gx) + std::abs(gy)) >> 1;
            if (m >= threshold && std::abs(std::abs(gx) - std::abs(gy)) > 1) {
                const double angle = ctx.tables.direction(gx, gy);
                DrawStroke(dest, x, y, std::cos(angle), std::sin(angle), ((m >> 2) * length) / 50,
                           edgeBase(m), dx, dy);
            } else if (opt.shading) {
                const int e = mid[x];
                const int q = std::max(0, 382 - opt.lighten - 2 * e);
                const int angle = ctx.random.Random(3) + e / 8;
                if ((q >> 5) < ShadeSteps::kSteps)
                    DrawStrokeSteps(dest, x, y, shade.dx[angle], shade.dy[angle], q >> 5, q / 12);
                else  // only with a lightening below 0
                    DrawStroke(dest, x, y, std::cos(angle), std::sin(angle), q >> 5, q / 12, dx,
                               dy);
            }
        }
        std::rotate(rows, rows + 1, rows + 3);

        if (opt.reportAlways || !ctx.preview())
            ReportProgress(host, y * 100 / H, 99, 1, opt.passes);
        if (y % 20 == 0 && !ctx.preview()) {
            host.processMessages();
            host.showDrawingInProgress(dest);
            if (host.cancelRequested()) return false;
        }
    }
    return true;
}

void StartWhite(EffectContext& ctx, const Raster& source, Raster& dest) {
    dest = Raster(source.width(), source.height());
    ctx.host.centreImages();
}

// Strokes over the photo: screen with the source for light areas, multiply for the colour,
// mixed by the colour intensity s. The one-pixel border keeps the plain strokes.
void TintStrokes(const Raster& source, Raster& dest, int s) {
    const int W = source.width(), H = source.height();
    ParallelRows(1, H - 1, W, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uint8_t* src = source.scanLine(y);
            uint8_t* out = dest.scanLine(y);
            for (int i = 3; i < 3 * (W - 1); ++i) {
                const int S = src[i], D = out[i];
                const int screen = 255 - ((255 - S) * (255 - D)) / 256;
                const int multiply = (D * S) >> 8;
                out[i] = Clamp255((multiply * s + (255 - s) * screen) / 256);
            }
        }
    });
}

}  // namespace

void DrawEdgeStrokes(EffectContext& ctx, const Raster& source, Raster& dest, int threshold,
                     int weight, int length) {
    StartWhite(ctx, source, dest);
    const int lighten = (150 - weight) / 4;
    auto base = [&](int m) { return ((m >> 1) * length) / 50 - lighten; };
    StrokePassOptions opt;
    opt.passes = 2;
    if (!StrokePass(ctx, source, dest, threshold, length, base, opt)) return;
    ApplySoftenAndTexture(ctx, dest, dest);
}

void DrawSobelSketch(EffectContext& ctx, const Raster& source, Raster& dest) {
    StartWhite(ctx, source, dest);
    const int s2 = ctx.slider(2), s3 = ctx.slider(3);
    const int lighten = (150 - s2) / 4;
    auto base = [&](int m) { return (s3 * m) / 100 - lighten; };
    StrokePassOptions opt;
    opt.shading = true;
    opt.lighten = ctx.slider(4);
    opt.reportAlways = true;
    if (!StrokePass(ctx, source, dest, ctx.slider(1), s3, base, opt)) return;
    ApplySoftenAndTexture(ctx, dest, dest);
}

void DrawColourSobelSketch(EffectContext& ctx, const Raster& source, Raster& dest) {
    StartWhite(ctx, source, dest);
    const int s2 = ctx.slider(2), s3 = ctx.slider(3);
    const int lighten = (130 - s2) / 4;
    auto base = [&](int m) { return ((m >> 1) * s3) / 50 - lighten; };
    StrokePassOptions opt;
    opt.shading = true;
    opt.lighten = ctx.slider(4);
    if (!StrokePass(ctx, source, dest, ctx.slider(1), s3, base, opt)) return;
    TintStrokes(source, dest, ctx.slider(5));
    AdjustSaturation(ctx.host, dest, 25);
    ApplySoftenAndTexture(ctx, dest, dest);
}

}  // namespace ink
