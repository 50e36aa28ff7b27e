#include "mosaic.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "canvas.h"
#include "effect_context.h"
#include "filters.h"
#include "progress.h"

namespace ink {

namespace {

enum class Shape { Square, Circle };

struct Colour3 {
    int r = 0, g = 0, b = 0;
};

// What the window of half-size j div 2 around (x, y) says about a try: the source and canvas
// means and their mean difference. Empty (count 0) when the window holds no sampled pixel; the
// first row and column are never sampled.
struct WindowStats {
    int x0, x1, y0, y1;
    int count = 0;
    Colour3 sourceMean;
    Colour3 canvasMean;
    int mismatch = 0;
};

WindowStats Measure(const Raster& source, const Raster& dest, int x, int y, int j) {
    const int half = j / 2;
    WindowStats s{std::max(x - half, 1), std::min(x + half, source.width() - 1),
                  std::max(y - half, 1), std::min(y + half, source.height() - 1)};
    if (s.x0 > s.x1 || s.y0 > s.y1) return s;
    s.count = (s.x1 - s.x0 + 1) * (s.y1 - s.y0 + 1);
    int64_t sr = 0, sg = 0, sb = 0, dr = 0, dg = 0, db = 0, mismatch = 0;
    for (int Y = s.y0; Y <= s.y1; ++Y) {
        const uint8_t* p = source.scanLine(Y) + 3 * s.x0;
        const uint8_t* q = dest.scanLine(Y) + 3 * s.x0;
        for (int X = s.x0; X <= s.x1; ++X, p += 3, q += 3) {
            sb += p[0], sg += p[1], sr += p[2];
            db += q[0], dg += q[1], dr += q[2];
            mismatch += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
        }
    }
    const int n = s.count;
    s.sourceMean = {static_cast<int>(sr / n), static_cast<int>(sg / n), static_cast<int>(sb / n)};
    s.canvasMean = {static_cast<int>(dr / n), static_cast<int>(dg / n), static_cast<int>(db / n)};
    s.mismatch = static_cast<int>(mismatch / n);
    return s;
}

// The local detail: the mean deviation from the source mean, plus 15.
int Detail(const Raster& source, const WindowStats& s) {
    const Colour3& m = s.sourceMean;
    int64_t deviation = 0;
    for (int Y = s.y0; Y <= s.y1; ++Y) {
        const uint8_t* p = source.scanLine(Y) + 3 * s.x0;
        for (int X = s.x0; X <= s.x1; ++X, p += 3)
            deviation += std::abs(p[2] - m.r) + std::abs(p[1] - m.g) + std::abs(p[0] - m.b);
    }
    return static_cast<int>(deviation / s.count) + 15;
}

// A shape covers painted canvas only where it differs from the source by more than the detail
// plus the tolerance; the detail is at least 15, so a small mismatch needs no detail at all.
bool WorthDrawing(const Raster& source, const WindowStats& s, int tolerance) {
    if (s.count == 0) return false;
    const Colour3& c = s.canvasMean;
    if (c.r > 250 && c.g > 250 && c.b > 250) return true;  // still blank
    if (tolerance + 15 >= s.mismatch) return false;
    return tolerance + Detail(source, s) < s.mismatch;
}

// Tries per size: the count grows with the area a shape of this size covers, spread over the
// sizes; the preview triples small counts so that it looks like the full conversion.
int TriesFor(int64_t area, int j, int sizes, int density, bool busy) {
    const int64_t q = (area / (static_cast<int64_t>(j) * j)) / sizes;
    int64_t n = ((q * density) / 255) * 300 + 1;
    if (!busy && n < 5000) n *= 3;
    return static_cast<int>(std::min<int64_t>(n, 100000));
}

void PaintMosaic(EffectContext& ctx, const Raster& source, Raster& dest, Shape shape) {
    EffectHost& host = ctx.host;
    if (host.busy() && !host.retouchBrushMode()) {
        host.showDrawingInProgress(source);
        host.centreImages();
    }
    dest = Raster(source.width(), source.height());
    const int w = dest.width(), h = dest.height();
    ReportProgress(host, 0, 50, 1, 1);

    if (ctx.slider(5) < ctx.slider(4)) ctx.params.setSlider(4, ctx.slider(5));
    const int jmin = ctx.slider(4) / 5 + 2, jmax = ctx.slider(5) / 5 + 3;
    const int tolerance = ctx.slider(1), density = ctx.slider(2);
    Canvas canvas(dest);
    for (int j = jmax; j >= jmin; --j) {
        ReportProgress(host, jmax - j, jmax - jmin, 1, 1);
        const int n =
            TriesFor(static_cast<int64_t>(w) * h, j, jmax - jmin + 1, density, host.busy());
        for (int t = 0; t <= n; ++t) {
            if (host.cancelRequested()) {
                host.showDrawingInProgress(dest);
                return;
            }
            const int x = ctx.random.Random(w - 1);
            const int y = ctx.random.Random(h - 1);
            if (host.busy()) host.processMessages();
            const WindowStats s = Measure(source, dest, x, y, j);
            if (!WorthDrawing(source, s, tolerance)) continue;
            const Colour3& m = s.sourceMean;
            canvas.penColor = {static_cast<uint8_t>(std::max(0, m.b - 10)),
                               static_cast<uint8_t>(std::max(0, m.g - 10)),
                               static_cast<uint8_t>(std::max(0, m.r - 10))};
            canvas.brushColor = {static_cast<uint8_t>(m.b), static_cast<uint8_t>(m.g),
                                 static_cast<uint8_t>(m.r)};
            const Rect box{x - j, y - j, x + j, y + j};
            if (shape == Shape::Square)
                canvas.FillRect(box);
            else
                canvas.Ellipse(box);
        }
        if (host.busy() && !host.retouchBrushMode()) host.showDrawingInProgress(dest);
    }
    AdjustSaturation(host, dest, (ctx.slider(3) - 50) * 2);
    ReportProgress(host, 100, 100, 1, 1);
    if (host.busy() && !host.retouchBrushMode()) host.showDrawingInProgress(dest);
    host.setWaitCursor(false);
    host.setBusy(false);
}

}  // namespace

void PaintSquares(EffectContext& ctx, const Raster& source, Raster& dest) {
    PaintMosaic(ctx, source, dest, Shape::Square);
}

void PaintCircles(EffectContext& ctx, const Raster& source, Raster& dest) {
    PaintMosaic(ctx, source, dest, Shape::Circle);
}

}  // namespace ink
