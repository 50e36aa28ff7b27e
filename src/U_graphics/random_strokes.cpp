#include "random_strokes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "arithmetic.h"
#include "blend_sums.h"
#include "brush_runs.h"
#include "byte_sums.h"
#include "cache_fetch.h"
#include "canvas.h"
#include "edge_styles.h"
#include "effect_context.h"
#include "filters.h"
#include "progress.h"
#include "red_difference_map.h"
#include "resample.h"
#include "rotate.h"
#include "tiles.h"

namespace ink {

namespace {

constexpr int kStyleNumber = 15;
constexpr int kTile = 250;            // brush sheet tiles are 250 x 250
constexpr int kBrushEdge = 250;       // brush pixels this light or lighter are outside the brush
constexpr Bgr kPaper{245, 255, 255};  // style 15's off-white canvas
constexpr Bgr kPreviewPen{255, 190, 128};

inline Bgr ToBgr(Colour c) {
    return {static_cast<uint8_t>(ColourBlue(c)), static_cast<uint8_t>(ColourGreen(c)),
            static_cast<uint8_t>(ColourRed(c))};
}

// Tile t (0..39) of the brush sheet into the 250 x 250 brush picture. Without the sheet the
// brush is a plain round stamp, so that the style still paints.
void LoadBrushTile(const Raster& sheet, Raster& brush, int t) {
    brush = Raster(kTile, kTile);
    if (sheet.empty()) {
        Canvas canvas(brush);
        canvas.penColor = canvas.brushColor = kBlack;
        canvas.Ellipse({0, 0, kTile, kTile});
        return;
    }
    CopyTile(sheet, brush, kTile, kTile, t % 5, t / 5);
}

// The stroke total of the whole painting: proportional to the area and to s3, tripled at "MAX".
int64_t StrokeTotal(int64_t area, int s2, int s3, int min, bool max) {
    int64_t total = (area / 2) * s3;
    total /= (s2 - min) / 100 + 1;
    total *= 4;
    total = std::min<int64_t>(total, 700000000);
    if (max) total *= 3;
    return total;
}

inline int64_t Budget(int64_t total, int size) {
    return total / (static_cast<int64_t>(size) * size);
}

class StrokePainter {
  public:
    StrokePainter(EffectContext& ctx, Raster& S, Raster& D, int s1, int s2, int s3, int s4, int s5);
    void run();

  private:
    bool findPosition(Lcg& random, int& x, int& y) const;
    bool nextPosition(int& x, int& y);
    void lookAhead();
    bool anyPositionLeft() const;
    void newBrush();
    const Raster& brushTile(int t);
    void leaveBrushImage();
    void resizeBrush();
    void indexBrush();
    struct Under {
        int mean[3];
        int64_t allowance;
    };
    Under measureUnder(int ox, int oy) const;
    void paintPatch(int x, int y, const int (&m)[3]);
    void fillMean(const int (&m)[3]);
    bool closeEnough(int ox, int oy, int64_t allowance) const;
    bool inside(int ox, int oy) const;
    uint64_t patchDistance(int ox, int oy, const BrushRun& run, const StrokeMean& mean) const;
    bool layStroke(int x, int y);
    bool layStrokeInside(int x, int y);
    void restoreQ();
    void showPreview();
    void darkenEdges();

