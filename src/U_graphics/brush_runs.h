#pragma once
// The runs of a brush picture's rows where it carries paint, listed once per brush so that a
// stroke visits only those pixels instead of testing every pixel of the brush square.

#include <vector>

#include "raster.h"

namespace ink {

struct BrushRun {
    int row, first, last;  // columns first .. last - 1 of the row
};

// The runs of pixels whose red is below `edge`, row by row, left to right.
std::vector<BrushRun> BrushRuns(const Raster& brush, int edge);

// Calls f(row, first, last) for the part of each run inside rows [r0, r1) and columns [c0, c1).
template <typename F>
void ForEachRun(const std::vector<BrushRun>& runs, int r0, int r1, int c0, int c1, F f) {
    for (const BrushRun& run : runs) {
        if (run.row < r0) continue;
        if (run.row >= r1) break;
        const int first = run.first > c0 ? run.first : c0;
        const int last = run.last < c1 ? run.last : c1;
        if (first < last) f(run.row, first, last);
    }
}

}  // namespace ink
