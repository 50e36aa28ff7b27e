#pragma once
// Drawing primitives over a Raster, with the pen-and-brush model the styles are written in.
//
// One coverage rule for every shape: a shape's rectangle runs from (left, top) to (right, bottom)
// with right and bottom excluded; a filled shape covers the pixels whose coordinates lie inside
// it (polygons: even-odd rule, an edge's lower end excluded); its outline is drawn over it with
// the pen. Lines exclude their end point, as every LineTo does.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "raster.h"

namespace ink {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

class Canvas {
  public:
    explicit Canvas(Raster& raster) : raster_(raster) {}
    Raster& raster() { return raster_; }

    Bgr penColor = kBlack;
    int penWidth = 1;
    Bgr brushColor = kWhite;
    bool brushClear = false;  // shapes are outlined only

    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int x, int y);
    int penX() const { return penX_; }
    int penY() const { return penY_; }

    // Pixels: clipped reads and writes.
    Bgr pixel(int x, int y) const { return raster_.contains(x, y) ? raster_.pixel(x, y) : kWhite; }
    void setPixel(int x, int y, Bgr c) {
        if (raster_.contains(x, y)) raster_.setPixel(x, y, c);
    }

    void FillRect(const Rect& r) { raster_.fillRect(r, brushColor); }
    // Outline in the pen colour, inside filled with the brush.
    void Rectangle(const Rect& r);
    // The ellipse inscribed in the rectangle.
    void Ellipse(const Rect& r);
    // A closed polygon through the points.
    void Polygon(std::span<const Point> points);
    // Fills, with the brush, the 4-connected area around (x, y) that has the given colour.
    void FloodFillSurface(int x, int y, Bgr surface);
    // Fills, with the brush, the 4-connected area around (x, y) bounded by the border colour.
    void FloodFillBorder(int x, int y, Bgr border);
    // Stretches the whole picture onto the rectangle (nearest pixel).
    void StretchDraw(const Rect& r, const Raster& picture);
    void Draw(int x, int y, const Raster& picture) { raster_.draw(picture, x, y); }
    void CopyRect(const Rect& dst, const Raster& src, const Rect& srcRect) {
        raster_.copyRect(dst, src, srcRect);
    }

  private:
    void plot(int x, int y);  // one pen dot of the pen's width
    void takePenDisc();
    void hline(int x0, int x1, int y, Bgr c);
    template <typename Inside>
    void floodFill(int x, int y, Inside inside);

    Raster& raster_;
    int penX_ = 0, penY_ = 0;
    struct DiscRow {
        bool covered = false, shifts = false;
        int x0 = 0, x1 = -1;  // at the origin
    };
    std::vector<DiscRow> disc_;  // the pen's disc, for discWidth_
    int discWidth_ = 0;
    struct EllipseRow {
        bool on = false;
        int x0 = 0, x1 = -1;
    };
    std::vector<EllipseRow> spans_;  // scratch of Ellipse
};

// The horizontal span [x0, x1] of row y covered by the ellipse inscribed in r; false when the row
// misses it.
bool EllipseSpan(const Rect& r, int y, int& x0, int& x1);

// The pixels of a line from (x0, y0) to (x1, y1), the end excluded, as LineTo draws them:
// dot(x, y) for each.
template <typename Dot>
void LinePixels(int x0, int y0, int x1, int y1, Dot dot) {
    // Bresenham.
    const int dx = x0 < x1 ? x1 - x0 : x0 - x1, dy = -(y0 < y1 ? y1 - y0 : y0 - y1);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        dot(x0, y0);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

namespace polygon_fill {

// Where a non-horizontal edge crosses the rows it spans, as an exact fraction kept as a whole
// part and a remainder over the edge's height, stepped one row at a time.
struct Crossing {
    int lowY, highY;      // rows lowY .. highY - 1 (the lower end excluded)
    int64_t whole, rest;  // x = whole + rest / height, 0 <= rest < height
    int height, stepWhole, stepRest;

    bool before(const Crossing& o) const {
        return whole != o.whole ? whole < o.whole : rest * o.height < o.rest * height;
    }
    int ceiling() const { return static_cast<int>(whole + (rest != 0)); }
    int floor() const { return static_cast<int>(whole); }
};

inline int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    const int64_t q = a / b;
    return q - (a % b < 0);
}

// The edge from a to b (a.y != b.y) as it crosses row y and, stepped, the rows below.
inline Crossing EdgeAt(const Point& a, const Point& b, int y) {
    const Point& lo = a.y < b.y ? a : b;
    const Point& hi = a.y < b.y ? b : a;
    Crossing c;
    c.lowY = lo.y, c.highY = hi.y, c.height = hi.y - lo.y;
    const int dx = hi.x - lo.x;
    c.stepWhole = static_cast<int>(FloorDiv(dx, c.height));
    c.stepRest = dx - c.stepWhole * c.height;
    const int64_t along = static_cast<int64_t>(y - lo.y) * dx;
    const int64_t q = FloorDiv(along, c.height);
    c.whole = lo.x + q;
    c.rest = along - q * c.height;
    return c;
}

// Coordinates this small make every fraction's denominator under 2^21, so two different
// crossings lie at least 2^-42 apart and the rounded quotients of the floating-point form
// (with its 1e-9 slack) have the same order, ceilings and floors as the exact ones.
constexpr int kExactLimit = 1 << 20;

}  // namespace polygon_fill

