/*
 * Checks RedDifferenceMap against a direct rule: a pixel is set when the red bytes (offset 2 of
 * each 3-byte pixel) of source and canvas differ by at least the threshold. Only the canvas's red
 * bytes change, inside random rectangles passed to update, and the whole map is checked after each
 * update.
 */
#include "U_graphics/red_difference_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

// The map against the rule on pictures of widths around a word and a vector, after updates of
// rectangles that reach past every side of the picture.
TEST(RedDifferenceMap, FollowsTheCanvasThroughUpdates) {
    Lcg random(7);
    // Widths just under, at and over 16 and 64, plus 1 and 130, cover both full blocks and
    // leftover columns.
    for (int width : {1, 15, 16, 17, 63, 64, 65, 130}) {
        const int height = 3;
        Raster source(width, height), canvas(width, height);
        for (int y = 0; y < height; ++y)
            for (int i = 0; i < 3 * width; ++i) {
                source.scanLine(y)[i] = static_cast<uint8_t>(random.Random(256));
                canvas.scanLine(y)[i] = static_cast<uint8_t>(random.Random(256));
            }
        // Threshold 0 sets every pixel; 255 sets only pixels whose reds are 0 and 255.
        for (int threshold : {0, 20, 255}) {
            Raster drawn = canvas;
            RedDifferenceMap far(source, drawn, threshold);
            for (int step = 0; step < 6; ++step) {
                // x0 runs from -10 to width + 9 and y0 from -1 to height, so rectangles can start
                // off the picture or be empty.
                const int x0 = random.Random(width + 20) - 10, y0 = random.Random(height + 2) - 1;
                const Rect r{x0, y0, x0 + random.Random(80), y0 + random.Random(3)};
                for (int y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y)
                    for (int x = std::max(r.left, 0); x < std::min(r.right, width); ++x)
                        drawn.scanLine(y)[3 * x + 2] = static_cast<uint8_t>(random.Random(256));
                // The rectangle goes to update unclipped, so update must clip it itself.
                far.update(drawn, r);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        ASSERT_EQ(far.at(x, y), std::abs(source.scanLine(y)[3 * x + 2] -
                                                         drawn.scanLine(y)[3 * x + 2]) >= threshold)
                            << width << " x " << height << ", threshold " << threshold << ", (" << x
                            << ", " << y << ")";
            }
        }
    }
}

}  // namespace
}  // namespace ink
