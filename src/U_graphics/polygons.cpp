#include "polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "arithmetic.h"
#include "byte_sums.h"
#include "canvas.h"
#include "effect_context.h"
#include "filters.h"
#include "pending_polygons.h"
#include "polygon_cover.h"
#include "progress.h"

namespace ink {

namespace {

constexpr int kStyleNumber = 22;       // both styles run as effect 22
constexpr int kFailureLimit = 800;     // consecutive rejections that end the painting
constexpr int kTestedSizeLimit = 500;  // larger shapes are drawn without a test
constexpr Bgr kPreviewPen{255, 190, 128};
constexpr int kRunSlack = 2;  // bytes a shaded run may write past its end

inline int ColourDistance(const uint8_t* a, const uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// --- ShadeTriangle ---

struct ShadedEdge {
    float x = 0, dx = 0;
    float c[3] = {0, 0, 0}, dc[3] = {0, 0, 0};  // red, green, blue
};

ShadedEdge EdgeBetween(const ShadedVertex& from, const ShadedVertex& to, float h) {
    ShadedEdge e;
    e.x = static_cast<float>(from.x);
    e.dx = static_cast<float>(to.x - from.x) / h;
    const float a[3] = {from.red, from.green, from.blue}, b[3] = {to.red, to.green, to.blue};
    for (int i = 0; i < 3; ++i) {
        e.c[i] = a[i];
        e.dc[i] = (b[i] - a[i]) / h;
    }
    return e;
}

inline void Advance(ShadedEdge& e) {
    e.x += e.dx;
    for (int i = 0; i < 3; ++i) e.c[i] += e.dc[i];
}

inline float NonZero(float h) {
    return h == 0 ? 0.001f : h;
}

// A channel as the row writes it; -1 when it truncates outside 0..255.
inline int TruncatedChannel(float v) {
    if (!(v > -1.0f && v < 256.0f)) return -1;
    return Trunc(v);
}

enum class RowResult { Drawn, Stop, Failed };

// n pixels from red, green, blue `colour` on, adding `step` after each, written to out as B, G, R
// (with room for kRunSlack bytes more). Returns how many were written: fewer when a channel
// truncates outside 0..255.
int ShadeRun(const float (&colour)[3], const float (&step)[3], int n, uint8_t* out) {
#if defined(__SSE2__)
    // The three channels side by side: the same single-precision additions, one per lane.
    const __m128 start = _mm_setr_ps(colour[2], colour[1], colour[0], 0.0f);
    const __m128 d = _mm_setr_ps(step[2], step[1], step[0], 0.0f);
    const __m128 low = _mm_set1_ps(-1.0f), high = _mm_set1_ps(256.0f);
    auto inside = [&](__m128 c) {
        return _mm_movemask_ps(_mm_and_ps(_mm_cmpgt_ps(c, low), _mm_cmplt_ps(c, high))) == 0xf;
    };
    auto write = [](__m128 c, uint8_t* to) {
        const __m128i v = _mm_cvttps_epi32(c);
        const int bgr = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(v, v), v));
        std::memcpy(to, &bgr, 4);  // the fourth byte is overwritten by the next pixel
    };
    if (n <= 0) return 0;
    // Adding the same step over and over moves each channel one way only, so the run stays in
    // range when its first and last colours do; only a run that leaves it is tested pixel by
    // pixel, to find where it ends.
    __m128 c = start, last = start;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        const __m128 c1 = _mm_add_ps(c, d), c2 = _mm_add_ps(c1, d), c3 = _mm_add_ps(c2, d);
        const __m128i bytes =
            _mm_packus_epi16(_mm_packs_epi32(_mm_cvttps_epi32(c), _mm_cvttps_epi32(c1)),
                             _mm_packs_epi32(_mm_cvttps_epi32(c2), _mm_cvttps_epi32(c3)));
        // Four pixels of B, G, R and a spare byte, written as two runs of six bytes.
        const uint64_t a = static_cast<uint64_t>(_mm_cvtsi128_si64(bytes));
        const uint64_t b = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_srli_si128(bytes, 8)));
        const uint64_t first = (a & 0xffffff) | ((a >> 8) & 0xffffff000000);
        const uint64_t second = (b & 0xffffff) | ((b >> 8) & 0xffffff000000);
        std::memcpy(out + 3 * k, &first, 8);
        std::memcpy(out + 3 * k + 6, &second, 8);
        last = c3;
        c = _mm_add_ps(c3, d);
    }
    for (; k < n; ++k) {
        write(c, out + 3 * k);
        last = c;
        c = _mm_add_ps(c, d);
    }
    if (inside(start) && inside(last)) return n;
    c = start;
    for (int k = 0; k < n; ++k, out += 3) {
        if (!inside(c)) return k;
        write(c, out);
        c = _mm_add_ps(c, d);
    }
    return n;
