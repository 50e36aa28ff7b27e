#include "U_graphics/speck_removal.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

// Black specks whose density grows from left to right, and a few greys, which no pass changes.
Raster SpeckledRaster(int w, int h) {
    Lcg random(11);
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int draw = random.Random(1000);
            const uint8_t v = draw < 10 ? 128 : draw < 1000 * (x + 1) / (w + 1) ? 0 : 255;
            r.setPixel(x, y, {v, v, v});
        }
    return r;
}

// One pass worked out plainly: every pixel's 7 x 7 sum of the red before the pass (weights
// 7 - |dx| - |dy|, white outside), then the rule. Returns the pixels changed.
int PlainPass(Raster& r, int low, int high) {
    const Raster before = r;
    int changes = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            int sum = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const int px = x + dx, py = y + dy;
                    const bool inside = px >= 0 && py >= 0 && px < r.width() && py < r.height();
                    sum +=
                        (7 - std::abs(dx) - std::abs(dy)) * (inside ? before.pixel(px, py).r : 255);
                }
            uint8_t& red = r.scanLine(y)[3 * x + 2];
            if (sum <= low && red == 255) {
                red = 0;
                ++changes;
            } else if (sum >= high && red == 0) {
                red = 255;
                ++changes;
            }
        }
    return changes;
}

// Later passes work out only the blocks next to the last pass's changes: pass after pass, in
// two bands of rows, the raster and the count of changes are those of plain passes, also where
// low >= high lets a pixel flip back and forth.
TEST(SpeckPasses, EveryPassAsThePlainRule) {
    const int W = 45, H = 37;  // blocks of 16 pixels: the last one is partial
    for (const auto& [low, high] :
         {std::pair{40 * 175, 215 * 175}, {100 * 175, 155 * 175}, {20000, 20000}, {30000, 12000}}) {
        Raster fast = SpeckledRaster(W, H), plain = fast;
        SpeckPasses passes(fast, low, high);
        int laterChanges = 0;
        for (int pass = 0; pass < 8; ++pass) {
            passes.loadRows(fast, 0, H);
            const int changes = passes.passRows(fast, 0, 17) + passes.passRows(fast, 17, H);
            passes.endPass();
            ASSERT_EQ(changes, PlainPass(plain, low, high)) << low << " " << high << " " << pass;
            ASSERT_EQ(fast, plain) << low << " " << high << " " << pass;
            if (pass > 0) laterChanges += changes;
        }
        EXPECT_GT(laterChanges, 0) << low << " " << high;  // the later passes had work to do
    }
}

}  // namespace
}  // namespace ink
