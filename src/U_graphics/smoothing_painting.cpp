// Bilateral block merging, the padded square median and local contrast of styles 5, 6 and 7.

#include "smoothing_painting.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "arithmetic.h"
#include "block_merge.h"
#include "canvas.h"
#include "effect_context.h"
#include "filters.h"
#include "finishing.h"
#include "parallel_rows.h"
#include "progress.h"
#include "window_rank.h"

namespace ink {

namespace {

// Lets messages run during a full conversion and answers whether the user asked to stop.
bool PumpAndCheckCancel(EffectHost& host) {
    if (!host.parametersWindowVisible()) host.processMessages();
    return host.cancelRequested();
}

// Small ellipses in the picture's own colours, later ones picking up earlier ones.
void PaintEllipseLayer(EffectContext& ctx, Raster& dest, int drawingExtent) {
    const int W = dest.width(), H = dest.height();
    const int m = std::min(8, (255 - ctx.slider(2)) / 75 + drawingExtent / 750);
    const int64_t count = int64_t{W / 30} * (H / 30) * (255 - ctx.slider(2));
    Canvas canvas(dest);
    for (int64_t i = 0; i < count; ++i) {
        const int w = ctx.random.Random(m) + 1;
        const int h = ctx.random.Random(m) + 2;
        const int x = ctx.random.Random(W - w - 1);
        const int y = ctx.random.Random(H - h - 1);
        Bgr c = canvas.pixel(x + (w >> 1), y + (h >> 1));
        const int shift = 2 * (h - w);
        c = {Clamp255(c.b + shift), Clamp255(c.g + shift), Clamp255(c.r + shift)};
        canvas.penColor = c;
        canvas.brushColor = c;
        canvas.Ellipse({x, y, x + w, y + h});
    }
}

void OffsetInterior(Raster& raster, int offset) {
    for (int y = 1; y < raster.height(); ++y) {
        uint8_t* p = raster.scanLine(y) + 3;
        for (int i = 3; i < static_cast<int>(raster.stride()); ++i, ++p) *p = Clamp255(*p + offset);
    }
}

}  // namespace

void MergeBlocks(Raster& raster, int offset, int base, EffectHost* host) {
    MergePlanes(raster).mergePass(offset, base, host);
}

void BilateralSmooth(EffectContext& ctx, Raster& source, Raster& dest, int step, int stepCount,
                     int drawingExtent) {
    EffectHost& host = ctx.host;
    ctx.random.setSeed(1969);
    host.setWaitCursor(true);
    // White, reusing the destination's pixels when it already has the size.
    if (dest.width() == source.width() && dest.height() == source.height())
        dest.fill(kWhite);
    else
        dest = Raster(source.width(), source.height());
    SoftenImage(source);
    AdjustSaturation(host, source, 15);
    const auto stopped = [&] {
        if (!PumpAndCheckCancel(host)) return false;
        host.setWaitCursor(false);
        return true;
    };
    if (stopped()) return;
    IncreaseContrast(ctx, source, 25);
    if (stopped()) return;
    dest = source;
    if (ctx.params.CurrentStyle == 5) PaintEllipseLayer(ctx, dest, drawingExtent);
    host.setWaitCursor(false);

    const int passes = ctx.slider(3);
    {
        MergePlanes planes(dest);
        for (int p = 0; p <= passes; ++p) {
            if (!host.parametersWindowVisible()) {
                ReportProgress(host, p, passes, step, stepCount);
                host.processMessages();
                if (host.cancelRequested()) return;
            }
            planes.mergePass(p % 2, ctx.slider(1), nullptr);
        }
    }
    OffsetInterior(dest, ctx.slider(4) - 127);
    if (ctx.params.finishing.softenEdges) SoftenImage(dest);
    for (int i = 0; i < 3; ++i) SharpenImage(dest);
    if (ctx.params.finishing.texture) {
        const Raster& tex = ctx.paperTexture;
        OverlayTexture(dest, tex,
                       CommonTextureStrength(ctx.params.finishing.textureStrengthOrZero()),
                       tex.width() - 1, tex.height() - 1);
    }
}

int HistogramRank(std::span<const uint16_t> values, int last, int start) {
    std::array<int, 256> count{};
    for (int i = 0; i <= last; ++i) ++count[values[i]];
    const int rank = last / 2;
    int running = 0;
    for (int v = std::max(start, 0); v <= 255; ++v) {
        running += count[v];
        if (running >= rank) return v;
    }
    return 0;
}

namespace {

// The source drawn at (0, 0), (0, q), (q, 0) and (q, q) on a white canvas 2q larger.
Raster PaddedFourTimes(const Raster& source, int q) {
    Raster padded(source.width() + 2 * q, source.height() + 2 * q);
    padded.draw(source, 0, 0);
    padded.draw(source, 0, q);
    padded.draw(source, q, 0);
    padded.draw(source, q, q);
    return padded;
}

}  // namespace

void MedianSmooth(EffectContext& ctx, const Raster& source, Raster& dest, int q, int step,
                  int stepCount) {
    EffectHost& host = ctx.host;
    q = std::min(11, std::max(2, q));
    const int W = source.width(), H = source.height();
    const Raster P = PaddedFourTimes(source, q);
    Raster out(W, H);
    // The rank the count-table search stops at: the window minimum counts every sample, so
    // this is the rank-th smallest value of the window.
    const int rank = (q * q - 1) / 2;
    const int first = q - q / 2;  // window row and column of output pixel 0
    // Window rows v whose output row y = v - first lies in the picture; each row is independent.
    const auto medianRows = [&](int vFirst, int vLast) {
        const uint8_t* rows[11];
        for (int v = std::max(vFirst, first); v < std::min(vLast, first + H); ++v) {
            for (int j = 0; j < q; ++j) rows[j] = P.scanLine(v + j) + 3 * first;
            WindowRankBytes(rows, q, rank, out.scanLine(v - first), 3 * W);
        }
    };
    const auto atRow = [&](int v) {
        ReportProgress(host, v, H - q - 1, step, stepCount);
        return !PumpAndCheckCancel(host);
    };
    // A stop leaves dest as it was, so rows may be computed a band at a time.
    if (!ComputeRowBands(H + q, 32, int64_t{W} * q, atRow, medianRows)) return;
    dest = std::move(out);
}

void EnhanceLocalContrast(EffectContext& ctx, Raster& picture, int strength) {
    const int W = picture.width(), H = picture.height();
    if (W <= 0 || H <= 0) return;
    Raster P(W + 18, H + 18);
    P.draw(picture, 0, 0);
    P.draw(picture, 9, 0);
    P.draw(picture, 0, 9);
    P.draw(picture, 9, 9);
    const int64_t limR = ctx.mean.red / 2, limG = ctx.mean.green / 2, limB = ctx.mean.blue / 2;
    const int PW = P.width();
    // Windows read only P, so rows are independent; each range slides its own column sums of
    // the nine window rows down one row at a time.
    const auto enhanceRows = [&](int yFirst, int yLast) {
        std::vector<int> colSum(static_cast<size_t>(PW) * 3, 0);
        for (int j = 0; j < 9; ++j) {
            const uint8_t* r = P.scanLine(yFirst + 5 + j);
            for (int i = 0; i < PW * 3; ++i) colSum[i] += r[i];
        }
        for (int y = yFirst; y < yLast; ++y) {
            // Window rows y + 5 .. y + 13 of P hold picture rows y - 4 .. y + 4.
            if (y > yFirst) {
                const uint8_t* gone = P.scanLine(y + 4);
                const uint8_t* added = P.scanLine(y + 13);
                for (int i = 0; i < PW * 3; ++i) colSum[i] += added[i] - gone[i];
            }
            int sum[3] = {0, 0, 0};
            for (int X = 5; X < 14; ++X)
                for (int c = 0; c < 3; ++c) sum[c] += colSum[3 * X + c];
            uint8_t* p = picture.scanLine(y);
            const uint8_t* centre = P.scanLine(y + 9) + 3 * 9;
            for (int x = 0; x < W; ++x, p += 3, centre += 3) {
                if (x > 0)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += colSum[3 * (x + 13) + c] - colSum[3 * (x + 4) + c];
                int d[3];
                for (int c = 0; c < 3; ++c) d[c] = centre[c] - (sum[c] - centre[c]) / 80;
                const bool flat =
                    std::abs(d[2]) <= limR && std::abs(d[1]) <= limG && std::abs(d[0]) <= limB;
                for (int c = 0; c < 3; ++c) {
                    const int change = d[c] * strength / 100;
                    p[c] = Clamp255(flat ? p[c] - change : p[c] + change);
                }
            }
        }
    };
    ComputeRowsInParallel(H, int64_t{W} * 4, enhanceRows);
    ctx.host.setWaitCursor(false);
}

}  // namespace ink
