#include "U_graphics/block_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

// One pass of the merge on the interleaved raster, block by block, as the rule states it.
void PlainMergePass(Raster& r, int offset, int base) {
    for (int row = 0; row < (r.height() >> 1) - 1; ++row)
        for (int a = 0; a < (r.width() >> 1) - 1; ++a) {
            const int x = offset + 2 * a, y = offset + 2 * row;
            uint8_t* p[4] = {r.scanLine(y) + 3 * x, r.scanLine(y) + 3 * x + 3,
                             r.scanLine(y + 1) + 3 * x, r.scanLine(y + 1) + 3 * x + 3};
            const int t = base + (p[0][0] + p[0][1] + p[0][2]) / 30 - 25;
            bool joins[4] = {true, false, false, false};
            int n = 1;
            for (int k = 1; k < 4; ++k) {
                const int d = std::max({2 * std::abs(p[k][2] - p[0][2]),
                                        std::abs(p[k][1] - p[0][1]), std::abs(p[k][0] - p[0][0])});
                joins[k] = d < t;
                n += joins[k];
            }
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int k = 0; k < 4; ++k) sum += joins[k] ? p[k][c] : 0;
                const int m = std::min(255, sum / n + (sum % n > (n >> 1) ? 1 : 0));
                for (int k = 0; k < 4; ++k)
                    if (joins[k]) p[k][c] = static_cast<uint8_t>(m);
            }
        }
}

// Pictures whose widths leave every tail after the eight-block steps, with close colours so that
// every count of joining neighbours occurs, over passes of both grids and thresholds from none
// joining to all joining (negative and large bases included).
TEST(MergePlanes, PassesMatchThePlainBlockRule) {
    Lcg random(5);
    for (const int w : {2, 5, 18, 33, 47}) {
        for (const int base : {-40, 0, 25, 40, 90, 300}) {
            Raster picture(w, 13);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < w; ++x) {
                    const int level = random.Random(256);
                    picture.setPixel(x, y,
                                     {static_cast<uint8_t>(level),
                                      static_cast<uint8_t>(std::min(255, level + random.Random(9))),
                                      static_cast<uint8_t>(std::max(0, level - random.Random(9)))});
                    if (random.Random(3) == 0) picture.setPixel(x, y, picture.pixel(x / 2, y / 2));
                }
            Raster expected = picture;
            {
                MergePlanes planes(picture);
                for (int pass = 0; pass < 4; ++pass) {
                    PlainMergePass(expected, pass % 2, base);
                    planes.mergePass(pass % 2, base, nullptr);
                }
            }
            EXPECT_EQ(picture, expected) << w << " wide, base " << base;
        }
    }
}

}  // namespace
}  // namespace ink
