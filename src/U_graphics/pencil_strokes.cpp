// Styles 16 and 23: strokes stamped from resampled pencil pictures.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "arithmetic.h"
#include "art_or_white.h"
#include "blend_sums.h"
#include "cache_fetch.h"
#include "canvas.h"
#include "edge_styles.h"
#include "effect_context.h"
#include "filters.h"
#include "parallel_rows.h"
#include "pencil_styles.h"
#include "progress.h"
#include "red_difference_map.h"
#include "resample.h"
#include "rotate.h"

namespace ink {

// --- style 16 ---

namespace {

constexpr int64_t kStrokeBudgetCap = 5'000'000'000;

// Picks a pixel whose red differs by at least D between source and drawing (the map holds that
// test). A picture where none qualifies (a white source with D > 0) would search for ever;
// after 4 tries per pixel (plus a thousand for tiny pictures) the search gives up and false
// ends the stroke phase.
bool PickStrokeCentre(Lcg& random, const RedDifferenceMap& far, int W, int H, int& x, int& y) {
    const int64_t tries = 4 * static_cast<int64_t>(W) * H + 1000;
    Lcg r = random;  // a local copy: the draws chain in registers
    bool found = false;
    for (int64_t t = 0; t < tries && !found; ++t) {
        x = r.Random(W);
        y = r.Random(H);
        found = far.at(x, y);
    }
    random = r;
    return found;
}

// The next stroke's centre, searched on a copy of the generator while this stroke is tried. It
// stands when the search starts from the same draw and no stroke has been kept in between (the
// map it read is the same).
struct LookAhead {
    bool valid = false, found = false;
    uint32_t from = 0, after = 0;  // the generator's seed before and after the search
    uint64_t kept = 0;             // the painter's count of kept strokes then
    int x = 0, y = 0;
};

// The brush K0 with its inked pixels (red below 250) marked byte by byte, so that a stroke
// works on them sixteen bytes at a time.
struct StrokeBrush {
    explicit StrokeBrush(int M) : K0(M, M) {}
    void index() {
        const int M = K0.width(), hw = M / 2, hh = M / 2, rowBytes = 3 * M;
        inked = 0;
        const size_t bytes = static_cast<size_t>(M) * rowBytes;
        weight.assign(bytes, 0);
        inkMask.assign(bytes, 0);
        comparedMask.assign(bytes, 0);
        blendMask.assign(bytes, 0);
        inkBefore.assign(static_cast<size_t>(M) * (M + 1), 0);
        for (int by = 0; by < K0.height(); ++by) {
            const uint8_t* k = K0.scanLine(by);
            for (int bx = 0; bx < K0.width(); ++bx) {
                if (k[3 * bx + 2] >= 250) continue;
                ++inked;
                // The comparison covers the 2hw x 2hh square only; the stroke paints inside
                // the brush's 1-pixel border.
                const bool isCompared = bx < 2 * hw && by < 2 * hh;
                const bool blended = bx >= 1 && bx < M - 1 && by >= 1 && by < M - 1;
                inkBefore[size_t(by) * (M + 1) + bx + 1] = 1;
                for (size_t i = size_t(by) * rowBytes + 3 * bx, e = i + 3; i < e; ++i) {
                    weight[i] = k[3 * bx + 2];
                    inkMask[i] = 0xff;
                    comparedMask[i] = isCompared ? 0xff : 0;
                    blendMask[i] = blended ? 0xff : 0;
                }
            }
        }
        for (int by = 0; by < M; ++by) {
            int* row = inkBefore.data() + size_t(by) * (M + 1);
            for (int bx = 0; bx < M; ++bx) row[bx + 1] += row[bx];
        }
    }
    Raster K0;
    int64_t inked = 0;  // pixels
    // Per byte of the M x M square, row by row: the brush's grey, and whether the byte is inked,
    // compared, blended.
    std::vector<uint8_t> weight, inkMask, comparedMask, blendMask;
    // Row by row, the inked pixels before each column (M + 1 counts a row).
    std::vector<int> inkBefore;
};

// The brush K0 turned by a random angle: the central K0-sized part of the turned scribble.
void TurnBrush(EffectContext& ctx, const Raster& scribble, StrokeBrush& brush, Raster& P) {
    Raster& K0 = brush.K0;
    ResizeBitmapQuick(scribble, K0);
    RotateBitmap(ctx.host, K0, P, ctx.random.Random(360));
    const int kw = K0.width(), kh = K0.height();
    const Rect centre{(P.width() - kw) / 2, (P.height() - kh) / 2, (P.width() + kw) / 2,
                      (P.height() + kh) / 2};
    K0.copyRect({0, 0, kw, kh}, P, centre);
    P.setSize(kw, kh);
    brush.index();
}

inline bool Inside(int px, int py, int W, int H) {
    return px >= 1 && px <= W - 2 && py >= 1 && py <= H - 2;
}

// Style 16's strokes. A stroke blends the drawing under the brush toward the average source
// colour where the brush is inked, and is kept only when that brings the drawing closer to the
// source. The work raster P carries over from stroke to stroke, and what a stroke at the edge
// takes from it outside the picture is whatever the stroke before left there; so P is kept as
// the plain steps would leave it, though a stroke inside the picture works without it.
class PastelPainter {
  public:
    PastelPainter(const Raster& source, Raster& dest, StrokeBrush& brush, int D, int F)
        : source_(source),
          dest_(dest),
          brush_(brush),
          P_(brush.K0.width(), brush.K0.width()),
          far_(source, dest, D),
          F_(F) {}

