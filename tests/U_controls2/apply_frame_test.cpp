#include "U_controls2/apply_frame.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace ink {
namespace {

// Pixel (x, y) holds its own coordinates, so any shift or duplicated column shows.
Raster Numbered(int w, int h) {
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7});
    return r;
}

TEST(ApplyFrame, FrameOffKeepsADrawingOfTheSourceSizeExactlyEvenWhenOdd) {
    for (auto [w, h] : {std::pair{9, 7}, {10, 8}, {1, 1}}) {
        EngineFixture f;
        Raster drawing = Numbered(w, h);
        const Raster before = drawing;
        ApplyFrame(f.ctx, drawing, w, h);
        EXPECT_EQ(drawing, before) << w << "x" << h;
    }
}

TEST(ApplyFrame, FrameOffCutsALargerDrawingToTheSourceSizeAroundItsCentre) {
    EngineFixture f;
    Raster drawing = Numbered(20, 16);
    ApplyFrame(f.ctx, drawing, 8, 6);
    ASSERT_EQ(drawing.width(), 8);
    ASSERT_EQ(drawing.height(), 6);
    EXPECT_EQ(drawing.pixel(0, 0), (Bgr{6, 5, 7}));  // (20/2 - 8/2, 16/2 - 6/2)
    EXPECT_EQ(drawing.pixel(7, 5), (Bgr{13, 10, 7}));
}

TEST(ApplyFrame, LinedFrameAddsTheMarginCoversTheOuterTwoPixelsAndDrawsTheLine) {
    EngineFixture f;
    f.engine.params.finishing.addFrame = true;
    f.engine.frame.style = 1;
    f.engine.frame.margin = 20;
    f.engine.frame.FrameFillColor = RgbColour(0, 0, 0);
    f.engine.frame.FrameLineColor = RgbColour(255, 255, 255);
    Raster drawing(30, 20, {50, 60, 70});
    ApplyFrame(f.ctx, drawing, 30, 20);
    ASSERT_EQ(drawing.width(), 50);
    ASSERT_EQ(drawing.height(), 40);
    const Bgr fill{0, 0, 0}, line{255, 255, 255}, pic{50, 60, 70};
    EXPECT_EQ(drawing.pixel(10, 20), fill);  // outermost column of the drawing
    EXPECT_EQ(drawing.pixel(11, 20), fill);  // second column
    EXPECT_EQ(drawing.pixel(12, 20), pic);
    EXPECT_EQ(drawing.pixel(25, 10), fill);  // top row
    EXPECT_EQ(drawing.pixel(25, 12), pic);
    EXPECT_EQ(drawing.pixel(38, 20), fill);  // right edge: columns RW - h - 2 and RW - h - 1
    EXPECT_EQ(drawing.pixel(39, 20), fill);
    EXPECT_EQ(drawing.pixel(37, 20), pic);
    EXPECT_EQ(drawing.pixel(7, 20), line);  // a = (20 - 5) div 2 = 7
    EXPECT_EQ(drawing.pixel(25, 7), line);
    EXPECT_EQ(drawing.pixel(42, 20), line);  // RW - a - 1
    EXPECT_EQ(drawing.pixel(25, 32), line);  // RH - a - 1
    EXPECT_EQ(drawing.pixel(3, 3), fill);
}

TEST(ApplyFrame, TriptychIgnoresTheMarginStepAndBuildsThePanels) {
    EngineFixture f;
    f.engine.params.finishing.addFrame = true;
    f.engine.frame.style = 4;
    Raster drawing(300, 200);
    ApplyFrame(f.ctx, drawing, 300, 200);
    EXPECT_EQ(drawing.width(), 599);
    EXPECT_EQ(drawing.height(), 350);
}

TEST(IsNumber, AcceptsOnlyDigitsAndTheEmptyText) {
    EXPECT_TRUE(IsNumber(""));
    EXPECT_TRUE(IsNumber("0123"));
    EXPECT_FALSE(IsNumber("-1"));
    EXPECT_FALSE(IsNumber("12a"));
    EXPECT_FALSE(IsNumber(" 1"));
}

}  // namespace
}  // namespace ink
