#include "ink_styles.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <utility>

#include "arithmetic.h"
#include "art_or_white.h"
#include "effect_context.h"
#include "filters.h"
#include "finishing.h"
#include "hls.h"
#include "parallel_rows.h"
#include "progress.h"
#include "speck_removal.h"
#include "tiles.h"

namespace ink {

namespace {

// Strength of style 3's texture for combo item 0, 1, 2.
int PenAndInkTextureStrength(int item) {
    return item == 1 ? 256 : (item == 2 ? 512 : 128);
}

inline int ChannelDistance(const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

void OverlayPaperTexture(EffectContext& ctx, Raster& raster, int strength, int wrapInset) {
    const Raster& tex = ctx.paperTexture;
    OverlayTexture(raster, tex, strength, tex.width() - wrapInset, tex.height() - wrapInset);
}

}  // namespace

void ContourRow(const Raster& raster, int y, std::vector<int>& responses) {
    if (raster.width() < 5 || y < 2 || y > raster.height() - 3) {
        responses.assign(std::max(raster.width(), 0), 0);
        return;
    }
    const uint8_t* rows[5];
    for (int k = 0; k < 5; ++k) rows[k] = raster.scanLine(y - 2 + k);
    std::vector<int> scratch;
    ContourRow(rows, raster.width(), responses, scratch);
}

void ContourRow(const uint8_t* const rows[5], int W, std::vector<int>& responses,
                std::vector<int>& scratch) {
    if (W < 5) {
        responses.assign(std::max(W, 0), 0);
        return;
    }
    responses.resize(W);
    responses[0] = responses[1] = responses[W - 2] = responses[W - 1] = 0;
    // Per byte, the sum of the five rows, then of five such columns; each loop runs on vectors.
    const int bytes = 3 * W;
    if (scratch.size() < 2 * static_cast<size_t>(bytes)) scratch.resize(2 * bytes);
    int* __restrict column = scratch.data();
    int* __restrict term = column + bytes;
    const uint8_t *r0 = rows[0], *r1 = rows[1], *r2 = rows[2], *r3 = rows[3], *r4 = rows[4];
    for (int i = 0; i < bytes; ++i) column[i] = r0[i] + r1[i] + r2[i] + r3[i] + r4[i];
    // 30 c - 5 b - (the 23 others) = 31 c - 4 b - (all 25), for the channel bytes of x = 2..W-3.
    for (int i = 6; i < bytes - 6; ++i)
        term[i] = 31 * r2[i] - 4 * r4[i] -
                  (column[i - 6] + column[i - 3] + column[i] + column[i + 3] + column[i + 6]);
    for (int x = 2; x <= W - 3; ++x) responses[x] = term[3 * x] + term[3 * x + 1] + term[3 * x + 2];
}

// --- style 3 ---

void DrawPenAndInk(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    ctx.random.setSeed(1969);
    const int W = source.width(), H = source.height();
    dest = Raster(W, H);

    Raster white;
    const Raster& sheet = ArtOrWhite(ctx.art.inkTones, 300, 600, white);
    std::array<Raster, 9> tiles;
    for (int t = 0; t < 9; ++t) {
        tiles[t] = Raster(100, 200);
        CopyTile(sheet, tiles[t], 100, 200, t % 3, t / 3);
    }

    BlurImage(source);
    AdjustBrightness(source, 10);
    AdjustSaturation(host, source, 25);

    const int T = ctx.slider(1), s2 = ctx.slider(2), lighten = ctx.slider(4) - 127;
    for (int y = 1; y <= H - 1; ++y) {
        ReportProgress(host, y - 1, H - 2, 1, 1);
        if (!ctx.preview()) host.processMessages();
        if (host.cancelRequested()) return;
        const uint8_t* up = source.scanLine(y - 1);
        const uint8_t* row = source.scanLine(y);
        uint8_t* out = dest.scanLine(y);
        const int tileRow = y % 200;
        for (int x = 1; x <= W - 1; ++x) {
            const uint8_t* c = row + 3 * x;
            const int d = std::max(0, (c[0] + c[1] + c[2]) / 3 + lighten);
            const int t = std::min(d, 255) / 25;
            const int v = ChannelDistance(up + 3 * x, c);
            const int h = ChannelDistance(c - 3, c);
            uint8_t* o = out + 3 * x;
            if (v <= T && h <= T) {
                if (t <= 8) {
                    const uint8_t* p = tiles[t].scanLine(tileRow) + 3 * (x % 100);
                    o[0] = p[0], o[1] = p[1], o[2] = p[2];
                }
            } else {
                o[0] = o[1] = o[2] = Clamp255(t - (v + h) - s2 + 255);
            }
        }
    }
    if (ctx.params.finishing.softenEdges) SoftenImage(dest);
    if (ctx.params.finishing.texture)
        OverlayPaperTexture(
            ctx, dest, PenAndInkTextureStrength(ctx.params.finishing.textureStrengthOrZero()), 0);
}

// --- style 21 ---

void SimplifyInk(EffectContext& ctx, Raster& raster) {
    EffectHost& host = ctx.host;
    const int s = ctx.slider(3);
    if (s == 0 || host.cancelRequested()) {
        ReportProgress(host, 101, 100, 2, 2);
        return;
    }
    const int W = raster.width(), H = raster.height();
    if (!ctx.preview()) ReportProgress(host, 0, 10 * H, 2, 2);
    SpeckPasses passes(raster, s * 175, (255 - s) * 175);
    for (int iteration = 0; iteration < 11; ++iteration) {
        ParallelRows(0, H, W, [&](int first, int last) { passes.loadRows(raster, first, last); });
        // The host is asked about each row in order while the rows run in bands on two threads.
        std::atomic<int> changes = 0;
        const bool finished = ComputeRowsUntilStopped(
            H, 256, W,
            [&](int y) {
                if (y % 50 == 0 && host.busy()) {
                    ReportProgress(host, iteration * H + y, 10 * H, 2, 2);
                    host.processMessages();
                }
                return !host.cancelRequested();
            },
            [&](int first, int last) { changes += passes.passRows(raster, first, last); });
        if (!finished) {
            ReportProgress(host, 101, 100, 2, 2);
            return;
        }
        if (changes < 20) break;
        passes.endPass();
    }
    ParallelRows(0, H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            uint8_t* p = raster.scanLine(y);
            for (int x = 0; x < W; ++x, p += 3) p[0] = p[1] = p[2];
        }
    });
    ReportProgress(host, 101, 100, 2, 2);
}