    Raster& P() {
        restoreP();
        return P_;
    }
    const RedDifferenceMap& far() const { return far_; }
    uint64_t kept() const { return kept_; }
    void tryStroke(int x, int y);
    // Fetches what a stroke centred on (x, y) reads into the cache.
    void prefetch(int x, int y) const;

  private:
    struct Clip {
        int r0, r1, c0, c1;
    };
    Clip clip(int left, int top) const;
    void average(int x, int y, int (&m)[3]) const;
    void paintP(int x, int y, const int (&m)[3]);
    void fillMean(const int (&m)[3]);
    void tryStrokeInside(int x, int y);
    void tryStrokeAnywhere(int x, int y);
    void drawP(int x, int y);
    void restoreP();

    const Raster& source_;
    Raster& dest_;
    StrokeBrush& brush_;
    Raster P_;
    RedDifferenceMap far_;
    const int F_;
    uint64_t kept_ = 0;
    std::vector<uint8_t> mean_;       // the stroke's mean colour, byte by byte along a row
    std::vector<uint8_t> unblended_;  // clear bytes, a row long
    // The last stroke inside the picture, when P does not hold what it left there yet.
    struct Pending {
        bool pending = false, kept = false;
        int x = 0, y = 0, m[3] = {0, 0, 0};
    } last_;
};

void PastelPainter::tryStroke(int x, int y) {
    const int W = source_.width(), H = source_.height();
    const int M = brush_.K0.width(), left = x - M / 2, top = y - M / 2;
    if (Inside(left, top, W, H) && Inside(left + M - 1, top + M - 1, W, H))
        tryStrokeInside(x, y);
    else
        tryStrokeAnywhere(x, y);
}

void PastelPainter::prefetch(int x, int y) const {
    const int M = brush_.K0.width();
    const int left = std::max(x - M / 2, 0), top = std::max(y - M / 2, 0);
    const int right = std::min(x - M / 2 + M, source_.width());
    const int bottom = std::min(y - M / 2 + M, source_.height());
    for (int py = top; py < bottom; ++py) {
        Prefetch(source_.scanLine(py) + 3 * left, 3 * (right - left));
        Prefetch(dest_.scanLine(py) + 3 * left, 3 * (right - left));
    }
}

// The integer mean of the source under the brush's inked pixels inside the picture's border.
void PastelPainter::average(int x, int y, int (&m)[3]) const {
    const int M = brush_.K0.width(), left = x - M / 2, top = y - M / 2, rowBytes = 3 * M;
    const Clip k = clip(left, top);
    uint64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    for (int by = k.r0; by < k.r1 && k.c0 < k.c1; ++by) {
        AddKeptChannelSums(source_.scanLine(top + by) + 3 * (left + k.c0),
                           brush_.inkMask.data() + size_t(by) * rowBytes + 3 * k.c0,
                           3 * (k.c1 - k.c0), sum);
        const int* before = brush_.inkBefore.data() + size_t(by) * (M + 1);
        count += before[k.c1] - before[k.c0];
    }
    for (int c = 0; c < 3; ++c)
        m[c] = count > 0 ? static_cast<int>(static_cast<int64_t>(sum[c]) / count) : 0;
}

// The rows and columns of the brush square from (left, top) over the picture's inside (its
// 1-pixel border left out).
PastelPainter::Clip PastelPainter::clip(int left, int top) const {
    const int W = source_.width(), H = source_.height(), M = brush_.K0.width();
    return {std::max(0, 1 - top), std::min(M, H - 1 - top), std::max(0, 1 - left),
            std::min(M, W - 1 - left)};
}

// P := the drawing's rectangle (x - hw, y - hh)-(x + hw, y + hh) stretched onto M x M, with the
// brush blended in.
void PastelPainter::paintP(int x, int y, const int (&m)[3]) {
    const int M = brush_.K0.width(), hw = M / 2, hh = M / 2, rowBytes = 3 * M;
    P_.copyRect({0, 0, M, M}, dest_, {x - hw, y - hh, x + hw, y + hh});
    fillMean(m);
    for (int by = 1; by < M - 1; ++by) {
        const size_t o = size_t(by) * rowBytes;
        BlendBytes(P_.scanLine(by), brush_.weight.data() + o, mean_.data(),
                   brush_.blendMask.data() + o, rowBytes);
    }
}

void PastelPainter::fillMean(const int (&m)[3]) {
    const int M = brush_.K0.width();
    mean_.resize(size_t(3) * M);
    for (int i = 0; i < M; ++i)
        for (int c = 0; c < 3; ++c) mean_[3 * i + c] = static_cast<uint8_t>(m[c]);
}

void PastelPainter::drawP(int x, int y) {
    const int M = brush_.K0.width(), left = x - M / 2, top = y - M / 2;
    dest_.draw(P_, left, top);
    far_.update(dest_, {left, top, left + M, top + M});
    ++kept_;
}

// The steps as written, for a stroke that reaches the picture's border.
void PastelPainter::tryStrokeAnywhere(int x, int y) {
    restoreP();
    const int M = brush_.K0.width(), left = x - M / 2, top = y - M / 2;
    int m[3];
    average(x, y, m);
    paintP(x, y, m);
    // The sums over the compared pixels inside the picture, against P as painted (a clear blend
    // mask leaves its bytes as they are).
    const Clip k = clip(left, top);
    const int rowBytes = 3 * M;
    unblended_.resize(rowBytes, 0);
    BlendSums sums;
    for (int by = k.r0; by < k.r1 && k.c0 < k.c1; ++by) {
        const size_t o = size_t(by) * rowBytes + 3 * k.c0;
        AddBlendSums(source_.scanLine(top + by) + 3 * (left + k.c0),
                     dest_.scanLine(top + by) + 3 * (left + k.c0), P_.scanLine(by) + 3 * k.c0,
                     brush_.weight.data() + o, mean_.data() + 3 * k.c0,
                     brush_.comparedMask.data() + o, unblended_.data(), 3 * (k.c1 - k.c0), sums);
    }
    const int64_t before = static_cast<int64_t>(sums.before),
                  after = static_cast<int64_t>(sums.after);
    if ((before >> 10) * F_ > after) drawP(x, y);
}

// Every pixel the stroke reads lies inside the picture: the sums read the drawing in place, row
// by row, and a kept stroke of an even brush (whose P is the drawing's square unstretched) blends
// the drawing in place.
void PastelPainter::tryStrokeInside(int x, int y) {
    const int M = brush_.K0.width(), left = x - M / 2, top = y - M / 2, rowBytes = 3 * M;
    const bool odd = M % 2 != 0;
    int m[3] = {0, 0, 0};
    {
        uint64_t sum[3] = {0, 0, 0};
        for (int by = 0; by < M; ++by)
            AddKeptChannelSums(source_.scanLine(top + by) + 3 * left,
                               brush_.inkMask.data() + size_t(by) * rowBytes, rowBytes, sum);
        const uint64_t count = static_cast<uint64_t>(brush_.inked);
        if (count > 0)
            for (int c = 0; c < 3; ++c) m[c] = static_cast<int>(sum[c] / count);
    }
    fillMean(m);

    BlendSums sums;
    for (int by = 0; by < (odd ? M - 1 : M); ++by) {
        const size_t o = size_t(by) * rowBytes;
        const uint8_t* s = source_.scanLine(top + by) + 3 * left;
        const uint8_t* d = dest_.scanLine(top + by) + 3 * left;
        const uint8_t *t = brush_.weight.data() + o, *counted = brush_.comparedMask.data() + o,
                      *blend = brush_.blendMask.data() + o;
        if (!odd) {
            AddBlendSums(s, d, d, t, mean_.data(), counted, blend, rowBytes, sums);
            continue;
        }
        // P's pixel 0 of the row is the drawing's own (never blended), pixel j the drawing's
        // j - 1, in the row above (row 0 its own).
        const uint8_t* q = dest_.scanLine(top + (by > 0 ? by - 1 : 0)) + 3 * left;
        for (int c = 0; c < 3; ++c)
            if (counted[c]) {
                sums.before += static_cast<unsigned>(std::abs(s[c] - d[c]));
                sums.after += static_cast<unsigned>(std::abs(s[c] - q[c]));
            }
        AddBlendSums(s + 3, d + 3, q, t + 3, mean_.data() + 3, counted + 3, blend + 3, rowBytes - 3,
                     sums);
    }
    const bool keep =
        static_cast<int64_t>(sums.before >> 10) * F_ > static_cast<int64_t>(sums.after);
    if (keep && odd) {
        // The stretch moves the whole square by a pixel: P as written, drawn.
        restoreP();
        paintP(x, y, m);
        drawP(x, y);
        return;
    }
    if (keep) {
        for (int by = 1; by < M - 1; ++by) {
            const size_t o = size_t(by) * rowBytes;
            BlendBytes(dest_.scanLine(top + by) + 3 * left, brush_.weight.data() + o, mean_.data(),
                       brush_.blendMask.data() + o, rowBytes);
        }
        far_.update(dest_, {left, top, left + M, top + M});
        ++kept_;
    }
    last_ = {true, keep, x, y, {m[0], m[1], m[2]}};
}

// P as the steps as written would have left it after the last stroke inside the picture: a kept
// stroke left it equal to the drawing's square it was drawn to, a dropped one the blended patch.
void PastelPainter::restoreP() {
    if (!last_.pending) return;
    last_.pending = false;
    const int M = brush_.K0.width(), left = last_.x - M / 2, top = last_.y - M / 2;
    if (last_.kept)
        P_.copyRect({0, 0, M, M}, dest_, {left, top, left + M, top + M});
    else
        paintP(last_.x, last_.y, last_.m);
}

// The drawing outside its 1-pixel border, darkened where it differs from the source or the
// edge layer is dark.
void DarkenEdges(const Raster& source, const Raster& E, Raster& dest, int strength) {
    ParallelRows(0, dest.height() - 1, dest.width(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uint8_t* s = source.scanLine(y);
            const uint8_t* e = E.scanLine(y);
            uint8_t* d = dest.scanLine(y);
            for (int x = 0; x <= dest.width() - 2; ++x) {
                int g = 0;
                for (int c = 0; c < 3; ++c)
                    g += (std::abs(d[3 * x + c] - s[3 * x + c]) + 2 * (255 - e[3 * x + c])) / 3;
                g /= 3;
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = Clamp255(d[3 * x + c] - strength * g / 300);
            }
        }
    });
}

}  // namespace

