/*
 * Checks the retouch brush helpers. BrushWeight mixes a shape value with white by a strength, and
 * StampBrush writes those weights into a RetouchMask while tinting the tile. PaintedBox finds the
 * widened box around mask entries below 255, and BlendThroughMask mixes a rendered area into the
 * drawing by the mask. WeighBrushPicture applies the same weighting to each channel. The expected
 * values fit c * s / 100 + (100 - s) * 255 / 100 in integer division.
 */
#include "U_graphics/retouch_brush.h"

#include <gtest/gtest.h>

#include "raster_fixtures.h"

namespace ink {
namespace {

TEST(BrushWeight, FullStrengthFollowsTheShapeAndWeakStrengthBarelyTouches) {
    EXPECT_EQ(BrushWeight(0, 100), 0);
    EXPECT_EQ(BrushWeight(255, 100), 255);
    EXPECT_EQ(BrushWeight(128, 100), 128);
    // At strength 5 the shape adds at most 255 * 5 / 100 = 12 to the white share of 242, so every
    // c lands in 242 .. 254.
    for (int c = 0; c < 256; ++c) {
        EXPECT_GE(BrushWeight(c, 5), 242) << c;
        EXPECT_LE(BrushWeight(c, 5), 254) << c;
    }
    EXPECT_EQ(BrushWeight(0, 5), 242);  // 0 + 95 * 255 div 100
    // At half strength the shape gives 100 * 50 / 100 = 50 and white gives 50 * 255 / 100 = 127.
    EXPECT_EQ(BrushWeight(100, 50), 50 + 127);
}

TEST(BrushShape, IsDarkInTheMiddleAndWhiteAtTheCorners) {
    // The centre row darkens toward (100, 100), so x 140 has a lower red than x 180.
    const Raster shape = MakeBrushShape();
    ASSERT_EQ(shape.width(), kBrushShapeSize);
    EXPECT_EQ(shape.pixel(100, 100), kBlack);
    EXPECT_EQ(shape.pixel(0, 0), kWhite);
    EXPECT_EQ(shape.pixel(199, 100), kWhite);
    EXPECT_LT(shape.pixel(140, 100).r, shape.pixel(180, 100).r);
}

TEST(StampBrush, LowersTheMaskUnderTheShapeAndTintsWhereItIsDark) {
    const Raster shape = MakeBrushShape();
    RetouchMask mask(50, 40);
    Raster tile(20, 20, Bgr{200, 200, 200});
    // At strength 100 the weight is the shape value itself, so entries under the black centre drop
    // to 0 and white parts stay 255.
    StampBrush(shape, 100, tile, mask, 40, 30);  // half the stamp lies beyond the drawing
    EXPECT_EQ(mask.at(50 - 1, 40 - 1), 0);       // the stamp's centre (50, 40) is just outside
    EXPECT_EQ(mask.at(40, 30), 255);             // a white corner of the shape
    EXPECT_EQ(mask.at(10, 10), 255);             // away from the stamp
    // Centre of the tile: c = 0 gives red max(200, 150), green min(200, 0), blue max(200, 150).
    EXPECT_EQ(tile.pixel(10, 10), (Bgr{200, 0, 200}));
    EXPECT_EQ(tile.pixel(0, 0), (Bgr{200, 200, 200}));  // white in the shape: no tint

    // A fresh mask at strength 5: the tile's centre is black there, so the entry becomes
    // BrushWeight(0, 5) = 242.
    RetouchMask weak(50, 40);
    StampBrush(shape, 5, tile, weak, 0, 0);
    EXPECT_EQ(weak.at(10, 10), BrushWeight(0, 5));
}

TEST(PaintedBox, WidensTheTouchedEntriesAndStaysOnTheMask) {
    RetouchMask mask(100, 60);
    // A fresh mask is all 255, so there is no box.
    EXPECT_FALSE(PaintedBox(mask, 10));
    mask.at(30, 20) = 0;
    // 254 still counts, because any entry below 255 is touched.
    mask.at(45, 25) = 254;
    // Touched x 30 .. 45 and y 20 .. 25, each widened by 10 on every side.
    EXPECT_EQ(*PaintedBox(mask, 10), (Rect{20, 10, 55, 35}));
    mask.at(2, 58) = 100;
    // The entry (2, 58) would push the box to x -8 and y 68; both are clipped to the 100 x 60
    // mask.
    EXPECT_EQ(*PaintedBox(mask, 10), (Rect{0, 10, 55, 60}));
    mask.clear();
    EXPECT_FALSE(PaintedBox(mask, 10));
}

TEST(BlendThroughMask, WeighsTheDrawingAgainstTheRenderedArea) {
    Raster drawing(10, 10, Bgr{200, 100, 0});
    RetouchMask mask(10, 10);
    mask.at(3, 3) = 0;
    mask.at(4, 3) = 255;
    mask.at(5, 3) = 51;
    const Raster rendered(4, 2, Bgr{0, 255, 255});
    // The rendered raster is 4 x 2, the box's 6 - 2 by 5 - 3. Mask 0 takes the rendered colour,
    // and 255 keeps the drawing.
    BlendThroughMask(drawing, {2, 3, 6, 5}, rendered, mask);
    EXPECT_EQ(drawing.pixel(3, 3), (Bgr{0, 255, 255}));
    EXPECT_EQ(drawing.pixel(4, 3), (Bgr{200, 100, 0}));
    // (51 x 200 + 204 x 0) div 255 = 40; (51 x 100 + 204 x 255) div 255 = 224; 204.
    EXPECT_EQ(drawing.pixel(5, 3), (Bgr{40, 224, 204}));
    EXPECT_EQ(drawing.pixel(1, 3), (Bgr{200, 100, 0}));  // outside the box
}

TEST(WeighBrushPicture, AppliesTheWeightToEveryChannel) {
    Raster r(2, 1);
    r.setPixel(0, 0, {0, 100, 255});
    // Weight 50 follows BrushWeight(c, 50) on each channel: 0 gives 127, 100 gives 177, 255 gives
    // 254.
    WeighBrushPicture(r, 50);
    EXPECT_EQ(r.pixel(0, 0), (Bgr{127, 177, 254}));
}

}  // namespace
}  // namespace ink