// --- style 18 ---

namespace {

// Per-row buffers of a flattening band, 3 W bytes each.
struct FlattenScratch {
    explicit FlattenScratch(int W)
        : column(3 * static_cast<size_t>(W)), mean(column.size()), far(column.size()) {}
    std::vector<uint16_t> column;  // sums of the three rows
    std::vector<uint8_t> mean, far;
};

// One row of a flattening pass: the mean of the 3 x 5 neighbourhood without the centre, or the
// detail picture's pixel where the centre stands out from that mean by more than s1 / 2 in any
// channel. Each channel byte is worked out alone, so the first loops run on whole vectors.
void FlattenRow(const Raster& source, const Raster& C, Raster& dest, int y, int s1,
                FlattenScratch& scratch) {
    const int W = source.width();
    if (W < 5) return;
    const int bytes = 3 * W;
    const uint8_t *up = source.scanLine(y - 1), *row = source.scanLine(y),
                  *down = source.scanLine(y + 1);
    uint16_t* column = scratch.column.data();
    uint8_t* mean = scratch.mean.data();
    uint8_t* far = scratch.far.data();
    for (int i = 0; i < bytes; ++i) column[i] = static_cast<uint16_t>(up[i] + row[i] + down[i]);
    const int half = s1 / 2;
    // Channel bytes of pixels 2 .. W - 3.
    // In 16 bits (the sums stay below 3825), so that a vector holds eight bytes' worth.
    const uint16_t limit = static_cast<uint16_t>(std::clamp(half, -1, 255) + 1);
    for (int i = 6; i < bytes - 6; ++i) {
        const uint16_t others = static_cast<uint16_t>(column[i - 6] + column[i - 3] + column[i] +
                                                      column[i + 3] + column[i + 6] - row[i]);
        const uint16_t m = others / 14;
        mean[i] = static_cast<uint8_t>(m);
        const uint16_t distance = m > row[i] ? m - row[i] : row[i] - m;
        far[i] = distance >= limit;
    }
    const uint8_t* detail = C.scanLine(y);
    uint8_t* out = dest.scanLine(y);
    for (int i = 6; i < bytes - 6; i += 3) {
        const uint8_t* from = far[i] | far[i + 1] | far[i + 2] ? detail : mean;
        out[i] = from[i], out[i + 1] = from[i + 1], out[i + 2] = from[i + 2];
    }
}

}  // namespace