void PaintPencilStrokes(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    IncreaseContrast(ctx, source, 10);
    int s1 = ctx.slider(1);
    const int s2 = ctx.slider(2), s3 = ctx.slider(3), s4 = ctx.slider(4), s5 = ctx.slider(5);
    if (s2 <= s1) {
        // Moving the slider would raise a cancel request in the window; that is not the user's.
        const bool cancelBefore = host.cancelRequested();
        ctx.params.setSlider(1, s2);
        if (!cancelBefore) host.setCancelRequested(false);
        s1 = s2;
    }
    const int F = s5 * 150 / 100 + 640;
    const int D = (255 - s5) / 10;
    int M = s2 + 6;
    const int M0 = M;
    const int W = source.width(), H = source.height();
    const int64_t B = std::min((static_cast<int64_t>(W) * H / 2 * s3) / ((s2 - s1) / 100 + 1) * 2,
                               kStrokeBudgetCap);
    int64_t N = B / (M * M);

    dest = Raster(W, H, Bgr{240, 255, 255});
    Raster E(W, H);
    DrawEdgeStrokes(ctx, source, E, 4, 180, 20);

    Raster white;
    const Raster& scribble = ArtOrWhite(ctx.art.pencilScribble, 500, 500, white);
    StrokeBrush brush(M);
    Canvas(brush.K0).StretchDraw({0, 0, M, M}, scribble);
    brush.index();
    PastelPainter painter(source, dest, brush, D, F);
    Raster* preview = ctx.preview() ? host.previewPicture() : nullptr;
    Raster noPreview;
    Canvas previewCanvas(preview ? *preview : noPreview);
    previewCanvas.MoveTo(0, 200);
    previewCanvas.penColor = Bgr{255, 190, 128};

    int64_t i = 0, strokes = 0;
    LookAhead ahead;
    const bool lookingAhead = LargePicture(source);
    while (s1 + 5 <= M) {
        ++i;
        if (host.cancelRequested()) {
            ReportProgress(host, 101, 100, 1, 1);
            host.setBusy(false);
            return;
        }
        int x = 0, y = 0;
        bool found;
        if (ahead.valid && ahead.from == ctx.random.seed() && ahead.kept == painter.kept()) {
            ctx.random.setSeed(ahead.after);
            x = ahead.x, y = ahead.y, found = ahead.found;
        } else {
            found = PickStrokeCentre(ctx.random, painter.far(), W, H, x, y);
        }
        ahead.valid = false;
        if (!found) break;
        if (i >= N) {
            M = M * 90 / 100;
            N = B / (M * M);
            Raster& P = painter.P();
            brush.K0.setSize(M, M);
            brush.index();
            P.setSize(M, M);
            i = 0;
        }
        if (i % 500 == 0) {
            TurnBrush(ctx, scribble, brush, painter.P());
            host.processMessages();
            if (!ctx.preview()) ReportProgress(host, M0 - M, M0 - s1, 2, 2);
        }
        if (lookingAhead) {
            // The reads of a random place in a large picture then overlap this stroke's work.
            Lcg copy = ctx.random;
            ahead.from = copy.seed();
            ahead.found = PickStrokeCentre(copy, painter.far(), W, H, ahead.x, ahead.y);
            ahead.after = copy.seed();
            ahead.kept = painter.kept();
            ahead.valid = true;
            if (ahead.found) painter.prefetch(ahead.x, ahead.y);
        }
        painter.tryStroke(x, y);
        if (++strokes % 10000 == 0) host.processMessages();
        if (preview && i % 25000 == 0) {
            preview->copyRect({1, 1, 199, 199}, dest, {1, 1, 199, 199});
            for (int row : {198, 199}) {
                previewCanvas.MoveTo(0, row);
                previewCanvas.LineTo(200 - (M - s1), row);
            }
        }
    }
    ReportProgress(host, M0, M0, 2, 2);

    DarkenEdges(source, E, dest, s4);
    AdjustSaturation(host, dest, 10);
    IncreaseContrast(ctx, dest, 10);
    host.setBusy(false);
}

