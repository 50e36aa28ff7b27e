#pragma once
// The pixels a filled polygon with its one-pixel outline covers, as Canvas::Polygon draws them,
// inside the polygon's bounding box: each row keeps the pieces that cover it (the fill's spans and
// each edge's stretch of pixels), merged into runs when the row is read, so a shape can be tested
// and laid without drawing it on a copy of the canvas.

#include <cstdint>
#include <span>
#include <vector>

#include "canvas.h"

namespace ink {

class PolygonCover {
  public:
    // Points in the coordinates of a width x height box that holds them all.
    void take(std::span<const Point> points, int width, int height);

    // Calls run(first, last) for each run of covered columns [first, last) of row y inside
    // columns [from, to), left to right.
    template <typename Run>
    void forEachRun(int y, int from, int to, Run run) const {
        Piece row[kMostPieces];
        const int n = sortedRow(y, row);
        for (int i = 0; i < n;) {
            int first = row[i].first, last = row[i].last;
            for (++i; i < n && row[i].first <= last; ++i) last = std::max(last, row[i].last);
            first = std::max(first, from), last = std::min(last, to);
            if (first < last) run(first, last);
        }
    }

  private:
    struct Piece {
        int first, last;  // columns [first, last)
    };
    // A row holds at most one span per two edges it crosses and one stretch of each edge.
    static constexpr int kMostCorners = 8;
    static constexpr int kMostPieces = kMostCorners + kMostCorners / 2;

    void add(int y, int x0, int x1);
    int sortedRow(int y, Piece* out) const;

    int width_ = 0, perRow_ = 0;
    std::vector<Piece> pieces_;   // row y's pieces from pieces_[y * perRow_] on
    std::vector<uint8_t> count_;  // how many each row has
};

}  // namespace ink