void FlattenColours(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    ctx.random.setSeed(1969);
    SoftenImage(source);
    const Raster C = source;
    dest = source;
    const int W = source.width(), H = source.height();

    SoftenImage(source);
    AdjustSaturation(host, source, 15);
    AdjustSaturation(host, source, 15);
    IncreaseContrast(ctx, source, 100);
    AdjustBrightness(source, 25);

    const int s1 = ctx.slider(1), s2 = ctx.slider(2), s3 = ctx.slider(3);
    const int lighten = ctx.slider(4) - 127;
    // After the first pass source and destination share their untouched border, and each pass
    // rewrites the whole interior: so instead of copying the destination back after every pass,
    // the two swap, and `behind` says the destination holds the pass before the last.
    bool behind = false;
    for (int pass = 0; pass <= s3; ++pass) {
        if (!ctx.preview()) {
            ReportProgress(host, pass, s3, 1, 1);
            host.processMessages();
        }
        if (host.cancelRequested()) {
            if (behind) dest = source;
            return;
        }
        // Each row reads the previous pass (source) and writes only its own row of dest.
        ParallelRows(2, H - 2, W, [&](int first, int last) {
            FlattenScratch scratch(W);
            for (int y = first; y < last; ++y) FlattenRow(source, C, dest, y, s1, scratch);
        });
        if (pass == 0) {
            source = dest;
        } else {
            std::swap(source, dest);
            behind = true;
        }
    }
    if (behind) dest = source;

    source = C;
    SoftenImage(source);
    const int e = 255 - s2;
    for (int y = 1; y <= H - 1; ++y) {
        const uint8_t* up = source.scanLine(y - 1);
        const uint8_t* row = source.scanLine(y);
        uint8_t* out = dest.scanLine(y);
        for (int x = 1; x <= W - 1; ++x) {
            const uint8_t* c = row + 3 * x;
            const int h = ChannelDistance(c - 3, c);
            const int v = ChannelDistance(c, up + 3 * x);
            uint8_t* o = out + 3 * x;
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = h < e && v < e ? Clamp255(o[ch] + lighten)
                                       : static_cast<uint8_t>(c[ch] * 98 / 100);
        }
    }
    SoftenImage(dest);
    if (ctx.params.finishing.texture)
        OverlayPaperTexture(ctx, dest,
                            CommonTextureStrength(ctx.params.finishing.textureStrengthOrZero()), 1);
}

namespace {

// The contour colour of a flattened pixel: lighter by 25 less a tenth of its saturation.
Bgr ContourShade(Bgr colour) {
    Hls hls = ColorRGBToHLS(colour);
    hls.l = std::min(255, std::max(10, hls.l + 25 - hls.s / 10));
    return ColorHLSToRGB(hls);
}

// ContourShade remembered for recent colours: flattened areas repeat a few colours, and the
// two HLS conversions cost far more than a lookup.
class ContourShades {
  public:
    Bgr operator()(Bgr colour) {
        const uint32_t key = 1u << 24 | colour.r << 16 | colour.g << 8 | colour.b;
        Entry& e = entries_[(key * 2654435761u) >> 20];
        if (e.key != key) e = {key, ContourShade(colour)};
        return e.shade;
    }

  private:
    struct Entry {
        uint32_t key = 0;  // 0: empty (a real key has bit 24 set)
        Bgr shade;
    };
    std::vector<Entry> entries_ = std::vector<Entry>(4096);
};

}  // namespace

void DrawColourInk(EffectContext& ctx, Raster& source, Raster& dest) {
    ctx.random.setSeed(1969);
    SoftenImage(source);
    Raster T = source;
    dest = source;
    FlattenColours(ctx, T, dest);
    AdjustBrightness(dest, ctx.slider(4) - 127);

    const int W = source.width(), H = source.height();
    const int limit = ctx.slider(2) - 64;
    ParallelRows(2, H - 2, W, [&](int first, int last) {
        std::vector<int> r;
        ContourShades shade;
        for (int y = first; y < last; ++y) {
            ContourRow(source, y, r);
            uint8_t* out = dest.scanLine(y);
            for (int x = 2; x <= W - 3; ++x) {
                uint8_t* o = out + 3 * x;
                if (r[x] / 3 >= limit) {
                    const Bgr c = shade({o[0], o[1], o[2]});
                    o[0] = c.b, o[1] = c.g, o[2] = c.r;
                } else {
                    o[0] = o[1] = o[2] = 0;
                }
            }
        }
    });
    if (ctx.params.finishing.texture)
        OverlayPaperTexture(ctx, dest,
                            CommonTextureStrength(ctx.params.finishing.textureStrengthOrZero()), 1);
}

}  // namespace ink
