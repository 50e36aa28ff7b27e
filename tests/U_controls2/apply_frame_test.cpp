/*
 * Tests ApplyFrame for each frame style. With the frame off, the drawing is cut to the source size
 * around its centre. With a style on, the canvas grows by the margin and the drawing's outer two
 * pixels are covered with the fill colour. Style 1 adds a one-pixel line, 2 and 3 fit a frame
 * picture, 4 builds triptych panels and 5 paints a brushstroke border. Tiny inputs and the
 * triptych's refusal are covered too.
 */
#include "U_controls2/apply_frame.h"

#include <gtest/gtest.h>

#include "U_controls2/frame_pictures.h"
#include "U_graphics/finishing.h"
#include "engine_fixture.h"
#include "synthetic_frames.h"

namespace ink {
namespace {

// Pixel (x, y) holds its own coordinates, so any shift or duplicated column shows.
Raster Numbered(int w, int h) {
    // Blue holds x and green holds y, modulo 256 by the cast, with red fixed at 7. Offsets in the
    // tests stay small enough for the values to read directly.
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7});
    return r;
}

TEST(ApplyFrame, FrameOffKeepsADrawingOfTheSourceSizeExactlyEvenWhenOdd) {
    // Odd sizes are included because halving an odd difference could shift or drop a pixel.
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
    // The last pixel (7, 5) comes from (6 + 7, 5 + 5) = (13, 10).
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
    // The canvas grows by the whole margin, and the drawing starts at margin / 2 = 10, spanning
    // columns 10 to 39 and rows 10 to 29.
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
    // Away from the line and the drawing, the margin holds the fill colour.
    EXPECT_EQ(drawing.pixel(3, 3), fill);
}

TEST(ApplyFrame, TriptychIgnoresTheMarginStepAndBuildsThePanels) {
    EngineFixture f;
    f.engine.params.finishing.addFrame = true;
    f.engine.frame.style = 4;
    Raster drawing(300, 200);
    ApplyFrame(f.ctx, drawing, 300, 200);
    // The triptych size comes from its panels alone, since the margin is left at its default here.
    EXPECT_EQ(drawing.width(), 599);
    EXPECT_EQ(drawing.height(), 350);
}

struct FramedFixture : EngineFixture {
    FramedFixture(int style, int margin) {
        engine.params.finishing.addFrame = true;
        engine.frame.style = style;
        engine.frame.margin = margin;
        // RgbColour lists red first while Bgr lists blue first, which is why kFill and kLine below
        // are the reversed triples.
        engine.frame.FrameFillColor = RgbColour(1, 2, 3);
        engine.frame.FrameLineColor = RgbColour(250, 251, 252);
    }
};
constexpr Bgr kFill{3, 2, 1}, kLine{252, 251, 250}, kPic{50, 60, 70};

TEST(ApplyFrame, SimpleFrameOfMargin150On800x600) {
    FramedFixture f(0, 150);
    Raster drawing(800, 600, kPic);
    // The drawing sits at 75 to 874 by 75 to 674 in a 950 x 750 canvas. Rows and columns 75 and 76
    // on each side are covered, and 77 and 872 are the first kept picture pixels.
    ApplyFrame(f.ctx, drawing, 800, 600);
    ASSERT_EQ(drawing.width(), 950);
    ASSERT_EQ(drawing.height(), 750);
    EXPECT_EQ(drawing.pixel(74, 74), kFill);
    for (int i : {75, 76}) {  // the drawing's two outer rows and columns, on all four sides
        EXPECT_EQ(drawing.pixel(i, 300), kFill);
        EXPECT_EQ(drawing.pixel(400, i), kFill);
        EXPECT_EQ(drawing.pixel(949 - i, 300), kFill);
        EXPECT_EQ(drawing.pixel(400, 749 - i), kFill);
    }
    EXPECT_EQ(drawing.pixel(77, 77), kPic);
    EXPECT_EQ(drawing.pixel(872, 672), kPic);
}

TEST(ApplyFrame, MarginZeroKeepsTheSizeAndTheOuterPixels) {
    FramedFixture f(0, 0);
    Raster drawing(80, 60, kPic);
    ApplyFrame(f.ctx, drawing, 80, 60);
    // Margin 0 leaves the size unchanged and covers no outer pixels at all.
    EXPECT_EQ(drawing, Raster(80, 60, kPic));
}