#else
    float c[3] = {colour[0], colour[1], colour[2]};
    for (int k = 0; k < n; ++k, out += 3) {
        const int r = TruncatedChannel(c[0]), g = TruncatedChannel(c[1]),
                  b = TruncatedChannel(c[2]);
        if (r < 0 || g < 0 || b < 0) return k;
        out[0] = static_cast<uint8_t>(b);
        out[1] = static_cast<uint8_t>(g);
        out[2] = static_cast<uint8_t>(r);
        for (int i = 0; i < 3; ++i) c[i] += step[i];
    }
    return n;
#endif
}

// What a row of the triangle produced: `count` colours from column `first` on.
struct ShadedRow {
    RowResult result;
    int first = 0, count = 0;
};

// One row between the two edges, its colours written to out (B, G, R; room for `width` pixels).
// A colour outside 0..255 ends the row there, and the triangle with it.
ShadedRow ShadeRow(int row, const ShadedEdge& left, const ShadedEdge& right, int width, int height,
                   uint8_t* out) {
    if (row > height - 1) return {RowResult::Stop};
    if (row < 0) return {RowResult::Drawn};
    const float span = NonZero(right.x - left.x + 1);
    float step[3], colour[3];
    for (int i = 0; i < 3; ++i) step[i] = (right.c[i] - left.c[i]) / span;
    int first;
    if (left.x < 0) {
        first = 0;
        for (int i = 0; i < 3; ++i) colour[i] = left.c[i] + std::fabs(left.x) * step[i];
    } else {
        first = Round(left.x);
        for (int i = 0; i < 3; ++i) colour[i] = left.c[i];
    }
    const int last = right.x - 1 > width - 1 ? width - 1 : Round(right.x) - 1;
    const int n = std::max(last - first + 1, 0);
    const int done = ShadeRun(colour, step, n, out);
    return {done == n ? RowResult::Drawn : RowResult::Failed, first, done};
}

// The triangle's pixels in the coordinates of a width x height raster, row by row:
// sink(row, first, count, colours) for each row's run of `count` pixels from column `first`.
template <typename Sink>
bool ShadeTriangleInto(const ShadedTriangle& t, int width, int height, Sink sink) {
    ShadedVertex A = t[0], B = t[1], C = t[2];
    ShadedVertex* M = B.y > A.y ? &B : &A;
    if (M->y >= C.y) std::swap(*M, C);
    if (B.y <= A.y) std::swap(A, B);
    const float hAC = NonZero(static_cast<float>(C.y - A.y));
    const float hAB = NonZero(static_cast<float>(B.y - A.y));
    const float xm = static_cast<float>(C.x - A.x) * hAB / hAC + static_cast<float>(A.x);
    const bool bOnRight = static_cast<float>(B.x) > xm;
    ShadedEdge longEdge = EdgeBetween(A, C, hAC), shortEdge = EdgeBetween(A, B, hAB);
    ShadedEdge& left = bOnRight ? longEdge : shortEdge;
    ShadedEdge& right = bOnRight ? shortEdge : longEdge;
    std::vector<uint8_t> colours(3 * static_cast<size_t>(std::max(width, 0)) + kRunSlack);
    // Shades rows [from, to); false when the triangle ends there.
    auto rows = [&](int from, int to, bool& ok) {
        for (int row = from; row < to; ++row) {
            const ShadedRow r = ShadeRow(row, left, right, width, height, colours.data());
            if (r.count > 0) sink(row, r.first, r.count, colours.data());
            if (r.result != RowResult::Drawn) {
                ok = r.result == RowResult::Stop;
                return false;
            }
            Advance(left);
            Advance(right);
        }
        return true;
    };
    bool ok = true;
    if (!rows(A.y, B.y, ok)) return ok;
    // The edge that ended at B goes on to C.
    shortEdge = EdgeBetween(B, C, NonZero(static_cast<float>(C.y - B.y)));
    rows(B.y, C.y, ok);
    return ok;
}

