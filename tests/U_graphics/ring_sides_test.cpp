#include "U_graphics/ring_sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

// The plain ring test over the same pixels: the marks it leaves in `work` and its longest run.
int PlainAccept(const Raster& source, const Raster& blank, Raster& work, int x, int y, int dx,
                int dy, int count, Bgr seed, int e) {
    int run = 0, longest = 0;
    for (int i = 0; i < count; ++i, x += dx, y += dy) {
        if (blank.pixel(x, y) != kWhite) continue;
        const Bgr s = source.pixel(x, y);
        if (std::abs(s.b - seed.b) + std::abs(s.g - seed.g) + std::abs(s.r - seed.r) < e) {
            work.setPixel(x, y, seed);
            longest = std::max(longest, ++run);
        } else {
            run = 0;
        }
    }
    return longest;
}

// Sides along rows and columns of every length up to past two vector steps, from several
// starts to the picture's last pixel (where a careless read would leave the planes), over a
// source of few colours near the seed's and a mix of painted pixels: bounds below, inside and
// above the range of distances, each against the plain test.
TEST(RingSides, AcceptTheSamePixelsAndRunsAsThePlainTest) {
    const int W = 37, H = 41;
    Lcg random(21);
    Raster source(W, H), painted(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int v = 100 + random.Random(5) * 6;
            source.setPixel(x, y,
                            {static_cast<uint8_t>(v), static_cast<uint8_t>(v + 3),
                             static_cast<uint8_t>(v - 2)});
        }
    RingPlanes planes(source);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (random.Random(4) == 0) {
                painted.setPixel(x, y, kBlack);
                planes.setPainted(x, y);
            }
    const Bgr seed{110, 113, 108};
    for (const bool alongRows : {true, false})
        for (int count = 0; count <= 36; ++count)
            for (const int start : {0, 1, 9, (alongRows ? W : H) - count})
                for (const int e : {-3, 0, 1, 13, 25, 40, 766, 5000}) {
                    if (start + count > (alongRows ? W : H)) continue;
                    const int x = alongRows ? start : W - 1, y = alongRows ? H - 1 : start;
                    Raster expected(W, H), work(W, H);
                    const int plain = PlainAccept(source, painted, expected, x, y, alongRows,
                                                  !alongRows, count, seed, e);
                    const RingSide side =
                        alongRows ? planes.alongRow(x, y) : planes.alongColumn(x, y);
                    const size_t step = alongRows ? 3 : work.stride();
                    const int longest =
                        AcceptAlong(side, work.scanLine(y) + 3 * x, step, count, seed, e);
                    const std::string at = (alongRows ? "row, " : "column, ") +
                                           std::to_string(count) + " from " +
                                           std::to_string(start) + ", e " + std::to_string(e);
                    EXPECT_EQ(longest, plain) << at;
                    EXPECT_EQ(0, std::memcmp(work.bits(), expected.bits(), work.byteSize())) << at;
                }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) EXPECT_EQ(planes.blank(x, y), painted.pixel(x, y) == kWhite);
}

}  // namespace
}  // namespace ink
