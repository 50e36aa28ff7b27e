/*
 * Holds four-cornered polygons until the canvas is read, then paints each row's pixels once. add
 * records each polygon's clipped row range and, per edge, the columns the pen's line touches in
 * each of its rows, appending them to the shared stretches_ vector that the edge's at indexes.
 * piecesAt joins a row's fill spans with those edge stretches and clips them to width_, the width
 * from the latest add. pixel and lay both walk from the newest polygon back, so a later polygon
 * hides an earlier one, as drawing them in order would.
 */
#include "pending_polygons.h"

#include <algorithm>

namespace ink {

namespace {

// The fill's spans of a four-cornered polygon in row y, as PolygonFillSpans gives them.
int FillSpans(const Point (&c)[4], int y, int* x0, int* x1) {
    polygon_fill::Crossing found[4];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const Point& a = c[i];
        const Point& b = c[(i + 1) % 4];
        // Rows are taken half-open, [min, max), so a corner shared by two edges gives one
        // crossing, and flat edges give none.
        if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
        const polygon_fill::Crossing x = polygon_fill::EdgeAt(a, b, y);
        int j = n++;
        // Insertion keeps the at most four crossings ordered left to right.
        for (; j > 0 && x.before(found[j - 1]); --j) found[j] = found[j - 1];
        found[j] = x;
    }
    int spans = 0;
    // Crossings pair up first with second and third with fourth; a pair with no whole column
    // between them gives no span.
    for (int i = 0; i + 1 < n; i += 2) {
        const int first = found[i].ceiling(), last = found[i + 1].floor();
        if (first <= last) x0[spans] = first, x1[spans] = last, ++spans;
    }
    return spans;
}

}  // namespace

void PendingPolygons::add(const Point (&corners)[4], Bgr colour, int width, int height) {
    width_ = width;
    Polygon p;
    std::copy(corners, corners + 4, p.corners);
    p.colour[0] = colour.b, p.colour[1] = colour.g, p.colour[2] = colour.r;
    p.bgr = colour;
    p.top = corners[0].y, p.bottom = corners[0].y;
    for (const Point& c : corners) p.top = std::min(p.top, c.y), p.bottom = std::max(p.bottom, c.y);
    // A polygon wholly above or below the canvas ends with top > bottom, so no row passes the
    // checks in covers or lay.
    p.top = std::max(p.top, 0), p.bottom = std::min(p.bottom, height - 1);
    // The outline as the pen draws it: an edge's pixels in one row lie side by side.
    for (int i = 0; i < 4; ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % 4];
        Edge& e = p.edges[i];
        e.top = std::min(a.y, b.y);
        e.rows = std::abs(b.y - a.y) + 1;
        e.at = stretches_.size();
        // Every row slot starts empty (first 1 > last 0), so a single-point edge stays empty and
        // is dropped in piecesAt.
        stretches_.resize(stretches_.size() + e.rows, Columns{1, 0});
        if (a == b) continue;  // the pen draws nothing
        // The line visits its rows in order, so a row's pixels come one after another.
        int row = a.y;
        Columns run{a.x, a.x};
        LinePixels(a.x, a.y, b.x, b.y, [&](int x, int y) {
            if (y != row) {
                stretches_[e.at + (row - e.top)] = run;
                row = y, run = {x, x};
            } else {
                run.first = std::min(run.first, x), run.last = std::max(run.last, x);
            }
        });
        // The last row's run is never followed by a new row inside the callback, so it is stored
        // here.
        stretches_[e.at + (row - e.top)] = run;
    }
    polygons_.push_back(p);
}

// The columns p covers in row y, cut to the canvas, in no order and possibly overlapping.
int PendingPolygons::piecesAt(const Polygon& p, int y, Columns* out) const {
    int x0[2], x1[2], n = 0;
    const int spans = FillSpans(p.corners, y, x0, x1);
    for (int i = 0; i < spans; ++i) out[n++] = {x0[i], x1[i]};
    for (const Edge& e : p.edges) {
        if (y < e.top || y >= e.top + e.rows) continue;
        out[n++] = stretches_[e.at + (y - e.top)];
    }
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        // Pieces off the canvas clip to first > last and are dropped.
        const Columns c{std::max(out[i].first, 0), std::min(out[i].last, width_ - 1)};
        if (c.first <= c.last) out[kept++] = c;
    }
    return kept;
}

bool PendingPolygons::covers(const Polygon& p, int x, int y) const {
    if (y < p.top || y > p.bottom) return false;
    Columns pieces[kMostPieces];
    const int n = piecesAt(p, y, pieces);
    for (int i = 0; i < n; ++i)
        if (pieces[i].first <= x && x <= pieces[i].last) return true;
    return false;
}

const uint8_t* PendingPolygons::pixel(const Raster& canvas, int x, int y) const {
    for (auto p = polygons_.rbegin(); p != polygons_.rend(); ++p)
        if (covers(*p, x, y)) return p->colour;
    return canvas.scanLine(y) + 3 * x;
}

void PendingPolygons::lay(Raster& canvas) {
    if (polygons_.empty()) return;
    std::vector<Columns> open, next;
    for (int y = 0; y < canvas.height(); ++y) {
        // The row's columns no newer polygon has painted yet.
        open.assign(1, {0, canvas.width() - 1});
        // A row stops early once every column is painted.
        for (auto p = polygons_.rbegin(); p != polygons_.rend() && !open.empty(); ++p) {
            if (y < p->top || y > p->bottom) continue;
            Columns pieces[kMostPieces];
            const int n = piecesAt(*p, y, pieces);
            for (int i = 0; i < n && !open.empty(); ++i) {
                next.clear();
                for (const Columns& o : open) {
                    const int a = std::max(o.first, pieces[i].first);
                    const int b = std::min(o.last, pieces[i].last);
                    if (a > b) {
                        next.push_back(o);
                        continue;
                    }
                    // Example: open [0, 99] and piece [10, 20] paint columns 10..20 and leave [0,
                    // 9] and [21, 99] open for older polygons.
                    canvas.fillRect({a, y, b + 1, y + 1}, p->bgr);
                    if (o.first < a) next.push_back({o.first, a - 1});
                    if (b < o.last) next.push_back({b + 1, o.last});
                }
                open.swap(next);
            }
        }
    }
    // Both vectors are cleared together because each edge's at indexes into stretches_.
    polygons_.clear();
    stretches_.clear();
}

}  // namespace ink