// --- style 23 ---

void EnsureStrokeBrushCache(EffectContext& ctx) {
    std::vector<Raster>& cache = ctx.tables.strokeBrushCache;
    if (cache.size() == 360) return;
    Raster white1, white2;
    const Raster& straight = ArtOrWhite(ctx.art.pencilStroke, 100, 100, white1);
    const Raster& curved = ArtOrWhite(ctx.art.pencilStroke2, 100, 100, white2);
    // Every third angle turns the curved stroke; each is resampled to 100 x 100 once.
    Raster straight100(100, 100), curved100(100, 100);
    ResizeBitmap(straight, straight100);
    ResizeBitmap(curved, curved100);
    std::vector<Raster> brushes(360);
    for (int a = 0; a < 360; ++a) {
        brushes[a] = Raster(100, 100);
        RotateIntoCentre(a % 3 == 0 ? curved100 : straight100, brushes[a], a);
    }
    cache = std::move(brushes);
}

namespace {

// The inked pixels (all channels <= 240) of a stroke brush resampled to s x s.
struct StrokeStamp {
    struct Pixel {
        int16_t x, y;
        uint8_t ink[3];
    };
    int size = 0;
    std::vector<Pixel> inked;
};

StrokeStamp MakeStamp(const Raster& brush, int s, Raster& scratch) {
    if (scratch.width() != s) scratch = Raster(s, s);
    ResizeBitmap(brush, scratch);
    StrokeStamp stamp;
    stamp.size = s;
    for (int by = 0; by < s; ++by) {
        const uint8_t* t = scratch.scanLine(by);
        for (int bx = 0; bx < s; ++bx, t += 3)
            if (t[0] <= 240 && t[1] <= 240 && t[2] <= 240)
                stamp.inked.push_back(
                    {static_cast<int16_t>(bx), static_cast<int16_t>(by), {t[0], t[1], t[2]}});
    }
    return stamp;
}

// Brushes come back again and again at the same few sizes: each (brush, size) is resampled
// once. The cache starts over when it grows past its budget.
class StampCache {
  public:
    const StrokeStamp& get(const std::vector<Raster>& brushes, const Raster* brush, int s) {
        const int64_t key = (brush - brushes.data()) * int64_t{1} << 32 | static_cast<uint32_t>(s);
        auto it = stamps_.find(key);
        if (it != stamps_.end()) return it->second;
        if (bytes_ > kBudget) stamps_.clear(), bytes_ = 0;
        StrokeStamp stamp = MakeStamp(*brush, s, scratch_);
        bytes_ += stamp.inked.size() * sizeof(StrokeStamp::Pixel) + 64;
        return stamps_.emplace(key, std::move(stamp)).first->second;
    }

