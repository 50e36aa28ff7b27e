// The brush-stamp painter and the two painting styles built on it.

#include "brush_painting.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "arithmetic.h"
#include "canvas.h"
#include "edge_styles.h"
#include "effect_context.h"
#include "filters.h"
#include "pixel_memory.h"
#include "progress.h"
#include "resample.h"
#include "rotate.h"
#include "stroke_walk.h"
#include "texture_tables.h"
#include "tiles.h"

namespace ink {

namespace {

// Cost meaning no stroke. It is TMatch's default Cost, cellPass writes it into each grid entry it
// takes, and only entries below it become candidates.
constexpr int32_t kNoStroke = 99999999;
// Pen colour of the progress lines drawn across preview rows 198 and 199 by the style 20 painter
// and the walk.
constexpr Bgr kProgressLineColour{255, 190, 128};

// One pixel of a turned brush where it carries ink (red below 245).
struct InkPixel {
    int i, j;      // column and row in the brush
    int red;       // the brush's red value there
    // Computed from the stride TurnBrushes gets, so adding it to a centre pointer reaches this ink
    // pixel with no row arithmetic; it holds only for pictures with that stride.
    ptrdiff_t at;  // byte offset from the brush centre's pixel in a picture's memory
};

// A turned copy of the brush cropped to size x size, with its ink pixels listed row by row, so
// that fitting and drawing skip the blank ones.
struct TurnedBrush {
    Raster picture;
    std::vector<InkPixel> ink;
};

// Lets the host handle its messages; the passes call it every few rows or once per row of cells.
void Pump(EffectHost& host) {
    host.processMessages();
}

// T: grey (mean absolute difference from the 8-neighbour mean) for interior pixels, 0 elsewhere.
using ContrastMap = std::vector<uint8_t, PixelAllocator<uint8_t>>;

// Works per channel: the eight neighbours' sum shifted right by 3 is their floored mean, and the
// three channels' absolute differences from it are added and divided by 3. Example: neighbours at
// 100 and the pixel at 130 in every channel give d = 90 and a value of 30. Border pixels, and
// whole pictures under 3 wide or high, stay 0.
ContrastMap LocalContrastMap(const Raster& source) {
    const int W = source.width(), H = source.height();
    ContrastMap T(static_cast<size_t>(W) * H, 0);
    for (int y = 1; y + 1 < H; ++y) {
        const uint8_t* up = source.scanLine(y - 1);
        const uint8_t* mid = source.scanLine(y);
        const uint8_t* down = source.scanLine(y + 1);
        for (int x = 1; x + 1 < W; ++x) {
            int d = 0;
            for (int c = 0; c < 3; ++c) {
                const int o = 3 * x + c;
                const int m = (up[o - 3] + up[o] + up[o + 3] + mid[o - 3] + mid[o + 3] +
                               down[o - 3] + down[o] + down[o + 3]) >>
                              3;
                d += std::abs(mid[o] - m);
            }
            T[size_t(y) * W + x] = static_cast<uint8_t>(d / 3);
        }
    }
    return T;
}

// The brush of this call: the user's picture, or a tile of the brush sheet (an empty sheet gives
// a blank brush, which paints nothing).
void LoadBrushImage(EffectContext& ctx, int pass) {
    // Writes the shared ctx.tables.BrushImage, which TurnBrushes then resizes; the custom picture
    // is used only when enabled and not empty.
    Raster& brush = ctx.tables.BrushImage;
    if (ctx.params.customBrush && !ctx.tables.CustomBrush.empty()) {
        brush = ctx.tables.CustomBrush;
        return;
    }
    // Otherwise a fresh 250 x 250 raster takes a sheet tile: CopyTile gets 1 and 2 for pass 1, and
    // 1 and 7 for any other pass.
    brush = Raster(250, 250);
    CopyTile(ctx.art.brushSheet, brush, 250, 250, 1, pass == 1 ? 2 : 7);
}

// Resizes BrushImage to size x size once, then makes ten turns 18 degrees apart, from 0 to 162.
// Only 0 and 90 are multiples of 90 and go through QuarterTurn. The rest go through RotateBitmap,
// whose larger result is cropped back to its central size x size square.
std::array<TurnedBrush, 10> TurnBrushes(EffectContext& ctx, int size, size_t stride) {
    std::array<TurnedBrush, 10> brushes;
    const int half = size / 2;
    Raster resized(size, size), scratch;
    ResizeBitmap(ctx.tables.BrushImage, resized);
    for (int k = 0; k < 10; ++k) {
        const int a = 18 * k;
        if (a % 90 != 0)
            RotateBitmap(ctx.host, resized, scratch, a);
        else
            QuarterTurn(a, resized, scratch);
        Raster& b = brushes[k].picture;
        b = Raster(size, size);
        const int left = (scratch.width() - size) / 2, top = (scratch.height() - size) / 2;
        b.copyRect({0, 0, size, size}, scratch, {left, top, left + size, top + size});
        // Ink pixels are those with red below 245. Example: size 20 gives half 10, and the pixel
        // at column 3, row 12 gets at = 2 * stride - 21.
        for (int j = 0; j < size; ++j) {
            const uint8_t* row = b.scanLine(j);
            for (int i = 0; i < size; ++i)
                if (row[3 * i + 2] < 245)
                    brushes[k].ink.push_back(
                        {i, j, row[3 * i + 2],
                         static_cast<ptrdiff_t>(j - half) * static_cast<ptrdiff_t>(stride) +
                             3 * (i - half)});
        }
    }
    return brushes;
}

// Mean source colour under the brush's ink and the cost of painting it there.
struct BrushFit {
    int32_t cost = 0;
    uint8_t b = 0, g = 0, r = 0;
};

// Makes two passes over the ink. The first takes the mean colour of the source under it. The
// second takes the cost: each channel's absolute difference from that mean, weighted by 255 - red
// and shifted right by 5. Example: 10 off in each channel under ink with red 55 adds (30 * 200) >>
// 5 = 187. With no ink in range the mean stays 0.
BrushFit FitBrush(const Raster& src, const TurnedBrush& brush, int x, int y, int half) {
    const int W = src.width(), H = src.height();
    const uint8_t* centre = src.bits() + size_t(y) * src.stride() + 3 * size_t(x);
    const int size = brush.picture.width();
    // Inside: every ink position lies in columns 0..W-2 and rows 0..H-2, so no test per pixel.
    const bool inside = x - half >= 0 && y - half >= 0 && x - half + size - 1 <= W - 2 &&
                        y - half + size - 1 <= H - 2;
    int sum[3] = {0, 0, 0}, count = 0;
    for (const InkPixel& p : brush.ink) {
        if (!inside) {
            const int X = x + p.i - half, Y = y + p.j - half;
            if (X < 0 || Y < 0 || X > W - 2 || Y > H - 2) continue;
        }
        const uint8_t* s = centre + p.at;
        sum[0] += s[0];
        sum[1] += s[1];
        sum[2] += s[2];
        ++count;
    }
    BrushFit fit;
    if (count > 0) {
        fit.b = static_cast<uint8_t>(sum[0] / count);
        fit.g = static_cast<uint8_t>(sum[1] / count);
        fit.r = static_cast<uint8_t>(sum[2] / count);
    }
    int32_t cost = 0;
    for (const InkPixel& p : brush.ink) {
        const int w = 255 - p.red;
        if (w <= 10) continue;
        if (!inside) {
            const int X = x + p.i - half, Y = y + p.j - half;
            if (X < 0 || Y < 0 || X > W - 1 || Y > H - 1) continue;
        }
        const uint8_t* s = centre + p.at;
        cost +=
            ((std::abs(s[2] - fit.r) + std::abs(s[1] - fit.g) + std::abs(s[0] - fit.b)) * w) >> 5;
    }
    fit.cost = cost;
    return fit;
}

// run builds the contrast map, the ten turned brushes and the threshold S_, and clears grid_ to no
// strokes. Then stampPass stamps at single pixels, and cellPass stamps the best grid entries cell
// by cell on top. A cancel ends either pass and skips what follows. The ink offsets come from
// dst_'s stride and are added to both src_ and dst_ pointers.
class StampPainter {
  public:
    StampPainter(EffectContext& ctx, const Raster& source, Raster& dest, int size,
                 int strokesPerCell, int acceptRange, int pass)
        : ctx_(ctx),
          host_(ctx.host),
          src_(source),
          dst_(dest),
          size_(size),
          half_(size / 2),
          strokes_(strokesPerCell),
          accept_(acceptRange),
          pass_(pass),
          W_(dest.width()),
          H_(dest.height()) {}