    EffectContext& ctx_;
    EffectHost& host_;
    Raster& S_;
    Raster& D_;
    int s1_, s2_, s3_, s4_, s5_;
    int K_ = 0, T0_ = 0, maxSize_ = 0, min_ = 0, size_ = 0;
    bool opening_ = false;
    int64_t total_ = 0, budget_ = 0;
    int c_ = 1;
    Raster E_, B_, Q_;
    std::optional<RedDifferenceMap> far_;  // where |S - D| in red reaches T0
    std::vector<BrushRun> runs_;           // where B carries paint
    std::vector<uint8_t> weight_;       // B's grey, byte by byte: each channel of a pixel its red
    std::vector<uint16_t> wideWeight_;  // the same in 16 bits
    std::vector<uint8_t> mean_;         // the stroke's mean colour, byte by byte along a row
    std::vector<uint8_t> all_;          // set bytes, a row long
    Raster tile_;                       // the brush sheet's tile the brush was last made from
    int lastTile_ = -1;
    struct Ahead {
        bool valid = false, found = false;
        uint32_t from = 0, after = 0;  // the generator's seed before and after the search
        int x = 0, y = 0;
    } ahead_;  // the tile the brush picture holds, once the loop has drawn one
    int hx_ = 0, hy_ = 0;
    // The last stroke tested in place, when Q does not hold what it left there yet.
    struct Pending {
        bool pending = false, kept = false;
        int x = 0, y = 0, m[3] = {0, 0, 0};
    } last_;
};

StrokePainter::StrokePainter(EffectContext& ctx, Raster& S, Raster& D, int s1, int s2, int s3,
                             int s4, int s5)
    : ctx_(ctx), host_(ctx.host), S_(S), D_(D), s1_(s1), s2_(s2), s3_(s3), s4_(s4), s5_(s5) {}

// Only the red channel decides where a stroke may go.
bool StrokePainter::findPosition(Lcg& random, int& x, int& y) const {
    // The search is unbounded as written: when no pixel can qualify it would never end. After a
    // while the picture is checked once; with nothing left to improve the painting ends, and a
    // long bound ends a search that keeps missing the few pixels that are left.
    constexpr int64_t kQuickTries = 4096;
    const int64_t bound = kQuickTries + 64 * static_cast<int64_t>(S_.width()) * S_.height();
    // The generator, the sizes and the map in locals: the draws then chain in registers.
    Lcg r = random;
    const int w = S_.width(), h = S_.height();
    const RedDifferenceMap& far = *far_;
    bool found = false;
    for (int64_t tries = 0; tries < bound; ++tries) {
        if (tries == kQuickTries && !anyPositionLeft()) break;
        const int px = r.Random(w), py = r.Random(h);
        if (far.at(px, py)) {
            x = px, y = py;
            found = true;
            break;
        }
    }
    random = r;
    return found;
}

// The search as looked ahead while the stroke before was laid, when it started from the same
// draw and no stroke has been kept since (the map it read is the same).
bool StrokePainter::nextPosition(int& x, int& y) {
    if (ahead_.valid && ctx_.random.seed() == ahead_.from) {
        ahead_.valid = false;
        ctx_.random.setSeed(ahead_.after);
        x = ahead_.x, y = ahead_.y;
        return ahead_.found;
    }
    ahead_.valid = false;
    return findPosition(ctx_.random, x, y);
}

// Runs the next stroke's position search on a copy of the generator and fetches what that
// stroke reads into the cache, so that the reads of a random place in a large picture overlap
// the work on this stroke instead of stalling the next.
void StrokePainter::lookAhead() {
    Lcg random = ctx_.random;
    if (opening_) random.Random(100);
    ahead_.from = random.seed();
    ahead_.found = findPosition(random, ahead_.x, ahead_.y);
    ahead_.after = random.seed();
    ahead_.valid = true;
    if (!ahead_.found) return;
    const int ox = std::max(ahead_.x - hx_, 0), oy = std::max(ahead_.y - hy_, 0);
    const int x1 = std::min(ox + B_.width(), S_.width()),
              y1 = std::min(oy + B_.height(), S_.height());
    for (int y = oy; y < y1; ++y) {
        Prefetch(S_.scanLine(y) + 3 * ox, 3 * (x1 - ox));
        Prefetch(D_.scanLine(y) + 3 * ox, 3 * (x1 - ox));
    }
}

bool StrokePainter::anyPositionLeft() const {
    return far_->any();
}

void StrokePainter::resizeBrush() {
    restoreQ();
    B_.setSize(size_, size_);
    Q_.setSize(size_, size_);
    hx_ = B_.width() >> 1;
    hy_ = B_.height() >> 1;
    indexBrush();
}

void StrokePainter::indexBrush() {
    runs_ = BrushRuns(B_, kBrushEdge);
    const int w = B_.width(), h = B_.height();
    weight_.resize(size_t(3) * w * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* b = B_.scanLine(y);
        uint8_t* g = weight_.data() + size_t(3) * w * y;
        for (int x = 0; x < w; ++x) g[3 * x] = g[3 * x + 1] = g[3 * x + 2] = b[3 * x + 2];
    }
    wideWeight_.assign(weight_.begin(), weight_.end());
    all_.assign(size_t(3) * w, 0xff);
}

// A random tile (or the user's brush), scaled to the size and turned by a random angle.
void StrokePainter::newBrush() {
    restoreQ();
    const Raster& custom = ctx_.tables.CustomBrush;
    if (ctx_.params.customBrush && !custom.empty()) {
        ctx_.tables.BrushImage = custom;
        lastTile_ = -1;
        ResizeBitmap(custom, B_);
    } else {
        lastTile_ = ctx_.random.Random(38);
        ResizeBitmap(brushTile(lastTile_), B_);
    }
    const int angle = ctx_.random.Random(360);
    RotateBitmap(host_, B_, Q_, angle);
    // Near quarter turns the turned copy is smaller than the brush; the brush then stays unturned.
    if (Q_.width() >= B_.width() && Q_.height() >= B_.height()) {
        const int bw = B_.width(), bh = B_.height(), qw = Q_.width(), qh = Q_.height();
        B_.copyRect({0, 0, bw - 1, bh - 1}, Q_,
                    {(qw - bw) >> 1, (qh - bh) >> 1, (qw + bw) >> 1, (qh + bh) >> 1});
    }
    Q_.setSize(B_.width(), B_.height());
    indexBrush();
}

// Tile t, cut into one picture kept from brush to brush: loading it into the brush picture made
// and filled a new picture at every change of brush.
const Raster& StrokePainter::brushTile(int t) {
    const Raster& sheet = ctx_.art.brushSheet;
    const bool whole = !sheet.empty() && sheet.width() >= kTile * (t % 5 + 1) &&
                       sheet.height() >= kTile * (t / 5 + 1);
    if (whole && tile_.width() == kTile && tile_.height() == kTile)
        CopyTile(sheet, tile_, kTile, kTile, t % 5, t / 5);  // every pixel taken again
    else
        LoadBrushTile(sheet, tile_, t);
    return tile_;
}

// The brush picture as loading each tile into it would have left it.
void StrokePainter::leaveBrushImage() {
    if (lastTile_ >= 0) ctx_.tables.BrushImage = std::move(tile_);
    lastTile_ = -1;
}

// The mean source colour under the brush, and the allowance: how far the canvas under it is
// from the source (in the opening, a generous start), scaled by the precision.
StrokePainter::Under StrokePainter::measureUnder(int ox, int oy) const {
    const int sw = S_.width(), sh = S_.height(), bw = B_.width(), bh = B_.height();
    // Brush rows and columns over the source's interior (rows and columns 1 .. size - 2).
    const int r0 = std::max(0, 1 - oy), r1 = std::min(bh, sh - 1 - oy);
    const int c0 = std::max(0, 1 - ox), c1 = std::min(bw, sw - 1 - ox);
    uint64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    int64_t base = opening_ ? 300000 : -static_cast<int64_t>(255 - s5_) * hx_;
    uint64_t far = 0;
    ForEachRun(runs_, r0, r1, c0, c1, [&](int o, int first, int last) {
        // The allowance covers the even part of an odd brush only.
        const int near = o < 2 * hy_ ? std::max(std::min(last, 2 * hx_) - first, 0) : 0;
        AddChannelAndDistanceSums(S_.scanLine(oy + o) + 3 * (ox + first),
                                  D_.scanLine(oy + o) + 3 * (ox + first), last - first, near, sum,
                                  far);
        count += last - first;
    });
    base += static_cast<int64_t>(far);
    Under u{{0, 0, 0}, (std::max<int64_t>(base, 0) >> 10) * K_};
    if (count >= 1)
        for (int c = 0; c < 3; ++c)
            u.mean[c] = static_cast<int>(static_cast<int64_t>(sum[c]) / count);
    return u;
}

// Q takes the canvas under the brush, with the brush laid on it in colour m.
void StrokePainter::paintPatch(int x, int y, const int (&m)[3]) {
    Q_.copyRect({0, 0, Q_.width(), Q_.height()}, D_, {x - hx_, y - hy_, x + hx_, y + hy_});
    const int rows = std::min(Q_.height(), B_.height()), columns = std::min(Q_.width(), B_.width());
    const int bytes = 3 * B_.width();
    fillMean(m);
    ForEachRun(runs_, 1, rows - 1, 1, columns - 1, [&](int o, int first, int last) {
        BlendBytes(Q_.scanLine(o) + 3 * first, weight_.data() + size_t(bytes) * o + 3 * first,
                   mean_.data(), all_.data(), 3 * (last - first));
    });
}

void StrokePainter::fillMean(const int (&m)[3]) {
    const int bytes = 3 * B_.width();
    mean_.resize(bytes);
    for (int i = 0; i < bytes; i += 3)
        for (int c = 0; c < 3; ++c) mean_[i + c] = static_cast<uint8_t>(m[c]);
}

// Whether the painted patch is nearer the source under the brush than the allowance.
bool StrokePainter::closeEnough(int ox, int oy, int64_t allowance) const {
    const int w = D_.width(), h = D_.height();
    const int r0 = std::max(0, 1 - oy), r1 = std::min(Q_.height(), h - 1 - oy);
    const int c0 = std::max(0, 1 - ox), c1 = std::min(Q_.width(), w - 1 - ox);
    int64_t error = 0;
    // The error only grows: once it reaches the allowance the answer is no.
    for (auto run = runs_.begin(); run != runs_.end() && error < allowance; ++run) {
        const int first = std::max(run->first, c0), last = std::min(run->last, c1);
        if (run->row < r0 || run->row >= r1 || first >= last) continue;
        const uint8_t* s = S_.scanLine(oy + run->row) + 3 * (ox + first);
        const uint8_t* q = Q_.scanLine(run->row) + 3 * first;
        ByteSums far;
        AddByteSums(s, q, 3 * (last - first), far);
        error += static_cast<int64_t>(far.absDiff);
    }
    return error < allowance;
}

// Fills the brush with the mean source colour under it on a copy of the canvas, and lays it when
// it brings the canvas close enough to the source.
bool StrokePainter::layStroke(int x, int y) {
    const int ox = x - hx_, oy = y - hy_;  // canvas position of the brush's corner
    if (inside(ox, oy)) return layStrokeInside(x, y);
    restoreQ();
    const Under under = measureUnder(ox, oy);
    paintPatch(x, y, under.mean);
    if (!closeEnough(ox, oy, under.allowance)) return false;
    D_.draw(Q_, ox, oy);
    far_->update(D_, {ox, oy, ox + Q_.width(), oy + Q_.height()});
    ahead_.valid = false;
    return true;
}

// Whether the brush square lies inside the picture's 1-pixel border, where every pixel a stroke
// reads is in the picture.
bool StrokePainter::inside(int ox, int oy) const {
    const int bw = B_.width(), bh = B_.height();
    return Q_.width() == bw && Q_.height() == bh && ox >= 1 && oy >= 1 &&
           ox + bw <= D_.width() - 1 && oy + bh <= D_.height() - 1;
}

// The distance from the source of the patch Q would hold along one brush run, read from the
// canvas in place. The patch of an odd brush is one pixel short and stretched: its column j is
// the canvas's column j - 1 (column 0 its own), and likewise for rows. The brush's 1-pixel
// border is not blended.
uint64_t StrokePainter::patchDistance(int ox, int oy, const BrushRun& run,
                                      const StrokeMean& mean) const {
    const int bw = B_.width(), bh = B_.height(), o = run.row;
    const int shift = bw % 2 != 0 ? 1 : 0;
    const uint8_t* s = S_.scanLine(oy + o) + 3 * ox;
    const uint8_t* d = D_.scanLine(oy + (o > 0 ? o - shift : 0)) + 3 * ox;
    uint64_t sum = 0;
    const auto plain = [&](int from, int to) {
        if (from >= to) return;
        if (from == 0) {
            for (int c = 0; c < 3; ++c) sum += static_cast<unsigned>(std::abs(s[c] - d[c]));
            if (++from == to) return;
        }
        ByteSums far;
        AddByteSums(s + 3 * from, d + 3 * (from - shift), 3 * (to - from), far);
        sum += far.absDiff;
    };
    if (o < 1 || o >= bh - 1) {
        plain(run.first, run.last);
        return sum;
    }
    const int a = std::max(run.first, 1), b = std::min(run.last, bw - 1);
    plain(run.first, std::min(run.last, 1));
    if (a < b)
        sum += BlendedDistance(s + 3 * a, d + 3 * (a - shift),
                               wideWeight_.data() + size_t(3) * bw * o + 3 * a, mean, 3 * (b - a));
    plain(std::max(run.first, bw - 1), run.last);
    return sum;
}

// layStroke for a brush square inside the picture: the patch is tested on the canvas in place,
// and a kept stroke of an even brush (whose patch is the canvas's square unstretched) is blended
// into the canvas in place. Q is only brought up to date when it is read again (restoreQ).
bool StrokePainter::layStrokeInside(int x, int y) {
    const int ox = x - hx_, oy = y - hy_, bw = B_.width(), bh = B_.height();
    const Under under = measureUnder(ox, oy);
    const StrokeMean mean(under.mean);
    uint64_t error = 0;
    const uint64_t allowance = static_cast<uint64_t>(std::max<int64_t>(under.allowance, 0));
    // The error only grows: once it reaches the allowance the answer is no.
    for (auto run = runs_.begin(); run != runs_.end() && error < allowance; ++run)
        error += patchDistance(ox, oy, *run, mean);
    const bool keep = error < allowance;
    if (keep && bw % 2 != 0) {
        paintPatch(x, y, under.mean);
        D_.draw(Q_, ox, oy);
    } else if (keep) {
        fillMean(under.mean);
        const int bytes = 3 * bw;
        ForEachRun(runs_, 1, bh - 1, 1, bw - 1, [&](int o, int first, int last) {
            BlendBytes(D_.scanLine(oy + o) + 3 * (ox + first),
                       weight_.data() + size_t(bytes) * o + 3 * first, mean_.data(), all_.data(),
                       3 * (last - first));
        });
    }
    if (keep) {
        far_->update(D_, {ox, oy, ox + bw, oy + bh});
        ahead_.valid = false;
    }
    last_ = {true, keep, x, y, {under.mean[0], under.mean[1], under.mean[2]}};
    return keep;
}

// Q as the plain steps would have left it after the last stroke tested in place: a kept stroke
// left it equal to the canvas's square it was drawn to, a dropped one the painted patch.
void StrokePainter::restoreQ() {
    if (!last_.pending) return;
    last_.pending = false;
    const int ox = last_.x - hx_, oy = last_.y - hy_, bw = Q_.width(), bh = Q_.height();
    if (last_.kept)
        Q_.copyRect({0, 0, bw, bh}, D_, {ox, oy, ox + bw, oy + bh});
    else
        paintPatch(last_.x, last_.y, last_.m);
}

void StrokePainter::showPreview() {
    Raster* preview = host_.previewPicture();
    if (!preview) return;
    preview->copyRect({1, 1, 199, 199}, D_, {1, 1, 199, 199});
    Canvas pen(*preview);
    pen.penColor = kPreviewPen;
    const int end = 200 - (size_ - min_);
    pen.MoveTo(0, 198);
    pen.LineTo(end, 198);
    pen.MoveTo(0, 199);
    pen.LineTo(end, 199);
}

// Darkens the painting where it is far from the source and along the source's edge strokes.
void StrokePainter::darkenEdges() {
    for (int y = 0; y < D_.height() - 1; ++y) {
        uint8_t* d = D_.scanLine(y);
        const uint8_t* s = S_.scanLine(y);
        const uint8_t* e = E_.scanLine(y);
        for (int x = 0; x < D_.width() - 1; ++x) {
            int sum = 0;
            for (int c = 0; c < 3; ++c)
                sum += (std::abs(d[3 * x + c] - s[3 * x + c]) + 2 * (255 - e[3 * x + c])) / 3;
            const int g = (sum / 3) * s4_ / 300;
            for (int c = 0; c < 3; ++c) d[3 * x + c] = Clamp255(d[3 * x + c] - g);
        }
    }
}

void StrokePainter::run() {
    const bool preview = ctx_.preview();
    if (preview && host_.frameRendering()) return;
    ReportProgress(host_, 0, 10, 1, 2);
    IncreaseContrast(ctx_, S_, 10);
    opening_ = ctx_.params.CurrentStyle == kStyleNumber;
    ctx_.random.seedFromClock();

    K_ = 2 * s5_ + 514;
    T0_ = (255 - s5_) / 10;
    maxSize_ = s2_ + 6;
    min_ = s1_ >= s2_ ? s2_ : s1_;
    size_ = maxSize_;
    const bool max = ctx_.params.ValueLabels[2] == "MAX";
    total_ = StrokeTotal(static_cast<int64_t>(D_.width()) * D_.height(), s2_, s3_, min_, max);
    budget_ = Budget(total_, size_);

    D_ = Raster(S_.width(), S_.height(), opening_ ? kPaper : ToBgr(ctx_.frame.FrameFillColor));
    if (host_.frameRendering())
        E_ = Raster(S_.width(), S_.height());
    else
        DrawEdgeStrokes(ctx_, S_, E_, 4, 180, 20);
    far_.emplace(S_, D_, T0_);
    LoadBrushTile(ctx_.art.brushSheet, ctx_.tables.BrushImage, 0);
    B_ = Raster(size_, size_);
    B_.copyRect({0, 0, size_, size_}, ctx_.tables.BrushImage,
                {0, 0, ctx_.tables.BrushImage.width(), ctx_.tables.BrushImage.height()});
    hx_ = B_.width() >> 1;
    hy_ = B_.height() >> 1;
    indexBrush();
    Q_ = Raster(size_, size_);
    c_ = 1;

    // Looking ahead pays where the canvas and the source outgrow the cache.
    const bool lookingAhead = LargePicture(S_);
    while (size_ >= min_ + 5) {
        if (opening_) {
            if (ctx_.random.Random(100) < 16) ++c_;
        } else {
            ++c_;
        }
        if (host_.cancelRequested()) {
            ReportProgress(host_, 101, 100, 1, 1);
            leaveBrushImage();
            return;
        }
        int x = 0, y = 0;
        if (!nextPosition(x, y)) break;
        if (c_ >= budget_) {
            opening_ = false;
            size_ = size_ * 90 / 100;
            budget_ = Budget(total_, size_);
            resizeBrush();
            c_ = 0;
        }
        if (c_ % 500 == 0) {
            opening_ = false;
            newBrush();
            host_.processMessages();
            if (!ctx_.preview() && !host_.frameRendering())
                ReportProgress(host_, maxSize_ - size_, maxSize_ - min_, 2, 2);
        }
        if (lookingAhead) lookAhead();
        layStroke(x, y);
        if (c_ % 5000 == 0) {
            host_.processMessages();
            if (c_ % 20000 == 0 && !ctx_.preview()) host_.showDrawingInProgress(D_);
            if (ctx_.preview() && c_ % 25000 == 0) showPreview();
        }
    }
    ReportProgress(host_, maxSize_, maxSize_, 2, 2);
    leaveBrushImage();
    B_ = Raster();
    Q_ = Raster();
    darkenEdges();
    IncreaseContrast(ctx_, D_, 20);
    SharpenImage(D_);
    host_.setBusy(false);
}

}  // namespace

void PaintRandomStrokes(EffectContext& ctx, Raster& source, Raster& dest, int s1, int s2, int s3,
                        int s4, int s5) {
    StrokePainter(ctx, source, dest, s1, s2, s3, s4, s5).run();
}

}  // namespace ink
