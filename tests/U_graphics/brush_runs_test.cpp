#include "U_graphics/brush_runs.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace ink {
namespace {

using Cell = std::tuple<int, int, int>;  // row, first, last

// Runs end at the row's end and at the paint's edge; a clipped walk cuts them to the window.
TEST(BrushRuns, ListThePaintedRunsAndClipThem) {
    const char* rows[] = {"##..#", ".....", "#####", "..#.#"};
    Raster brush(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            brush.setPixel(x, y, rows[y][x] == '#' ? Bgr{0, 0, 249} : Bgr{0, 0, 250});
    const std::vector<BrushRun> runs = BrushRuns(brush, 250);
    std::vector<Cell> all, clipped;
    for (const BrushRun& r : runs) all.emplace_back(r.row, r.first, r.last);
    EXPECT_EQ(all, (std::vector<Cell>{{0, 0, 2}, {0, 4, 5}, {2, 0, 5}, {3, 2, 3}, {3, 4, 5}}));
    ForEachRun(runs, 1, 4, 1, 4,
               [&](int row, int first, int last) { clipped.emplace_back(row, first, last); });
    EXPECT_EQ(clipped, (std::vector<Cell>{{2, 1, 4}, {3, 2, 3}}));
}

}  // namespace
}  // namespace ink
