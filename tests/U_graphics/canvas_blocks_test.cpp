/*
 * Checks CanvasBlocks' window bounds against exact loops over two noise rasters: the summed
 * source-to-canvas byte differences must never exceed maxDiff, and the canvas's shortfall below
 * 255 must never fall under minDeficit. After the canvas is painted, refresh on the painted
 * rectangle must update the blocks before the bounds are asked again.
 */
#include "U_graphics/canvas_blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "U_graphics/lcg.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

struct Exact {
    uint64_t diff = 0, deficit = 0;
};

// Sums over the inclusive window, all three bytes per pixel. For bytes 10, 200, 90 against canvas
// 0, 255, 90, diff is 10 + 55 + 0 = 65 and deficit 255 + 0 + 165 = 420.
Exact ExactSums(const Raster& s, const Raster& c, int x0, int y0, int x1, int y1) {
    Exact e;
    for (int y = y0; y <= y1; ++y)
        for (int i = 3 * x0; i < 3 * (x1 + 1); ++i) {
            e.diff += static_cast<uint64_t>(std::abs(s.scanLine(y)[i] - c.scanLine(y)[i]));
            e.deficit += 255u - c.scanLine(y)[i];
        }
    return e;
}

// Random windows, edges included, on a picture whose size is no multiple of the block size:
// the bounds hold before and after the canvas changes, and are exact on block-aligned windows.
TEST(CanvasBlocks, BoundTheWindowSumsAndFollowTheCanvas) {
    const Raster source = test::NoiseRaster(45, 29, 3);
    Raster canvas = test::NoiseRaster(45, 29, 4);
    CanvasBlocks blocks(source, canvas);
    Lcg random(5);
    auto check = [&] {
        for (int t = 0; t < 400; ++t) {
            const int x0 = random.Random(45), y0 = random.Random(29);
            const int x1 = x0 + random.Random(45 - x0), y1 = y0 + random.Random(29 - y0);
            const Exact e = ExactSums(source, canvas, x0, y0, x1, y1);
            const CanvasBlocks::Bounds b = blocks.bounds(x0, y0, x1, y1);
            EXPECT_GE(b.maxDiff, e.diff) << x0 << "," << y0 << " " << x1 << "," << y1;
            EXPECT_LE(b.minDeficit, e.deficit) << x0 << "," << y0 << " " << x1 << "," << y1;
        }
        // Each window starts on a multiple of 8 and ends one short of a multiple of 8 or on the
        // picture's last column or row.
        for (const Rect& r : {Rect{0, 0, 44, 28}, Rect{8, 16, 15, 28}, Rect{40, 0, 44, 7}}) {
            const Exact e = ExactSums(source, canvas, r.left, r.top, r.right, r.bottom);
            const CanvasBlocks::Bounds b = blocks.bounds(r.left, r.top, r.right, r.bottom);
            EXPECT_EQ(b.maxDiff, e.diff);
            EXPECT_EQ(b.minDeficit, e.deficit);
        }
    };
    check();
    canvas.fillRect({5, 3, 30, 20}, Bgr{10, 200, 90});
    blocks.refresh({5, 3, 30, 20});
    check();
}

}  // namespace
}  // namespace ink
