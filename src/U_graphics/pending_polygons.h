#pragma once
// Flat polygons that are laid without a test (the opening phase of the polygon painting) kept
// aside until something reads the canvas: most are covered by later ones before anything looks,
// so each row is then painted from the newest polygon back, every pixel once. The canvas they
// leave, and every pixel read in between, is what Canvas::Polygon would have drawn one after
// another (fill, then the outline, in the same colour).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "raster.h"

namespace ink {

class PendingPolygons {
  public:
    // A polygon of four corners inside a width x height canvas.
    void add(const Point (&corners)[4], Bgr colour, int width, int height);
    bool empty() const { return polygons_.empty(); }

    // The colour at (x, y) of the canvas with the pending polygons laid on it.
    const uint8_t* pixel(const Raster& canvas, int x, int y) const;

    // Lays the pending polygons on the canvas and forgets them.
    void lay(Raster& canvas);

  private:
    struct Columns {
        int first, last;  // [first, last]; empty when first > last
    };
    struct Edge {
        int top = 0, rows = 0;
        size_t at = 0;  // its pixels' columns in row top + i are stretches_[at + i]
    };
    struct Polygon {
        Point corners[4];
        uint8_t colour[3];
        Bgr bgr;
        int top, bottom;  // rows it may cover
        Edge edges[4];
    };
    static constexpr int kMostPieces = 6;  // two fill spans and four edge stretches

    int piecesAt(const Polygon& p, int y, Columns* out) const;
    bool covers(const Polygon& p, int x, int y) const;

    int width_ = 0;
    std::vector<Polygon> polygons_;
    std::vector<Columns> stretches_;
};

}  // namespace ink