  private:
    static constexpr size_t kBudget = size_t{96} << 20;
    std::unordered_map<int64_t, StrokeStamp> stamps_;
    size_t bytes_ = 0;
    Raster scratch_;
};

// Lays a stamp centred on (x, y): inked pixels pull the drawing toward the stroke, weighted by
// the source grey.
void PaintStroke(const StrokeStamp& stamp, Raster& dest, int x, int y, int grey) {
    const int W = dest.width(), H = dest.height();
    const int left = x - stamp.size / 2, top = y - stamp.size / 2;
    const int shift = (grey - 127) / 4;
    for (const StrokeStamp::Pixel& t : stamp.inked) {
        const int px = left + t.x, py = top + t.y;
        if (py <= 0 || py >= H - 1 || px <= 0 || px >= W - 1) continue;
        uint8_t* c = dest.scanLine(py) + 3 * px;
        for (int ch = 0; ch < 3; ++ch)
            c[ch] =
                Clamp255((5 * c[ch] + (c[ch] * grey + t.ink[ch] * (256 - grey)) / 256) / 6 + shift);
    }
}

inline int Grey(const uint8_t* p) {
    return (p[0] + p[1] + p[2]) / 3;
}

void CopyPreview(EffectContext& ctx, const Raster& dest) {
    if (Raster* preview = ctx.host.previewPicture())
        preview->copyRect({2, 2, 198, 198}, dest, {2, 2, 198, 198});
}

}  // namespace