// The fill of a polygon of three or more points (even-odd rule, an edge's lower end excluded) in
// rows 0 .. height - 1: span(y, x0, x1) for each run [x0, x1], left to right, rows top down.
// Runs are not cut to any width.
template <typename Span>
void PolygonFillSpans(std::span<const Point> points, int height, Span span) {
    using polygon_fill::Crossing;
    if (points.size() < 3) return;
    int top = points[0].y, bottom = points[0].y;
    bool small = true;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        small = small && std::abs(p.x) < polygon_fill::kExactLimit &&
                std::abs(p.y) < polygon_fill::kExactLimit;
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, height - 1);
    if (!small) {
        std::vector<double> xs;
        xs.reserve(points.size());
        for (int y = top; y <= bottom; ++y) {
            xs.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const Point& a = points[i];
                const Point& b = points[(i + 1) % points.size()];
                if (a.y == b.y) continue;
                const Point& lo = a.y < b.y ? a : b;
                const Point& hi = a.y < b.y ? b : a;
                if (y < lo.y || y >= hi.y) continue;  // lower end excluded
                xs.push_back(lo.x + static_cast<double>(y - lo.y) * (hi.x - lo.x) / (hi.y - lo.y));
            }
            // Insertion sort: a row crosses only a few edges.
            for (size_t i = 1; i < xs.size(); ++i)
                for (size_t j = i; j > 0 && xs[j] < xs[j - 1]; --j) std::swap(xs[j], xs[j - 1]);
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                const int x0 = static_cast<int>(std::ceil(xs[i] - 1e-9));
                const int x1 = static_cast<int>(std::floor(xs[i + 1] + 1e-9));
                if (x0 <= x1) span(y, x0, x1);
            }
        }
        return;
    }
    constexpr size_t kOnStack = 8;
    Crossing stackEdges[kOnStack];
    const Crossing* stackRow[kOnStack];
    std::vector<Crossing> heapEdges;
    std::vector<const Crossing*> heapRow;
    Crossing* edges = stackEdges;
    const Crossing** row = stackRow;
    if (points.size() > kOnStack) {
        heapEdges.resize(points.size());
        heapRow.resize(points.size());
        edges = heapEdges.data();
        row = heapRow.data();
    }
    int count = 0;
    // Rows where an edge starts or ends cut the fill into bands with a fixed set of edges.
    constexpr size_t kCutsOnStack = 2 * kOnStack + 2;
    int stackCuts[kCutsOnStack];
    std::vector<int> heapCuts;
    int* cuts = stackCuts;
    if (points.size() > kOnStack) {
        heapCuts.resize(2 * points.size() + 2);
        cuts = heapCuts.data();
    }
    int cutCount = 0;
    auto cut = [&](int y) {
        if (y < top || y > bottom + 1) return;
        int j = cutCount++;
        for (; j > 0 && y < cuts[j - 1]; --j) cuts[j] = cuts[j - 1];
        cuts[j] = y;
    };
    cut(top);
    cut(bottom + 1);
    for (size_t i = 0; i < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % points.size()];
        if (a.y == b.y) continue;
        edges[count++] = polygon_fill::EdgeAt(a, b, std::max(top, std::min(a.y, b.y)));
        cut(std::min(a.y, b.y));
        cut(std::max(a.y, b.y));
    }
    Crossing* active[kOnStack];
    std::vector<Crossing*> heapActive(points.size() > kOnStack ? points.size() : 0);
    Crossing** act = points.size() > kOnStack ? heapActive.data() : active;
    for (int k = 0; k + 1 < cutCount; ++k) {
        const int from = cuts[k], to = cuts[k + 1];
        if (from == to) continue;
        int m = 0;
        for (int e = 0; e < count; ++e)
            if (edges[e].lowY <= from && from < edges[e].highY) act[m++] = &edges[e];
        if (m == 0) continue;
        const auto step = [](Crossing& c) {
            c.whole += c.stepWhole;
            c.rest += c.stepRest;
            if (c.rest >= c.height) c.rest -= c.height, ++c.whole;
        };
        if (m == 2) {  // most bands: one span a row
            Crossing &p = *act[0], &q = *act[1];
            for (int y = from; y < to; ++y) {
                const bool swapped = q.before(p);
                const int x0 = (swapped ? q : p).ceiling(), x1 = (swapped ? p : q).floor();
                if (x0 <= x1) span(y, x0, x1);
                step(p);
                step(q);
            }
            continue;
        }
        for (int y = from; y < to; ++y) {
            // In order of x: a row crosses only a few edges. Equal crossings give the same
            // ceilings and floors whichever comes first.
            for (int i = 0; i < m; ++i) {
                const Crossing* c = act[i];
                int j = i;
                for (; j > 0 && c->before(*row[j - 1]); --j) row[j] = row[j - 1];
                row[j] = c;
            }
            for (int i = 0; i + 1 < m; i += 2) {
                const int x0 = row[i]->ceiling(), x1 = row[i + 1]->floor();
                if (x0 <= x1) span(y, x0, x1);
            }
            for (int i = 0; i < m; ++i) step(*act[i]);
        }
    }
}

}  // namespace ink
