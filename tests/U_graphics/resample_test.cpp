#include "U_graphics/resample.h"

#include <gtest/gtest.h>

#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;
using test::NoiseRaster;

TEST(ResizeBitmap, EqualSizesGiveAnExactCopy) {
    const Raster src = NoiseRaster(7, 5);
    Raster dst(7, 5, kBlack);
    ResizeBitmap(src, dst);
    EXPECT_EQ(dst, src);
}

TEST(ResizeBitmap, EnlargingTwoByTwoInterpolatesTheFourPixels) {
    Raster src(2, 2);
    src.setPixel(0, 0, Grey(0));
    src.setPixel(1, 0, Grey(100));
    src.setPixel(0, 1, Grey(200));
    src.setPixel(1, 1, Grey(40));
    Raster dst(4, 4);
    ResizeBitmap(src, dst);
    // Worked by hand: step 16384; row 0 has weights 65536 / 1, row 3 has 16384 / 49153.
    EXPECT_EQ(dst.pixel(0, 0), Grey(0));
    EXPECT_EQ(dst.pixel(1, 0), Grey(25));
    EXPECT_EQ(dst.pixel(3, 3), Grey(78));
    // The last column still reads columns 0 and 1 (x0 = 0), never past the row.
    EXPECT_LT(dst.pixel(3, 0).g, 100);
}

TEST(ResizeBitmap, UniformAreasKeepTheirValueDespiteThe65537Total) {
    for (int v = 0; v < 256; ++v) {
        const Raster src(3, 4, Grey(static_cast<uint8_t>(v)));
        for (auto [w, h] : {std::pair{9, 11}, {2, 2}, {1, 1}, {5, 1}}) {
            Raster dst(w, h, kBlack);
            ResizeBitmap(src, dst);
            ASSERT_EQ(dst, Raster(w, h, Grey(static_cast<uint8_t>(v))))
                << v << " to " << w << "x" << h;
            Raster quick(w, h, kBlack);
            ResizeBitmapQuick(src, quick);
            ASSERT_EQ(quick, Raster(w, h, Grey(static_cast<uint8_t>(v)))) << v;
        }
    }
}

// A 2-pixel-wide source stretched to 416 columns or more rounds the step up so that x0 reaches
// the last column; its right neighbour is then the same column. Wider still, the step rounds
// down again and the row ends short of the right pixel.
TEST(ResizeBitmap, HugeEnlargementsNeverReadPastTheRow) {
    Raster src(2, 1);
    src.setPixel(0, 0, Grey(0));
    src.setPixel(1, 0, Grey(200));
    const std::pair<int, int> cases[] = {{415, 199}, {416, 200}, {1000, 200}, {30000, 183}};
    for (auto [width, last] : cases) {
        Raster dst(width, 1);
        ResizeBitmap(src, dst);
        for (int x = 1; x < width; ++x)
            ASSERT_LE(dst.pixel(x - 1, 0).g, dst.pixel(x, 0).g) << width;
        EXPECT_EQ(dst.pixel(width - 1, 0).g, last) << width;
    }
}

TEST(ResizeBitmapQuick, OnePixelWideSourceGivesItsColumnEverywhere) {
    Raster src(1, 2);
    src.setPixel(0, 0, {10, 20, 30});
    src.setPixel(0, 1, {10, 20, 30});
    Raster dst(5, 3, kBlack);
    ResizeBitmapQuick(src, dst);
    EXPECT_EQ(dst, Raster(5, 3, {10, 20, 30}));
}

TEST(ResizeBitmapQuick, HalvesBetweenNeighboursInFifteenBitFixedPoint) {
    Raster src(2, 1);
    src.setPixel(0, 0, Grey(0));
    src.setPixel(1, 0, Grey(101));
    Raster dst(2, 1);
    // Step (1 shl 15) div 2 = 16384: the second column weighs both pixels 16384 / 16384.
    ResizeBitmapQuick(src, dst);
    EXPECT_EQ(dst.pixel(0, 0), Grey(0));
    EXPECT_EQ(dst.pixel(1, 0), Grey(50));
}

}  // namespace
}  // namespace ink