    void run();

  private:
    bool stampPass();
    bool cellPass();
    void stamp(int x, int y, const TMatch& g, int dx, int dy);
    void drawStroke(int bx, int by, int rank);
    void copyToPreview();
    void drawPreviewLines(int lineEnd);
    TMatch& grid(int x, int y) { return grid_[size_t(y) * W_ + x]; }
    int contrast(int x, int y) const { return T_[size_t(y) * W_ + x]; }
    bool styleIs(int style) const { return ctx_.params.CurrentStyle == style; }

    EffectContext& ctx_;
    EffectHost& host_;
    const Raster& src_;
    Raster& dst_;
    const int size_, half_, strokes_, accept_, pass_, W_, H_;
    ContrastMap T_;
    std::array<TurnedBrush, 10> brushes_;
    // As large as the picture four times over: in huge pages where the system has them, so that
    // first touching it is not one page fault per 4 KB.
    std::vector<TMatch, PixelAllocator<TMatch>> grid_;
    // Cost threshold for a stamp, set in run from brush 0's ink weight and slider 3; cellPass
    // accepts entries up to 40 % of it.
    int32_t S_ = 0;
};

// Copies the rectangle from (1, 1) to (199, 198) of the painting into the preview when the host
// has one.
void StampPainter::copyToPreview() {
    if (Raster* preview = host_.previewPicture())
        preview->copyRect({1, 1, 199, 198}, dst_, {1, 1, 199, 198});
}

// Draws rows 198 and 199 from column 0 to lineEnd: stampPass passes 0..149 by row, and cellPass
// passes 150 plus up to about 50 by cell row.
void StampPainter::drawPreviewLines(int lineEnd) {
    Raster* preview = host_.previewPicture();
    if (!preview) return;
    Canvas canvas(*preview);
    canvas.penColor = kProgressLineColour;
    canvas.penWidth = 1;
    for (int row : {198, 199}) {
        canvas.MoveTo(0, row);
        canvas.LineTo(lineEnd, row);
    }
}

// Blends the brush centred on (x, y) but read shifted by (dx, dy). The bounds shrink by |dx| and
// |dy| on each side, so brush row Y - y + half - dy and its column stay within 0..size - 1; they
// are also clipped to the picture. Each channel becomes (p * v + colour * (255 - v)) >> 8, with v
// the brush red, and pixels with v of 245 or more stay as they are. Example: p = 200, colour =
// 200, v = 100 give 51000 >> 8 = 199.
void StampPainter::stamp(int x, int y, const TMatch& g, int dx, int dy) {
    const Raster& brush = brushes_[g.BrushIndex].picture;
    const int adx = std::abs(dx), ady = std::abs(dy);
    const int y0 = std::max(0, y - half_ + ady), y1 = std::min(H_ - 1, y + half_ - 1 - ady);
    const int x0 = std::max(0, x - half_ + adx), x1 = std::min(W_ - 1, x + half_ - 1 - adx);
    const int colour[3] = {g.Blue, g.Green, g.Red};
    for (int Y = y0; Y <= y1; ++Y) {
        const uint8_t* b = brush.scanLine(Y - y + half_ - dy);
        uint8_t* d = dst_.scanLine(Y);
        for (int X = x0; X <= x1; ++X) {
            const int v = b[3 * (X - x + half_ - dx) + 2];
            if (v >= 245) continue;
            uint8_t* p = d + 3 * X;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>((p[c] * v + colour[c] * (255 - v)) >> 8);
        }
    }
}

// Visits each pixel once; thr is S_ plus a random share of S_ / 8. A pixel is tried only when
// Random(accept_) reaches 97 - t, which is likelier at high contrast t, and no pause is running.
// The ten brushes are then fitted, and the cheapest is kept in the grid even when it fails thr, so
// cellPass can still draw it.
bool StampPainter::stampPass() {
    const bool hidden = !ctx_.preview();
    const int pauseAfterGoodStamp = 33 - (ctx_.slider(2) >> 3);
    int pause = 0;
    for (int y = 0; y < H_; ++y) {
        for (int x = 0; x < W_; ++x) {
            const int32_t thr = S_ + ctx_.random.Random(S_ >> 3);
            const int t = contrast(x, y);
            // A pause carries across pixels and rows; any pixel with contrast 5 or more clears it.
            if (t >= 5) pause = 0;
            if (pause > 0) --pause;
            const int r = ctx_.random.Random(accept_);
            if (r < 97 - t || pause != 0) continue;
            if (host_.cancelRequested()) return false;
            TMatch& m = grid(x, y);
            for (int k = 0; k < 10; ++k) {
                const BrushFit fit = FitBrush(src_, brushes_[k], x, y, half_);
                if (m.Cost > fit.cost) m = {static_cast<uint8_t>(k), fit.cost, fit.r, fit.g, fit.b};
            }
            if (m.Cost > thr) continue;
            // A very good stamp, costing at most thr / 8, skips the next 33 - slider2 / 8
            // low-contrast pixels.
            if (m.Cost <= (thr >> 3)) pause = pauseAfterGoodStamp;
            // Jitter shrinks with contrast: t = 0 gives n = 14 and offsets Random(14) - 7, while t
            // of 12 or more gives n = 2 and Random(2) - 1.
            const int n = 14 - std::min(t, 12);
            const int dx = ctx_.random.Random(n) - n / 2;
            const int dy = ctx_.random.Random(n) - n / 2;
            stamp(x, y, m, dx, dy);
        }
        if (y % 15 == 0) {
            // The watercolour's outline layer shows too; a retouch keeps the drawing it works on.
            const bool shows = styleIs(20) || (styleIs(4) && !host_.retouchBrushMode());
            if (y % 45 == 0 && hidden && shows) host_.showDrawingInProgress(dst_);
            Pump(host_);
        }
        // Style 20 refreshes the preview every 10 rows, adding the progress line on pass 1, or
        // reports progress when there is no preview.
        if (y % 10 == 0 && styleIs(20)) {
            if (!hidden) {
                copyToPreview();
                Pump(host_);
                if (pass_ == 1) drawPreviewLines(static_cast<int>(int64_t{y} * 150 / H_));
            } else {
                ReportProgress(host_, y, H_, 2 * pass_ - 1, 4);
            }
        }
    }
    return true;
}

// Draws a grid entry's stored brush and colour at its centre with no clipping; cellPass passes
// only centres whose whole brush lies inside the picture. Rank 0 is the cell's cheapest entry. The
// three cheapest, on pixels of contrast 10 or more, average two parts: the pixel mixed 50/50 with
// the colour raised by rank - 1, and the normal blend. These skip ink with red of 240 or more.
// Example: q = 100, colour = 200, rank 2, v = 0 give (150 + 199) >> 1 = 174.
void StampPainter::drawStroke(int bx, int by, int rank) {
    const TMatch& g = grid(bx, by);
    const bool emphasised = rank <= 2 && contrast(bx, by) >= 10;
    const int colour[3] = {g.Blue, g.Green, g.Red};
    int lifted[3];
    for (int c = 0; c < 3; ++c) lifted[c] = std::clamp(colour[c] + rank - 1, 0, 255);
    uint8_t* centre = dst_.bits() + size_t(by) * dst_.stride() + 3 * size_t(bx);
    for (const InkPixel& p : brushes_[g.BrushIndex].ink) {
        const int v = p.red;
        uint8_t* q = centre + p.at;
        if (emphasised) {
            if (v >= 240) continue;
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<uint8_t>(((q[c] * 50 + lifted[c] * 50) / 100 +
                                             ((q[c] * v + colour[c] * (255 - v)) >> 8)) >>
                                            1);
        } else {
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<uint8_t>((q[c] * v + colour[c] * (255 - v)) >> 8);
        }
    }
}

// Walks the cells of the size grid from bottom right to top left, leaving out row and column 0. A
// cell's centres run from gx * size - half to gx * size + half - 1, so with gx between 1 and W /
// size - 1 each brush stays inside. Entries go cheapest first into entries[strokes_] and
// downwards, and each one taken gets cost kNoStroke. The first entry above good ends the list and
// is not drawn.
bool StampPainter::cellPass() {
    // good is 40 % of S_.
    const int32_t good = static_cast<int32_t>(int64_t{S_} * 100 / 250);
    const bool hidden = !ctx_.preview();
    std::vector<Point> entries(static_cast<size_t>(strokes_) + 1);
    struct Candidate {
        int32_t cost;
        int x, y;
    };
    std::vector<Candidate> cell;
    for (int gy = H_ / size_ - 1; gy >= 1; --gy) {
        for (int gx = W_ / size_ - 1; gx >= 1; --gx) {
            const int left = gx * size_ - half_, top = gy * size_ - half_;
            // Repeatedly taking the cheapest element (columns outer, first found on ties) is the
            // cell's scored elements in (cost, column, row) order, then nothing at (0, 0).
            cell.clear();
            for (int x = left; x < left + size_; ++x)
                for (int y = top; y < top + size_; ++y)
                    if (grid(x, y).Cost < kNoStroke) cell.push_back({grid(x, y).Cost, x, y});
            std::sort(cell.begin(), cell.end(), [](const Candidate& a, const Candidate& b) {
                return a.cost != b.cost ? a.cost < b.cost : (a.x != b.x ? a.x < b.x : a.y < b.y);
            });
            int m = 0;
            for (int n = strokes_, taken = 0; n >= 0; --n, ++taken) {
                // When the cell has run out, the entry is (0, 0), which the drawing loop skips.
                Candidate c{kNoStroke, 0, 0};
                if (taken < static_cast<int>(cell.size())) c = cell[taken];
                entries[n] = {c.x, c.y};
                grid(c.x, c.y).Cost = kNoStroke;
                if (c.cost > good) {
                    m = n + 1;
                    break;
                }
            }
            // Draws from the dearest kept entry to the cheapest, so the best match ends on top.
            // Example: strokes_ = 3 and costs 10, 20, 50, 90 with good = 60 fill entries 3, 2 and
            // 1, then stop at 90 with m = 1. Entries 50, 20 and 10 are then drawn with ranks 2, 1
            // and 0.
            for (int n = m; n <= strokes_; ++n) {
                if (entries[n].x == 0 || entries[n].y == 0) continue;
                drawStroke(entries[n].x, entries[n].y, strokes_ - n);
            }
            if (!hidden && styleIs(20)) {
                copyToPreview();
                if (pass_ == 1)
                    drawPreviewLines(150 + static_cast<int>(int64_t{gy * size_ + half_} * 50 / H_));
            }
            // Messages run once per row of cells.
            if (gx == 1) Pump(host_);
            if (host_.cancelRequested()) {
                ReportProgress(host_, 101, 100, 1, 1);
                return false;
            }
            if (hidden) {
                if (styleIs(20)) ReportProgress(host_, H_ - gy * size_, H_, 2 * pass_, 4);
                if (styleIs(4)) ReportProgress(host_, H_ - gy * size_, H_, 3, 4);
            }
        }
    }
    return true;
}

// S_ scales brush 0's total ink weight, the sum of 255 - red: slider 3 at 25 gives (125 - 25) *
// ink / 5 = 20 * ink. The contrast map must exist before stampPass and the brushes before any fit,
// and grid_ holds only no-stroke costs before stamping.
void StampPainter::run() {
    T_ = LocalContrastMap(src_);
    Pump(host_);
    LoadBrushImage(ctx_, pass_);
    brushes_ = TurnBrushes(ctx_, size_, dst_.stride());
    int64_t ink = 0;
    for (const InkPixel& p : brushes_[0].ink) ink += 255 - p.red;
    S_ = static_cast<int32_t>((125 - ctx_.slider(3)) * ink / 5);
    grid_.assign(static_cast<size_t>(W_) * H_, TMatch{});
    if (!stampPass()) return;
    if (!cellPass()) return;
    Pump(host_);
}

}  // namespace

// Copies the source and hands it to Rotate90 with 90 for angle >= 1 and 0 otherwise.
void QuarterTurn(int angle, const Raster& source, Raster& dest) {
    dest = source;
    Rotate90(dest, angle >= 1 ? 90 : 0);
}

// Odd sizes are raised by one so that half = size / 2 splits the brush evenly, as 15 becomes 16.
// The generator is seeded from sliders 1 to 5 before the size check, so equal slider values start
// it from the same seed. Source and dest must match in size, because the contrast map and the grid
// are indexed by one width for both.
void StampBrushStrokes(EffectContext& ctx, const Raster& source, Raster& dest, int size,
                       int strokesPerCell, int acceptRange, int pass) {
    if (ctx.host.cancelRequested()) return;
    if (size % 2 != 0) ++size;
    // A brush needs a centre; the stroke list holds at most 2501 entries.
    size = std::clamp(size, 2, 256);
    strokesPerCell = std::clamp(strokesPerCell, 0, 2500);
    uint32_t seed = 0;
    for (int n = 1; n <= 5; ++n) seed += static_cast<uint32_t>(ctx.slider(n));
    ctx.random.setSeed(seed);
    if (source.width() != dest.width() || source.height() != dest.height()) return;
    StampPainter(ctx, source, dest, size, strokesPerCell, acceptRange, pass).run();
}

// Raises the source's contrast by slider 4 / 5, then stamps with size slider 1 / 4 + 15 and slider
// 3 * size^2 / 256 strokes per cell, and sharpens. When slider 5 is above 0, a second pass stamps
// with a brush 100/185 as large before the painting's contrast is raised. Example: slider 1 = 100
// and slider 3 = 64 give size 40 and 400 strokes; the second pass gets size 21, raised to 22.
void PaintExpressiveStrokes(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    host.setRunningEffect(20);
    if (!ctx.preview()) host.setBusy(true);
    IncreaseContrast(ctx, source, ctx.slider(4) / 5);
    const int size = ctx.slider(1) / 4 + 15;
    const int strokes = ctx.slider(3) * size * size / 256;
    StampBrushStrokes(ctx, source, dest, size, strokes, ctx.slider(2) / 4 + 98, 1);
    if (host.cancelRequested()) {
        ReportProgress(host, 101, 100, 4, 4);
        return;
    }
    SharpenImage(dest);
    if (ctx.slider(5) > 0)
        StampBrushStrokes(ctx, source, dest, size * 100 / 185, strokes, ctx.slider(5) / 3 + 25, 2);
    IncreaseContrast(ctx, dest, ctx.slider(4) / 4);
    ReportProgress(host, 101, 100, 4, 4);
}

namespace {

// The outline layer: brush-stamped edge strokes, white where there are none.
Raster OutlineLayer(EffectContext& ctx, const Raster& source) {
    Raster layer(source.width(), source.height());
    const int s2 = ctx.slider(2);
    // Below 11 on slider 2 the layer stays as constructed; PaintStrokeWalk does not overlay it
    // then.
    if (s2 < 11) return layer;
    Raster edges;
    // The source's edge strokes are stamped with a size 10 brush, 100 strokes per cell and accept
    // range 100, using the pass 2 brush tile.
    DrawEdgeStrokes(ctx, source, edges, 15, s2 / 20 + 180, s2 / 20 + 15);
    IncreaseContrast(ctx, edges, 35);
    ReportProgress(ctx.host, 100, 100, 2, 4);
    StampBrushStrokes(ctx, edges, layer, 10, 100, 100, 2);
    IncreaseContrast(ctx, layer, 35);
    return layer;
}

// Each channel pushed 12 % away from the pixel's grey.
void Saturate12(Raster& raster) {
    // Example: (100, 150, 200) has grey 150 and becomes (94, 150, 206); Clamp255 bounds each
    // result.
    for (int y = 0; y < raster.height(); ++y) {
        uint8_t* p = raster.scanLine(y);
        for (int x = 0; x < raster.width(); ++x, p += 3) {
            const int g = (p[0] + p[1] + p[2]) / 3;
            for (int c = 0; c < 3; ++c) p[c] = Clamp255(p[c] + (p[c] - g) * 12 / 100);
        }
    }
}

// Where the layer's red is below 254, each channel moves toward the product p * l / 255 by weight
// / 255. Example: weight 128, p = 200, l = 100 give m = 78 and (127 * 200 + 128 * 78) / 255 = 138.
void OverlayOutlines(Raster& dest, const Raster& layer, int weight) {
    for (int y = 0; y < dest.height(); ++y) {
        const uint8_t* l = layer.scanLine(y);
        uint8_t* p = dest.scanLine(y);
        for (int x = 0; x < dest.width(); ++x, p += 3, l += 3) {
            if (l[2] >= 254) continue;
            for (int c = 0; c < 3; ++c) {
                const int m = p[c] * l[c] / 255;
                p[c] = static_cast<uint8_t>(((255 - weight) * p[c] + weight * m) / 255);
            }
        }
    }
}

// The watercolour paper, lightening where the map is darker than its mean; repeats every
// 1023 x 767 pixels. Without loaded tables there is nothing to add.
void WatercolourPaper(EffectContext& ctx, Raster& dest, int strength) {
    EnsureTextureTables(ctx.art, ctx.tables);
    const EngineTables& tables = ctx.tables;
    const size_t cells = size_t{EngineTables::kTextureMapColumns} * EngineTables::kTextureMapRows;
    if (!tables.textureTablesLoaded || tables.WatercolorTextureMap.size() < cells) return;
    const uint8_t* map = tables.WatercolorTextureMap.data();
    const int mean = tables.WatercolorTextureMean;
    for (int y = 0; y < dest.height(); ++y) {
        uint8_t* p = dest.scanLine(y);
        for (int x = 0; x < dest.width(); ++x, p += 3) {
            // The map is read by column, x % 1023 times kTextureMapRows, plus the row y % 767.
            // Example: mean 128, map 100 and strength 255 add 28 to each channel.
            const int t =
                (mean - map[(x % 1023) * EngineTables::kTextureMapRows + y % 767]) * strength / 255;
            for (int c = 0; c < 3; ++c) p[c] = Clamp255(p[c] + t);
        }
    }
}

}  // namespace

// Builds the outline layer from the untouched source first, then copies the source into dest and
// runs s3 + 1 walk passes on it, sharing one WalkState. Then come brightness, the 12 % saturation,
// contrast, the outlines when slider 2 is 11 or more, and the paper, in that order. A cancel
// inside a walk pass reports the end and returns before those steps.
void PaintStrokeWalk(EffectContext& ctx, const Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    const int W = source.width(), H = source.height();
    const int s3 = ctx.slider(3);
    ReportProgress(host, 0, 100, 1, 4);
    const Raster layer = OutlineLayer(ctx, source);
    dest = source;

    // Walks need an interior pixel with all eight neighbours; thinner pictures are not walked.
    if (W >= 3 && H >= 3) {
        const WalkSettings walk{ctx.slider(1), s3};
        WalkState state;
        for (int i = 0; i <= s3; ++i) {
            Raster* preview = ctx.preview() ? host.previewPicture() : nullptr;
            if (ctx.preview() && s3 >= 1) {
                if (preview) {
                    preview->copyRect({1, 1, 199, 199}, dest, {1, 1, 199, 199});
                    Canvas canvas(*preview);
                    canvas.penColor = kProgressLineColour;
                    for (int row : {198, 199}) {
                        canvas.MoveTo(0, row);
                        // The line grows by 200 / s3 in integer steps: s3 = 3 gives 0, 66, 132 and
                        // 198.
                        canvas.LineTo((200 / s3) * i, row);
                    }
                }
            } else {
                ReportProgress(host, (s3 + i) / 2, s3, 4, 4);
            }
            if (!WalkPass(host, ctx.random, dest, walk, state)) {
                ReportProgress(host, 101, 100, 4, 4);
                return;
            }
            // From the fourth pass on the drawing is shown: by the busy host when neither side is
            // 200, or drawn into the preview. Messages run either way, and in retouch mode only
            // they run.
            if (i >= 3 && !host.retouchBrushMode()) {
                if (!ctx.preview() || host.busy()) {
                    if (host.busy() && W != 200 && H != 200) host.showDrawingInProgress(dest);
                } else if (preview) {
                    preview->draw(dest, 0, 0);
                }
                host.processMessages();
            } else if (i >= 3) {
                host.processMessages();
            }
        }
    }
    // Slider 4 at 127 leaves brightness unchanged; each 3 steps away from it adds or removes one.
    AdjustBrightness(dest, (ctx.slider(4) - 127) / 3);
    Saturate12(dest);
    IncreaseContrast(ctx, dest, 25);
    if (ctx.slider(2) >= 11) OverlayOutlines(dest, layer, ctx.slider(2));
    WatercolourPaper(ctx, dest, ctx.slider(5));
    ReportProgress(host, 101, 100, 4, 4);
    host.setBusy(false);
}

}  // namespace ink