void DrawNewPencilSketch(EffectContext& ctx, const Raster& source, Raster& dest, int threshold,
                         int iterations, int length, int abstraction, int /*unused*/) {
    EffectHost& host = ctx.host;
    Lcg& random = ctx.random;
    host.setRunningEffect(23);
    dest.fill(kWhite);
    random.setSeed(1969);
    const int W = source.width(), H = source.height();
    const int64_t area = static_cast<int64_t>(W) * H * iterations;
    const int64_t S = area / 200;
    if (!ctx.preview()) ReportProgress(host, 0, static_cast<int>(S), 1, 1);
    EnsureStrokeBrushCache(ctx);
    const std::vector<Raster>& brush = ctx.tables.strokeBrushCache;
    // No shortening when the interval rounds to 0 (a picture of a few pixels).
    const int64_t I = (area / 100) / (length + 5);
    StampCache stamps;

    // Samples need a pixel with all eight neighbours.
    for (int64_t k = 0; k <= S && W >= 3 && H >= 3; ++k) {
        if (I > 0 && k % I == 0 && length > 10) --length;
        const int x = random.Random(W - 2) + 1;
        const int y = random.Random(H - 2) + 1;
        const uint8_t *up = source.scanLine(y - 1), *row = source.scanLine(y),
                      *down = source.scanLine(y + 1);
        auto g = [](const uint8_t* p) { return Grey(p); };
        auto h = [](const uint8_t* p) { return (2 * (p[0] + p[1] + p[2])) / 3; };
        const int gx = g(up + 3 * (x - 1)) + h(row + 3 * (x - 1)) + g(down + 3 * (x - 1)) -
                       g(up + 3 * (x + 1)) - h(row + 3 * (x + 1)) - g(down + 3 * (x + 1));
        const int gy = g(up + 3 * (x - 1)) + h(up + 3 * x) + g(up + 3 * (x + 1)) -
                       g(down + 3 * (x - 1)) - h(down + 3 * x) - g(down + 3 * (x + 1));
        const int m = (std::abs(gx) + std::abs(gy)) / 8;
        const double turn = gx != 0 ? std::atan(static_cast<double>(gy) / gx) + 1.5708 : 0.0;
        const int a = static_cast<int>(std::floor(random.Random(2) + turn * 57));
        const int grey = Grey(row + 3 * x);

        const Raster* stroke = nullptr;
        int s = 0;
        if (m >= threshold) {
            s = random.Random(m * length) / 110 + 10;
            stroke = &brush[a];
        } else if (abstraction < 255 &&
                   random.Random(256 - grey) >= random.Random(8 * abstraction)) {
            s = random.Random(length) + 3;
            if (random.Random(100) >= 20)
                stroke =
                    y % 7 == 0 ? &brush[38 + random.Random(2)] : &brush[325 + random.Random(2)];
            else
                stroke = &brush[random.Random(5) + grey * 138 / 100];
        }
        if (stroke) PaintStroke(stamps.get(brush, stroke, s), dest, x, y, grey);

        if (host.cancelRequested()) {
            ReportProgress(host, 101, 100, 1, 1);
            return;
        }
        if (random.Random(1000) >= 997) {
            if (!ctx.preview()) {
                if (k % 2 == 0)
                    ReportProgress(host, static_cast<int>(k), static_cast<int>(S), 1, 1);
                host.showDrawingInProgress(dest);
            } else {
                CopyPreview(ctx, dest);
            }
            host.processMessages();
        }
    }
    ReportProgress(host, 101, 100, 1, 1);
    if (ctx.preview()) CopyPreview(ctx, dest);
}

}  // namespace ink
