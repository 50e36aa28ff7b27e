// The ring-growing patch painter of the watercolour, impasto and cartoon styles.

#include "region_painting.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "arithmetic.h"
#include "canvas.h"
#include "effect_context.h"
#include "filters.h"
#include "lcg_jump.h"
#include "parallel_rows.h"
#include "patch_markers.h"
#include "progress.h"
#include "ring_sides.h"
#include "texture_tables.h"

namespace ink {

int PatchTexture::at(int u, int v) const {
    if (!map) return 0;
    return (mean - map[u * EngineTables::kTextureMapRows + v]) * k / 255;
}

PatchTexture VariantTexture(const EngineTables& tables, std::string_view variant, int k) {
    const bool watercolour = variant == "Watercolor";
    const auto& map = watercolour ? tables.WatercolorTextureMap : tables.ImpastoTextureMap;
    const size_t cells = size_t{EngineTables::kTextureMapColumns} * EngineTables::kTextureMapRows;
    PatchTexture t;
    t.mean = watercolour ? tables.WatercolorTextureMean : tables.ImpastoTextureMean;
    t.k = k;
    if (tables.textureTablesLoaded && map.size() >= cells) t.map = map.data();
    return t;
}

namespace {

bool IsWhite(const uint8_t* p) {
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}
void Put(uint8_t* p, Bgr c) {
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
}

// W * H div d, at least 1: pictures under d pixels count against 1 instead of dividing by zero.
int64_t PixelsPer(int W, int H, int d) {
    return std::max<int64_t>(1, int64_t{W} * H / d);
}

class PatchPainter {
  public:
    PatchPainter(EffectContext& ctx, const Raster& source, Raster& dest, const PatchStage& stage)
        : ctx_(ctx),
          src_(source),
          dst_(dest),
          stage_(stage),
          W_(source.width()),
          H_(source.height()),
          work_(W_, H_),
          planes_(source) {}

    bool run();

  private:
    bool findSeed(int& x0, int& y0);
    int grow(int x0, int y0, Bgr seed, int64_t n);
    void paintPatch(int x0, int y0, int r, Bgr seed);
    void paintPixel(uint8_t* d, const int colour[3], int u, int v) const {
        const int t = stage_.texture.at(u % 1023, v % 767);
        d[0] = static_cast<uint8_t>(std::clamp(colour[0] + t, 0, 254));
        d[1] = static_cast<uint8_t>(std::clamp(colour[1] + t, 0, 254));
        d[2] = static_cast<uint8_t>(std::clamp(colour[2] + t, 0, 254));
    }
    // Paints destination pixel (x, y), which is then no longer blank (painted colours stay
    // below white).
    void paintAt(int x, int y, const int colour[3], int u, int v) {
        paintPixel(dst_.scanLine(y) + 3 * x, colour, u, v);
        planes_.setPainted(x, y);
    }
    bool blank(int x, int y) const { return planes_.blank(x, y); }
    bool mayDisplay() const {
        return ctx_.host.busy() && !ctx_.host.retouchBrushMode() &&
               !(stage_.hiddenOnlyDisplay && ctx_.preview());
    }