// --- the shared painting loop ---

// The contrast map: how far each interior pixel lies from the mean of its 8 neighbours.
std::vector<uint8_t> ContrastMap(const Raster& s) {
    const int w = s.width(), h = s.height();
    std::vector<uint8_t> t(static_cast<size_t>(w) * h, 0);
    for (int y = 1; y < h - 1; ++y) {
        const uint8_t* up = s.scanLine(y - 1);
        const uint8_t* row = s.scanLine(y);
        const uint8_t* down = s.scanLine(y + 1);
        for (int x = 1; x < w - 1; ++x) {
            int d = 0;
            for (int c = 0; c < 3; ++c) {
                const int l = 3 * (x - 1) + c, m = 3 * x + c, r = 3 * (x + 1) + c;
                const int n =
                    (up[l] + up[m] + up[r] + row[l] + row[r] + down[l] + down[m] + down[r]) >> 3;
                d += std::abs(row[m] - n);
            }
            t[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(d / 3);
        }
    }
    return t;
}

enum class Outcome { Untested, Accepted, Rejected };

// Over n pixels: |source - canvas| added to `before`, |source - shape| to `after`.
inline void AddRunDistances(const uint8_t* s, const uint8_t* d, const uint8_t* shape, int n,
                            int64_t& before, int64_t& after) {
    AddDistancePair(s, d, shape, 3 * n, before, after);
}

// A shape's box: the square of side R around (x, y) cut at the picture's edge.
struct Box {
    int left, top, right, bottom;
};

Box BoxAround(int x, int y, int half, int w, int h) {
    return {std::max(0, x - half), std::max(0, y - half), std::min(w, x + half),
            std::min(h, y + half)};
}

// The stop a long run of rejections raises belongs to the effect: it is cleared again when the
// effect returns, unless the request was already set by then.
class SelfStop {
  public:
    explicit SelfStop(EffectHost& host) : host_(host) {}
    ~SelfStop() {
        if (raised_) host_.setCancelRequested(false);
    }
    void raise() {
        if (!host_.cancelRequested()) raised_ = true;
        host_.setCancelRequested(true);
        if (!host_.retouchBrushMode()) host_.showParametersWindow();
    }

  private:
    EffectHost& host_;
    bool raised_ = false;
};

struct Sliders {
    int s1, s2, s3, s4, s5;
};

// Places one shape around (x, y) of size R; says whether it was tested and kept. A painter may
// keep untested shapes aside: the canvas is read through canvasPixel, and layPending is called
// before anything else reads it.
class ShapePainter {
  public:
    virtual ~ShapePainter() = default;
    virtual Outcome place(Raster& S, Raster& D, int x, int y, int R) = 0;
    virtual const uint8_t* canvasPixel(const Raster& D, int x, int y) const {
        return D.scanLine(y) + 3 * x;
    }
    virtual void layPending(Raster&) {}
};

class Emergence {
  public:
    Emergence(EffectContext& ctx, Raster& S, Raster& D, int countOffset)
        : ctx_(ctx), host_(ctx.host), S_(S), D_(D), countOffset_(countOffset) {}

    void run(ShapePainter& painter);

  private:
    void paint();
    bool cancelled();
    void showProgress(int k);
    int shapeSize(int k) const;
    bool findPosition(int k, int& x, int& y);

    EffectContext& ctx_;
    EffectHost& host_;
    Raster& S_;
    Raster& D_;
    int countOffset_;
    Sliders s_{};
    int K0_ = 0;
    std::vector<uint8_t> T_;
    Raster* preview_ = nullptr;
    ShapePainter* painter_ = nullptr;
};

int Emergence::shapeSize(int k) const {
    if (k > s_.s2 * 128 + 2000) return 1000;  // the opening phase
    return std::min((k >> 7) + 2 * s_.s4 + 20, 2 * s_.s5 + 20);
}

// Stops at the first candidate whose score exceeds the threshold, or after 76 candidates; one
// found only at the 75th draw or later is not used.
bool Emergence::findPosition(int k, int& x, int& y) {
    const int w = S_.width(), h = S_.height();
    const int threshold = s_.s1 - (k >> 8);
    int score = -100000, tries = 0;
    while (threshold >= score && tries <= 75) {
        x = ctx_.random.Random(w);
        y = ctx_.random.Random(h);
        score = ColourDistance(S_.scanLine(y) + 3 * x, painter_->canvasPixel(D_, x, y)) +
                T_[static_cast<size_t>(y) * w + x];
        ++tries;
    }
    return tries < 75;
}

bool Emergence::cancelled() {
    host_.processMessages();
    if (!host_.cancelRequested()) return false;
    ReportProgress(host_, 110, 100, 1, 1);
    return true;
}

void Emergence::showProgress(int k) {
    if (k % 250 != 0) return;
    ReportProgress(host_, K0_ - k, K0_, 1, 1);
    if (!ctx_.preview() && !host_.retouchBrushMode()) {
        painter_->layPending(D_);
        host_.showDrawingInProgress(D_);
    } else if (k % 1000 == 0 && !host_.retouchBrushMode() && preview_) {
        painter_->layPending(D_);
        // A two-pixel progress bar along the preview's bottom.
        preview_->copyRect({1, 1, 199, 199}, D_, {1, 1, 199, 199});
        Canvas pen(*preview_);
        pen.penColor = kPreviewPen;
        const int end = static_cast<int>(static_cast<int64_t>(K0_ - k) * 200 / K0_);
        pen.MoveTo(0, 198);
        pen.LineTo(end, 198);
        pen.MoveTo(0, 199);
        pen.LineTo(end, 199);
    }
}

void Emergence::run(ShapePainter& painter) {
    painter_ = &painter;
    paint();
    painter.layPending(D_);
}

void Emergence::paint() {
    s_ = {ctx_.slider(1), ctx_.slider(2), ctx_.slider(3), ctx_.slider(4), ctx_.slider(5)};
    if (s_.s4 > s_.s5) {
        ctx_.params.setSlider(5, s_.s4);
        s_.s5 = s_.s4;
    }
    D_.fill(kBlack);
    host_.setRunningEffect(kStyleNumber);
    preview_ = host_.previewPicture();
    ctx_.random.setSeed(1969);
    int mult = 1;
    T_ = ContrastMap(S_);
    IncreaseContrast(ctx_, S_, s_.s3 * 2);
    AdjustBrightness(S_, s_.s3 / 8);
    // The preview places one shape per count; larger pictures receive more.
    const int base = ctx_.preview() ? 0 : (D_.width() / 102 + D_.height() / 77) / 20 + 2;
    int m = 0;
    K0_ = s_.s2 * 128 + countOffset_;
    ReportProgress(host_, 0, K0_, 1, 1);
    if (ctx_.params.ValueLabels[1] == "MAX") mult = 3;
    int failures = 0;
    SelfStop selfStop(host_);

    for (int k = K0_; k >= 0; --k) {
        if (k < 7000) m = (7000 - k) / (1315 - 5 * s_.s2);
        if (k % 300 == 0) host_.processMessages();
        if (k % 100 == 0) {
            if (k % 500 == 0) ReportProgress(host_, K0_ - k, K0_, 1, 1);
            if (cancelled()) return;
        }
        const int shapes = mult * m * base;
        for (int i = 0; i <= shapes; ++i) {
            const int R = shapeSize(k);
            int x = 0, y = 0;
            if (!findPosition(k, x, y)) {
                if (i % 50 == 0 && cancelled()) return;
                continue;
            }
            const Outcome outcome = painter_->place(S_, D_, x, y, R);
            if (outcome == Outcome::Accepted) {
                failures = 0;
            } else if (outcome == Outcome::Rejected && ++failures == kFailureLimit) {
                selfStop.raise();
            }
            if (i % 50 == 0) {
                showProgress(k);
                if (cancelled()) return;
            }
        }
    }
}

int ClampTo(int v, int limit) {
    return std::min(std::max(v, 0), limit);
}

// Style 22: a flat polygon through the position and three random corners, in their mean colour.
class PolygonPainter : public ShapePainter {
  public:
    explicit PolygonPainter(Lcg& random) : random_(random) {}

    Outcome place(Raster& S, Raster& D, int x, int y, int R) override {
        const int w = D.width(), h = D.height(), half = R >> 1;
        int xs[3], ys[3];
        for (int& v : xs) v = ClampTo(x + random_.Random(R) - half, w - 1);
        ys[0] = ClampTo(y + random_.Random(R - 7) - half, h - 1);
        ys[1] = ClampTo(y + random_.Random(R) - half, h - 1);
        ys[2] = ClampTo(y + random_.Random(R) - half, h - 1);
        int sum[3] = {0, 0, 0};
        const Point corners[4] = {{x, y}, {xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}};
        for (const Point& p : corners) {
            const uint8_t* s = S.scanLine(p.y) + 3 * p.x;
            for (int c = 0; c < 3; ++c) sum[c] += s[c];
        }
        const Bgr colour{static_cast<uint8_t>(sum[0] >> 2), static_cast<uint8_t>(sum[1] >> 2),
                         static_cast<uint8_t>(sum[2] >> 2)};
        if (R > kTestedSizeLimit) {
            pending_.add(corners, colour, w, h);
            return Outcome::Untested;
        }
        pending_.lay(D);
        return tryPolygon(S, D, corners, colour, BoxAround(x, y, half, w, h));
    }

    const uint8_t* canvasPixel(const Raster& D, int x, int y) const override {
        return pending_.pixel(D, x, y);
    }
    void layPending(Raster& D) override { pending_.lay(D); }

  private:
    // Only the pixels the polygon covers can tip the balance: elsewhere the canvas stays as it
    // is. They are tested in the box and laid in full when the polygon brings them closer.
    Outcome tryPolygon(const Raster& S, Raster& D, const Point (&corners)[4], Bgr colour,
                       const Box& box) {
        int x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Point& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        Point shifted[4];
        for (int i = 0; i < 4; ++i) shifted[i] = {corners[i].x - x0, corners[i].y - y0};
        cover_.take(shifted, x1 - x0 + 1, y1 - y0 + 1);
        paint_.resize(3 * static_cast<size_t>(x1 - x0 + 1));
        for (size_t i = 0; i < paint_.size(); i += 3)
            paint_[i] = colour.b, paint_[i + 1] = colour.g, paint_[i + 2] = colour.r;
        int64_t before = 0, after = 0;
        for (int Y = std::max(box.top, y0); Y < std::min(box.bottom, y1 + 1); ++Y) {
            cover_.forEachRun(Y - y0, std::max(box.left, x0) - x0, std::min(box.right, x1 + 1) - x0,
                              [&](int first, int last) {
                                  const int at = 3 * (x0 + first);
                                  AddRunDistances(S.scanLine(Y) + at, D.scanLine(Y) + at,
                                                  paint_.data(), last - first, before, after);
                              });
        }
        if (after >= before) return Outcome::Rejected;
        for (int Y = y0; Y <= y1; ++Y)
            cover_.forEachRun(Y - y0, 0, x1 - x0 + 1, [&](int first, int last) {
                std::memcpy(D.scanLine(Y) + 3 * (x0 + first), paint_.data(),
                            3 * static_cast<size_t>(last - first));
            });
        return Outcome::Accepted;
    }

    Lcg& random_;
    PendingPolygons pending_;  // the opening phase's polygons, not laid yet
    PolygonCover cover_;
    std::vector<uint8_t> paint_;  // a row of the polygon's colour
};

// Style 25: a triangle through the position and two random corners, shaded between the
// source colours at its corners.
class TrianglePainter : public ShapePainter {
  public:
    TrianglePainter(Lcg& random, int s1) : random_(random), margin_(s1 / 8) {}

    Outcome place(Raster& S, Raster& D, int x, int y, int R) override {
        const int w = D.width(), h = D.height(), half = R >> 1, inset = R / 16;
        const int x1 = ClampTo(x + inset + random_.Random(R - inset) - half, w - 1);
        const int x2 = ClampTo(x + inset + random_.Random(R - inset) - half, w - 1);
        const int y1 = ClampTo(y + inset + random_.Random(R - inset) - half, h - 1);
        const int y2 = ClampTo(y + inset + random_.Random(R - inset) - half, h - 1);
        ShadedTriangle t{Corner(S, x, y), Corner(S, x1, y1), Corner(S, x2, y2)};
        if (R > kTestedSizeLimit) {
            ShadeTriangle(D, t);
            return Outcome::Untested;
        }
        const Box box = BoxAround(x, y, half, w, h);
        for (ShadedVertex& v : t) v.x -= box.left, v.y -= box.top;
        return tryTriangle(S, D, t, box, R);
    }

  private:
    static ShadedVertex Corner(const Raster& S, int x, int y) {
        const uint8_t* p = S.scanLine(y) + 3 * x;
        return {x, y, static_cast<float>(p[2]), static_cast<float>(p[1]), static_cast<float>(p[0])};
    }

    // The triangle is shaded in the coordinates of an R x R copy of the canvas at the box's
    // corner, kept to its corners' bounding box, once: the runs are kept for the test and for
    // laying. Only its pixels can tip the balance (elsewhere the canvas stays as it is): they are
    // tested in the box, then laid on the canvas when the triangle brings them closer by more
    // than the margin.
    Outcome tryTriangle(const Raster& S, Raster& D, const ShadedTriangle& t, const Box& box,
                        int R) {
        int x0 = t[0].x, x1 = x0, y0 = t[0].y, y1 = y0;
        for (const ShadedVertex& v : t) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        runs_.clear();
        colours_.clear();
        ShadeTriangleInto(t, R, R, [&](int row, int first, int count, const uint8_t* c) {
            if (row < y0 || row > y1) return;
            const int from = std::max(first, x0), to = std::min(first + count, x1 + 1);
            if (from >= to) return;
            runs_.push_back({box.top + row, box.left + from, to - from, colours_.size()});
            colours_.insert(colours_.end(), c + 3 * (from - first), c + 3 * (to - first));
        });
        // Calls lay(canvas row, canvas column, colours, count) for the runs cut to columns below
        // `right` and rows below `bottom`.
        auto each = [&](int right, int bottom, auto lay) {
            for (const ShadedRun& r : runs_) {
                if (r.row >= bottom) continue;
                const int n = std::min(r.count, right - r.column);
                if (n > 0) lay(r.row, r.column, colours_.data() + r.at, n);
            }
        };
        int64_t before = -static_cast<int64_t>(margin_) * R, after = 0;
        each(box.right, box.bottom, [&](int Y, int X, const uint8_t* c, int n) {
            AddRunDistances(S.scanLine(Y) + 3 * X, D.scanLine(Y) + 3 * X, c, n, before, after);
        });
        if (after >= before) return Outcome::Rejected;
        each(D.width(), D.height(), [&](int Y, int X, const uint8_t* c, int n) {
            std::memcpy(D.scanLine(Y) + 3 * X, c, 3 * static_cast<size_t>(n));
        });
        return Outcome::Accepted;
    }

    struct ShadedRun {
        int row, column, count;
        size_t at;  // the first colour's offset in colours_
    };

    Lcg& random_;
    int margin_;
    std::vector<ShadedRun> runs_;
    std::vector<uint8_t> colours_;
};

}  // namespace

bool ShadeTriangle(Raster& raster, const ShadedTriangle& triangle) {
    return ShadeTriangleInto(triangle, raster.width(), raster.height(),
                             [&](int row, int first, int count, const uint8_t* colours) {
                                 std::memcpy(raster.scanLine(row) + 3 * first, colours,
                                             3 * static_cast<size_t>(count));
                             });
}

void PaintRandomPolygons(EffectContext& ctx, Raster& source, Raster& dest) {
    PolygonPainter painter(ctx.random);
    Emergence(ctx, source, dest, 4000).run(painter);
}

void PaintShadedTriangles(EffectContext& ctx, Raster& source, Raster& dest) {
    TrianglePainter painter(ctx.random, ctx.slider(1));
    Emergence(ctx, source, dest, 5000).run(painter);
}

}  // namespace ink
