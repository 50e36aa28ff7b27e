#include "mosaic.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "byte_sums.h"
#include "canvas.h"
#include "canvas_blocks.h"
#include "effect_context.h"
#include "filters.h"
#include "lcg.h"
#include "progress.h"

namespace ink {

namespace {

enum class Shape { Square, Circle };

struct Colour3 {
    int r = 0, g = 0, b = 0;
};

// The window of half-size j div 2 around (x, y), cut to the sampled pixels: the first row and
// column are never sampled.
struct Window {
    int x0, x1, y0, y1;
    bool empty() const { return x0 > x1 || y0 > y1; }
    int64_t count() const { return static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1); }
    int pixelsPerRow() const { return x1 - x0 + 1; }
    int rows() const { return y1 - y0 + 1; }
};

Window WindowAround(const Raster& r, int x, int y, int j) {
    const int half = j / 2;
    return {std::max(x - half, 1), std::min(x + half, r.width() - 1), std::max(y - half, 1),
            std::min(y + half, r.height() - 1)};
}

// Per-channel means of a raster over the window.
Colour3 Means(const Raster& r, const Window& win) {
    uint64_t sums[3] = {0, 0, 0};  // blue, green, red
    AddWindowChannelSums(r.scanLine(win.y0) + 3 * win.x0, r.stride(), win.pixelsPerRow(),
                         win.rows(), sums);
    const auto n = static_cast<uint64_t>(win.count());
    return {static_cast<int>(sums[2] / n), static_cast<int>(sums[1] / n),
            static_cast<int>(sums[0] / n)};
}

// The source-to-canvas difference and the canvas total over the window, all channels together.
ByteSums CanvasSums(const Raster& source, const Raster& dest, const Window& win) {
    ByteSums sums;
    AddWindowByteSums(source.scanLine(win.y0) + 3 * win.x0, dest.scanLine(win.y0) + 3 * win.x0,
                      source.stride(), win.pixelsPerRow(), win.rows(), sums);
    return sums;
}

// Every channel's canvas mean above 250. That needs a total of at least 3 * 251 per pixel, which
// painted canvas seldom reaches, so the channels are summed apart only then.
bool StillBlank(const Raster& dest, const Window& win, uint64_t canvasTotal) {
    if (canvasTotal < static_cast<uint64_t>(3 * 251 * win.count())) return false;
    const Colour3 c = Means(dest, win);
    return c.r > 250 && c.g > 250 && c.b > 250;
}

// The local detail: the mean deviation from the source mean m, plus 15.
int Detail(const Raster& source, const Window& win, const Colour3& m) {
    const uint8_t colour[3] = {static_cast<uint8_t>(m.b), static_cast<uint8_t>(m.g),
                               static_cast<uint8_t>(m.r)};
    const uint64_t deviation =
        WindowDistanceTo(source.scanLine(win.y0) + 3 * win.x0, source.stride(), win.pixelsPerRow(),
                         win.rows(), colour);
    return static_cast<int>(deviation / static_cast<uint64_t>(win.count())) + 15;
}

// The block sums prove most windows neither blank nor far enough off to need their detail.
bool SurelyNot(const CanvasBlocks& blocks, const Window& win, int tolerance) {
    const int64_t n = win.count();
    const CanvasBlocks::Bounds b = blocks.bounds(win.x0, win.y0, win.x1, win.y1);
    return b.maxDiff < static_cast<uint64_t>((tolerance + 16) * n) &&
           b.minDeficit > static_cast<uint64_t>(12 * n);
}

// A shape goes where the canvas is still blank, or where it differs from the source by more than
// the detail plus the tolerance; the detail is at least 15, so a small mismatch needs no detail
// at all. `mean`, the source mean the shape is painted in, is set when the answer is yes.
bool WorthDrawing(const Raster& source, const Raster& dest, const CanvasBlocks& blocks,
                  const Window& win, int tolerance, Colour3& mean) {
    if (win.empty()) return false;
    if (SurelyNot(blocks, win, tolerance)) return false;
    const ByteSums sums = CanvasSums(source, dest, win);
    if (StillBlank(dest, win, sums.b)) {
        mean = Means(source, win);
        return true;
    }
    const int mismatch = static_cast<int>(sums.absDiff / static_cast<uint64_t>(win.count()));
    if (tolerance + 15 >= mismatch) return false;
    mean = Means(source, win);
    return tolerance + Detail(source, win, mean) < mismatch;
}

// Hints that the source and canvas rows under a window will soon be read: the tries land at
// random, so each window row is otherwise a cache miss on both rasters.
void PrefetchWindow(const Raster& source, const Raster& dest, const Window& win) {
#if defined(__SSE2__)
    if (win.empty()) return;
    const size_t first = 3 * static_cast<size_t>(win.x0),
                 last = 3 * static_cast<size_t>(win.x1) + 2;
    for (int y = win.y0; y <= win.y1; ++y)
        for (const Raster* r : {&source, &dest}) {
            const char* row = reinterpret_cast<const char*>(r->scanLine(y));
            for (size_t i = first; i < last + 64; i += 64)
                _mm_prefetch(row + std::min(i, last), _MM_HINT_T0);
        }
#endif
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
    dest.reset(source.width(), source.height());
    const int w = dest.width(), h = dest.height();
    ReportProgress(host, 0, 50, 1, 1);

    if (ctx.slider(5) < ctx.slider(4)) ctx.params.setSlider(4, ctx.slider(5));
    const int jmin = ctx.slider(4) / 5 + 2, jmax = ctx.slider(5) / 5 + 3;
    const int tolerance = ctx.slider(1), density = ctx.slider(2);
    Canvas canvas(dest);
    CanvasBlocks blocks(source, dest);
    for (int j = jmax; j >= jmin; --j) {
        ReportProgress(host, jmax - j, jmax - jmin, 1, 1);
        const int n =
            TriesFor(static_cast<int64_t>(w) * h, j, jmax - jmin + 1, density, host.busy());
        // A copy of the generator, kAhead tries ahead, tells where the coming windows lie.
        constexpr int kAhead = 4;
        Lcg ahead = ctx.random;
        const auto lookAhead = [&] {
            const int ax = ahead.Random(w - 1);
            const int ay = ahead.Random(h - 1);
            const Window win = WindowAround(dest, ax, ay, j);
            if (win.empty()) return;
            blocks.prefetch(win.x0, win.y0, win.x1, win.y1);
            PrefetchWindow(source, dest, win);
        };
        for (int t = 0; t < kAhead && t <= n; ++t) lookAhead();
        for (int t = 0; t <= n; ++t) {
            if (t + kAhead <= n) lookAhead();
            if (host.cancelRequested()) {
                host.showDrawingInProgress(dest);
                return;
            }
            const int x = ctx.random.Random(w - 1);
            const int y = ctx.random.Random(h - 1);
            if (host.busy()) host.processMessages();
            Colour3 m;
            if (!WorthDrawing(source, dest, blocks, WindowAround(dest, x, y, j), tolerance, m))
                continue;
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
            blocks.refresh(box);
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