    EffectContext& ctx_;
    const Raster& src_;
    Raster& dst_;
    const PatchStage& stage_;
    const int W_, H_;
    Raster work_;
    // The source and the pixels still white (unpainted), along rows and along columns.
    RingPlanes planes_;
    int64_t painted_ = 0;
    PatchMarkers markers_;
    std::vector<int> gapColumns_;
    struct ColumnMarkers {
        int count = 0, first = 0, last = 0;
    };
    std::vector<ColumnMarkers> columnMarkers_;
};

bool PatchPainter::findSeed(int& x0, int& y0) {
    for (int tries = 0; tries < 151; ++tries) {
        x0 = ctx_.random.Random(W_ - 1);
        y0 = ctx_.random.Random(H_ - 1);
        const uint8_t* s = src_.scanLine(y0) + 3 * x0;
        if (blank(x0, y0) && (s[0] < 250 || s[1] < 250 || s[2] < 250)) return true;
    }
    return false;
}

// Grows rings around the seed into the work raster; returns the ring at which growth stopped.
int PatchPainter::grow(int x0, int y0, Bgr seed, int64_t n) {
    const int s2 = ctx_.slider(2);
    const int shift = ctx_.host.busy() ? 9 : 5;
    const int rmax = std::max({x0, W_ - x0, y0, H_ - y0});
    const size_t stride = src_.stride();
    // Calls side(ring side, its first work pixel, the step between work pixels, its length)
    // for each side of ring r inside the picture, clipped to it.
    const auto forEachSide = [&](int r, auto&& side) {
        const int xa = std::max(0, x0 - r), xb = std::min(W_ - 1, x0 + r);
        const int ya = std::max(0, y0 - r), yb = std::min(H_ - 1, y0 + r);
        for (int y : {y0 - r, y0 + r})
            if (y >= 0 && y < H_)
                side(planes_.alongRow(xa, y), work_.scanLine(y) + 3 * xa, size_t{3}, xb - xa + 1);
        for (int x : {x0 - r, x0 + r})
            if (x >= 0 && x < W_)
                side(planes_.alongColumn(x, ya), work_.scanLine(ya) + 3 * x, stride, yb - ya + 1);
    };
    int r = 1;
    for (; r <= rmax; ++r) {
        const int e =
            std::max(s2 - r, s2 >> 3) + 1 + static_cast<int>((int64_t{s2 + 1} * n) >> shift);
        // The next rings' bytes are asked for ahead: each side starts in memory not yet read.
        forEachSide(r + 2, [](const RingSide& side, uint8_t*, size_t, int count) {
            PrefetchBlankBits(side, count);
        });
        forEachSide(r + 1, [](const RingSide& side, uint8_t*, size_t, int count) {
            PrefetchColours(side, count);
        });
        int runs = 0;
        forEachSide(r, [&](const RingSide& side, uint8_t* work, size_t step, int count) {
            runs += AcceptAlong(side, work, step, count, seed, e);
        });
        if ((r < 20 && runs <= 3) || (r >= 20 && runs <= 10)) break;
    }
    return r;
}

void PatchPainter::paintPatch(int x0, int y0, int r, Bgr seed) {
    Put(work_.scanLine(y0) + 3 * x0, seed);
    const int xa = std::max(0, x0 - r), xb = std::min(W_ - 1, x0 + r);
    const int ya = std::max(0, y0 - r), yb = std::min(H_ - 1, y0 + r);
    const std::vector<Span>& marked = markers_.mark(work_, x0, y0, seed, {xa, ya, xb + 1, yb + 1});

    int64_t sum[3] = {0, 0, 0};
    int64_t count = 1;
    int minX = W_, maxX = 1, minY = H_, maxY = 1;
    // The bounding box follows the marker pixels in column order (x outer, y inner), where a
    // new minimum is not also tested as a maximum. Within a column only its first and last
    // marker can change the box, so the spans note them per column.
    const auto visit = [&](int x, int y) {
        if (x < minX)
            minX = x;
        else if (x > maxX)
            maxX = x;
        if (y < minY)
            minY = y;
        else if (y > maxY)
            maxY = y;
    };
    columnMarkers_.assign(static_cast<size_t>(xb - xa + 1), ColumnMarkers{});
    for (const Span& span : marked) {
        const uint8_t* s = src_.scanLine(span.y);
        for (int x = span.left; x <= span.right; ++x) {
            for (int c = 0; c < 3; ++c) sum[c] += s[3 * x + c];
            ColumnMarkers& column = columnMarkers_[x - xa];
            if (column.count++ == 0) column.first = column.last = span.y;
            column.first = std::min(column.first, span.y);
            column.last = std::max(column.last, span.y);
        }
        count += span.right - span.left + 1;
    }
    for (int x = xa; x <= xb; ++x) {
        const ColumnMarkers& column = columnMarkers_[x - xa];
        if (column.count == 0) continue;
        visit(x, column.first);
        if (column.count > 1) visit(x, column.last);
    }
    int colour[3];
    const int offset = stage_.colourOffset ? ctx_.random.Random(24) - 8 : 0;
    for (int c = 0; c < 3; ++c)
        colour[c] = std::clamp(static_cast<int>(sum[c] / count) + offset, 0, 255);
    const int pr = colour[2];

    // The markers inside the bounding box (which lies inside the patch box).
    for (const Span& span : marked) {
        if (span.y < minY || span.y > maxY) continue;
        for (int x = std::max(span.left, minX); x <= std::min(span.right, maxX); ++x) {
            paintAt(x, span.y, colour, x0 + pr + x, y0 + pr + span.y);
            ++painted_;
        }
    }
    // Close the small gaps a patch leaves inside itself: white work pixels with at least 8
    // pixels of green 127 in their 5 x 5 window, counted by sliding column counts.
    if (maxY - minY >= 4 && maxX - minX >= 4) {
        const auto greenRow = [&](int y, int sign) {
            const uint8_t* w = work_.scanLine(y);
            for (int x = minX; x <= maxX; ++x)
                gapColumns_[x - minX] += sign * (w[3 * x + 1] == 127);
        };
        gapColumns_.assign(static_cast<size_t>(maxX - minX + 1), 0);
        for (int j = minY; j < minY + 4; ++j) greenRow(j, 1);
        for (int y = minY + 2; y <= maxY - 2; ++y) {
            greenRow(y + 2, 1);
            if (y > minY + 2) greenRow(y - 3, -1);
            const uint8_t* w = work_.scanLine(y);
            int marked = gapColumns_[0] + gapColumns_[1] + gapColumns_[2] + gapColumns_[3];
            for (int x = minX + 2; x <= maxX - 2; ++x) {
                marked += gapColumns_[x + 2 - minX];
                if (x > minX + 2) marked -= gapColumns_[x - 3 - minX];
                if (IsWhite(w + 3 * x) && marked >= 8)
                    paintAt(x, y, colour, x0 + pr + x, y0 + pr + y);
            }
        }
    }
    const Rect used{x0 - r - 1, y0 - r - 1, x0 + r + 1, y0 + r + 1};
    work_.fillRect(used, kWhite);
    markers_.cleared(used);
}

bool PatchPainter::run() {
    EffectHost& host = ctx_.host;
    // White, reusing the destination's pixels when it already has the size.
    if (dst_.width() == W_ && dst_.height() == H_)
        dst_.fill(kWhite);
    else
        dst_ = Raster(W_, H_);
    if (mayDisplay()) host.clearDrawingPanel();
    const int steps = stage_.stepCount;
    ReportProgress(host, 0, 85, 1, steps);

    const int64_t coverageUnit = PixelsPer(W_, H_, 140);
    const int64_t progressUnit = PixelsPer(W_, H_, 100);
    const int64_t lastSeed = (int64_t{W_} + H_) * 100;
    for (int64_t n = 0; n <= lastSeed; ++n) {
        int x0, y0;
        if (!findSeed(x0, y0)) break;
        if (painted_ / coverageUnit > (ctx_.slider(1) >> 1)) break;
        const uint8_t* s = src_.scanLine(y0) + 3 * x0;
        const Bgr seed{s[0], s[1], s[2]};
        const int r = grow(x0, y0, seed, n);
        if (!ctx_.preview()) host.processMessages();
        if (host.cancelRequested()) return false;
        if (r >= 4)
            paintPatch(x0, y0, r, seed);
        else
            markers_.leftBehind(seed, {x0 - r, y0 - r, x0 + r + 1, y0 + r + 1});
        if (n % 150 == 0 && mayDisplay()) host.showDrawingInProgress(dst_);
        if (n % 33 == 0)
            ReportProgress(host, static_cast<int>(painted_ / progressUnit), 85, 1, steps);
    }

    // Uncovered pixels: each depends only on itself.
    ComputeRowsInParallel(H_, W_, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uint8_t* s = src_.scanLine(y);
            uint8_t* d = dst_.scanLine(y);
            for (int x = 0; x < W_; ++x) {
                if (!IsWhite(d + 3 * x)) continue;
                const int colour[3] = {s[3 * x], s[3 * x + 1], s[3 * x + 2]};
                paintPixel(d + 3 * x, colour, x, y);
            }
        }
    });
    if (steps == 1)
        ReportProgress(host, 85, 85, 1, 1);
    else
        ReportProgress(host, 100, 100, 1, steps);
    return true;
}

