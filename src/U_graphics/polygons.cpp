#include "polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "arithmetic.h"
#include "canvas.h"
#include "effect_context.h"
#include "filters.h"
#include "progress.h"

namespace ink {

namespace {

constexpr int kStyleNumber = 22;       // both styles run as effect 22
constexpr int kFailureLimit = 800;     // consecutive rejections that end the painting
constexpr int kTestedSizeLimit = 500;  // larger shapes are drawn without a test
constexpr Bgr kPreviewPen{255, 190, 128};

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

// One row between the two edges; plot(column, colour) receives every pixel.
template <typename Plot>
RowResult ShadeRow(int row, const ShadedEdge& left, const ShadedEdge& right, int width, int height,
                   Plot& plot) {
    if (row > height - 1) return RowResult::Stop;
    if (row < 0) return RowResult::Drawn;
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
    for (int col = first; col <= last; ++col) {
        const int r = TruncatedChannel(colour[0]), g = TruncatedChannel(colour[1]),
                  b = TruncatedChannel(colour[2]);
        if (r < 0 || g < 0 || b < 0) return RowResult::Failed;
        plot(col, row,
             Bgr{static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r)});
        for (int i = 0; i < 3; ++i) colour[i] += step[i];
    }
    return RowResult::Drawn;
}

// The triangle's pixels in the coordinates of a width x height raster, row by row.
template <typename Plot>
bool ShadeTriangleInto(const ShadedTriangle& t, int width, int height, Plot plot) {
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
    for (int row = A.y; row < B.y; ++row) {
        const RowResult r = ShadeRow(row, left, right, width, height, plot);
        if (r == RowResult::Failed) return false;
        if (r == RowResult::Stop) return true;
        Advance(left);
        Advance(right);
    }
    // The edge that ended at B goes on to C.
    shortEdge = EdgeBetween(B, C, NonZero(static_cast<float>(C.y - B.y)));
    for (int row = B.y; row < C.y; ++row) {
        const RowResult r = ShadeRow(row, left, right, width, height, plot);
        if (r == RowResult::Failed) return false;
        if (r == RowResult::Stop) return true;
        Advance(left);
        Advance(right);
    }
    return true;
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

// Places one shape around (x, y) of size R; says whether it was tested and kept.
class ShapePainter {
  public:
    virtual ~ShapePainter() = default;
    virtual Outcome place(Raster& S, Raster& D, int x, int y, int R) = 0;
};

class Emergence {
  public:
    Emergence(EffectContext& ctx, Raster& S, Raster& D, int countOffset)
        : ctx_(ctx), host_(ctx.host), S_(S), D_(D), countOffset_(countOffset) {}

    void run(ShapePainter& painter);

  private:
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
        score = ColourDistance(S_.scanLine(y) + 3 * x, D_.scanLine(y) + 3 * x) +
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
        host_.showDrawingInProgress(D_);
    } else if (k % 1000 == 0 && !host_.retouchBrushMode() && preview_) {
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
            const Outcome outcome = painter.place(S_, D_, x, y, R);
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
            Canvas canvas(D);
            canvas.brushColor = canvas.penColor = colour;
            canvas.Polygon(corners);
            return Outcome::Untested;
        }
        return tryPolygon(S, D, corners, colour, BoxAround(x, y, half, w, h));
    }

  private:
    // The polygon drawn on a scratch copy of the canvas under its corners; the box pixels that
    // took its colour decide. (Pixels that already had the colour count alike before and after.)
    Outcome tryPolygon(const Raster& S, Raster& D, const Point (&corners)[4], Bgr colour,
                       const Box& box) {
        int x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Point& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        scratch_.setSize(x1 - x0 + 1, y1 - y0 + 1);
        scratch_.copyRect({0, 0, scratch_.width(), scratch_.height()}, D, {x0, y0, x1 + 1, y1 + 1});
        Point shifted[4];
        for (int i = 0; i < 4; ++i) shifted[i] = {corners[i].x - x0, corners[i].y - y0};
        Canvas canvas(scratch_);
        canvas.brushColor = canvas.penColor = colour;
        canvas.Polygon(shifted);
        int64_t before = 0, after = 0;
        const uint8_t c[3] = {colour.b, colour.g, colour.r};
        for (int Y = std::max(box.top, y0); Y < std::min(box.bottom, y1 + 1); ++Y) {
            const uint8_t* s = S.scanLine(Y);
            const uint8_t* d = D.scanLine(Y);
            const uint8_t* p = scratch_.scanLine(Y - y0) - 3 * x0;
            for (int X = std::max(box.left, x0); X < std::min(box.right, x1 + 1); ++X) {
                const uint8_t* q = p + 3 * X;
                if (q[0] != c[0] || q[1] != c[1] || q[2] != c[2]) continue;
                before += ColourDistance(s + 3 * X, d + 3 * X);
                after += ColourDistance(s + 3 * X, c);
            }
        }
        if (after >= before) return Outcome::Rejected;
        D.draw(scratch_, x0, y0);
        return Outcome::Accepted;
    }

    Lcg& random_;
    Raster scratch_;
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
    // corner, onto a scratch copy of the canvas under its corners only: elsewhere that copy
    // equals the canvas and adds the same to both sums.
    Outcome tryTriangle(const Raster& S, Raster& D, const ShadedTriangle& t, const Box& box,
                        int R) {
        int x0 = t[0].x, x1 = x0, y0 = t[0].y, y1 = y0;
        for (const ShadedVertex& v : t) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        const int left = box.left + x0, top = box.top + y0;
        scratch_.setSize(x1 - x0 + 1, y1 - y0 + 1);
        scratch_.copyRect({0, 0, scratch_.width(), scratch_.height()}, D,
                          {left, top, left + scratch_.width(), top + scratch_.height()});
        ShadeTriangleInto(t, R, R, [&](int col, int row, Bgr c) {
            if (col >= x0 && col <= x1 && row >= y0 && row <= y1)
                scratch_.setPixel(col - x0, row - y0, c);
        });
        int64_t before = -static_cast<int64_t>(margin_) * R, after = 0;
        for (int Y = std::max(box.top, top); Y < std::min(box.bottom, top + scratch_.height());
             ++Y) {
            const uint8_t* s = S.scanLine(Y);
            const uint8_t* d = D.scanLine(Y);
            const uint8_t* p = scratch_.scanLine(Y - top) - 3 * left;
            for (int X = std::max(box.left, left); X < std::min(box.right, left + scratch_.width());
                 ++X) {
                before += ColourDistance(s + 3 * X, d + 3 * X);
                after += ColourDistance(s + 3 * X, p + 3 * X);
            }
        }
        if (after >= before) return Outcome::Rejected;
        D.draw(scratch_, left, top);
        return Outcome::Accepted;
    }

    Lcg& random_;
    int margin_;
    Raster scratch_;
};

}  // namespace

bool ShadeTriangle(Raster& raster, const ShadedTriangle& triangle) {
    return ShadeTriangleInto(triangle, raster.width(), raster.height(),
                             [&](int col, int row, Bgr c) { raster.setPixel(col, row, c); });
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