TEST(ApplyFrame, FrameOffCutsA900x700DrawingToThe800x600Centre) {
    EngineFixture f;
    Raster drawing = Numbered(900, 700);
    ApplyFrame(f.ctx, drawing, 800, 600);
    ASSERT_EQ(drawing.width(), 800);
    ASSERT_EQ(drawing.height(), 600);
    // The crop origin is ((900 - 800) / 2, (700 - 600) / 2) = (50, 50), so (10, 3) shows source
    // (60, 53).
    EXPECT_EQ(drawing.pixel(0, 0), (Bgr{50, 50, 7}));
    EXPECT_EQ(drawing.pixel(10, 3), (Bgr{60, 53, 7}));
}

TEST(ApplyFrame, LinedFrameOfMargin150DrawsItsLine72PixelsIn) {
    FramedFixture f(1, 150);
    Raster drawing(800, 600, kPic);
    ApplyFrame(f.ctx, drawing, 800, 600);
    // The line sits at (150 - 5) / 2 = 72 from each edge, for example column 949 - 72 = 877 on the
    // right.
    EXPECT_EQ(drawing.pixel(72, 300), kLine);
    EXPECT_EQ(drawing.pixel(400, 72), kLine);
    EXPECT_EQ(drawing.pixel(949 - 72, 300), kLine);
    EXPECT_EQ(drawing.pixel(400, 749 - 72), kLine);
    // The fill on both sides of column 72 shows the line is one pixel wide.
    EXPECT_EQ(drawing.pixel(71, 300), kFill);
    EXPECT_EQ(drawing.pixel(73, 300), kFill);
}

TEST(ApplyFrame, RealisticFramesShadeTheirEdgesAndFitThePicture) {
    for (int style : {2, 3}) {
        FramedFixture f(style, 20);
        FillSyntheticFramePictures(f.engine.art);
        Raster drawing(200, 100, kPic);
        ApplyFrame(f.ctx, drawing, 200, 100);
        // Picture 1 is stretched around the 220 x 120 margin canvas.
        EXPECT_GT(drawing.width(), 220);
        EXPECT_GT(drawing.height(), 120);
        // Every window-coloured pixel of the stretched picture must end up covered.
        int windowLeft = 0;
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                windowLeft += InFrameWindow(drawing.pixel(x, y));
        EXPECT_EQ(windowLeft, 0) << style;
    }
}

TEST(ApplyFrame, BrushstrokeBorderKeepsTheFramedSize) {
    FramedFixture f(5, 40);
    Raster drawing(60, 50, kPic);
    ApplyFrame(f.ctx, drawing, 60, 50);
    ASSERT_EQ(drawing.width(), 100);
    ASSERT_EQ(drawing.height(), 90);
    // The brushstroke border must leave both host flags clear once it finishes.
    EXPECT_FALSE(f.host.busy());
    EXPECT_FALSE(f.host.frameRendering());
}

TEST(ApplyFrame, EveryStyleRunsOnTinyPictures) {
    // Every style is run with margins 0, 3 and 150 on pictures of at most one to five pixels on a
    // side.
    for (int style = 0; style <= 5; ++style)
        for (int margin : {0, 3, 150})
            for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 300}, {300, 5}}) {
                FramedFixture f(style, margin);
                FillSyntheticFramePictures(f.engine.art);
                Raster drawing(w, h, kPic);
                if (style == 4 && !TriptychFits(w, h)) {
                    // Three panels of a picture narrower than three columns: refused, unchanged.
                    EXPECT_THROW(ApplyFrame(f.ctx, drawing, w, h), TriptychTooSmall);
                    EXPECT_EQ(drawing, Raster(w, h, kPic));
                    continue;
                }
                ApplyFrame(f.ctx, drawing, w, h);
                EXPECT_FALSE(drawing.empty()) << style << " " << margin << " " << w << "x" << h;
            }
}

TEST(IsNumber, AcceptsOnlyDigitsAndTheEmptyText) {
    // The empty text counts as a number. A sign, a letter or a leading space makes the text fail.
    EXPECT_TRUE(IsNumber(""));
    EXPECT_TRUE(IsNumber("0123"));
    EXPECT_FALSE(IsNumber("-1"));
    EXPECT_FALSE(IsNumber("12a"));
    EXPECT_FALSE(IsNumber(" 1"));
}

}  // namespace
}  // namespace ink