// Brightness for every pixel, the watercolour also lightening bright pixels by a random part.
// The draws run column by column (x outer); the generator is jumped so the rows can be walked.
void LightenAndBrighten(EffectContext& ctx, Raster& dest, bool watercolour) {
    const int W = dest.width(), H = dest.height();
    const int offset = -(127 - ctx.slider(4));
    const uint32_t start = ctx.random.seed();
    const LcgStep column = LcgPower(static_cast<uint64_t>(H));
    // Draw (x, y) is draw number x * H + y + 1 after start, so every row finds its own seeds.
    ComputeRowsInParallel(H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            uint32_t seed = LcgPower(static_cast<uint64_t>(y) + 1).apply(start);
            uint8_t* p = dest.scanLine(y);
            for (int x = 0; x < W; ++x, p += 3) {
                int b = watercolour ? (p[0] + p[1] + p[2]) >> 5 : 0;
                b += LcgDraw(seed, b >> 2);
                seed = column.apply(seed);
                for (int c = 0; c < 3; ++c) p[c] = Clamp255(p[c] + b + offset);
            }
        }
    });
    ctx.random.setSeed(LcgPower(uint64_t{static_cast<uint32_t>(W)} * H).apply(start));
}

// Darkens where the source has strong edges, less on bright pixels.
void DarkenSourceEdges(const Raster& source, Raster& dest) {
    // Each row reads only the source and writes only its own destination row.
    ComputeRowsInParallel(source.height() - 1, source.width(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uint8_t* s = source.scanLine(y);
            const uint8_t* below = source.scanLine(y + 1);
            uint8_t* d = dest.scanLine(y);
            for (int x = 0; x + 1 < source.width(); ++x) {
                const uint8_t* p = s + 3 * x;
                int g = 0;
                for (int c = 0; c < 3; ++c)
                    g += std::abs(p[c] - p[c + 3]) + std::abs(p[c] - below[3 * x + c]);
                g /= 4;
                const int a = (p[0] + p[1] + p[2]) / 3;
                const int t = std::min(65, g * (356 - a) / 256);
                if (t < 5) continue;
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = static_cast<uint8_t>(std::max(0, d[3 * x + c] - t));
            }
        }
    });
}

}  // namespace

bool PaintColourPatches(EffectContext& ctx, const Raster& source, Raster& dest,
                        const PatchStage& stage) {
    return PatchPainter(ctx, source, dest, stage).run();
}

void GrowColourRegions(EffectContext& ctx, const Raster& source, Raster& dest,
                       std::string_view variant) {
    const bool watercolour = variant == "Watercolor";
    PatchStage stage;
    EnsureTextureTables(ctx.art, ctx.tables);
    stage.texture = VariantTexture(ctx.tables, variant, 2 * ctx.slider(5));
    if (!PaintColourPatches(ctx, source, dest, stage)) return;
    LightenAndBrighten(ctx, dest, watercolour);
    DarkenSourceEdges(source, dest);
    AdjustSaturation(ctx.host, dest, (ctx.slider(3) - 50) * 2);
    if (ctx.host.busy() && !ctx.host.retouchBrushMode()) ctx.host.showDrawingInProgress(dest);
    ctx.host.setWaitCursor(false);
    ctx.host.setBusy(false);
}

}  // namespace ink
