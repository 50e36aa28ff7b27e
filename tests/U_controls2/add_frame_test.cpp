/*
 * Tests frame pictures and how a drawing is set into them. InFrameWindow decides which colours
 * count as the window, and FindFrameWindow measures the borders around it. Frame numbers select
 * cached pictures that are loaded on first use. AddFrame stretches a picture so its window holds
 * the drawing exactly, and turns it for portrait drawings. AddColorFrame adds the colour offsets
 * to the frame alone, and both leave the drawing alone when no pictures are loaded.
 */
#include "U_controls2/add_frame.h"

#include <gtest/gtest.h>

#include "U_controls2/apply_frame.h"
#include "U_controls2/frame_pictures.h"
#include "U_graphics/rotate.h"
#include "engine_fixture.h"
#include "synthetic_frames.h"

namespace ink {
namespace {

constexpr Bgr kInk{10, 20, 200};  // the drawing: dark, so it never passes the window test

// The bounding box of the pixels holding the drawing's colour.
Rect DrawingBox(const Raster& r) {
    // The box starts inverted, so the first matching pixel sets all four sides. If no pixel
    // matches, it stays inverted with a non-positive width.
    Rect box{r.width(), r.height(), 0, 0};
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (r.pixel(x, y) == kInk) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                // Right and bottom are exclusive, so width() is right - left.
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

int WindowPixelsLeft(const Raster& r) {
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) n += InFrameWindow(r.pixel(x, y));
    return n;
}

TEST(FrameWindow, TestAcceptsBlueFrom211OrBlue210WithGreenFrom240) {
    // Channels are in blue, green, red order. Blue 211 passes on its own, while blue 210 passes
    // only with green of at least 240. Lower blue fails even with green and red at 255.
    EXPECT_TRUE(InFrameWindow({211, 0, 0}));
    EXPECT_TRUE(InFrameWindow({210, 240, 0}));
    EXPECT_FALSE(InFrameWindow({210, 239, 255}));
    EXPECT_FALSE(InFrameWindow({200, 255, 255}));
}

TEST(FrameWindow, ScanFindsTheBordersAlongTheCentreLines) {
    // Window columns 30..119 and rows 20..101: the far borders leave two more pixels.
    const FrameBorders b = FindFrameWindow(SyntheticFrame(150, 112, 30, 20, 30, 10));
    EXPECT_EQ(b.left, 30);
    EXPECT_EQ(b.top, 20);
    // The far borders come out as 28 and 8, two less than the synthetic frame's 30 and 10 on those
    // sides.
    EXPECT_EQ(b.right, 150 - 119 - 3);
    EXPECT_EQ(b.bottom, 112 - 101 - 3);
}

TEST(FrameWindow, APictureWithoutAWindowOrATinyOneHasNoBorders) {
    // An all-black picture, a 1x1 picture and an empty raster each give all-zero borders.
    for (const Raster& f : {Raster(40, 30, kBlack), Raster(1, 1), Raster()}) {
        const FrameBorders b = FindFrameWindow(f);
        EXPECT_EQ(b.left, 0);
        EXPECT_EQ(b.right, 0);
        EXPECT_EQ(b.top, 0);
        EXPECT_EQ(b.bottom, 0);
    }
}

TEST(FrameWindow, NumbersChooseTheirPicturesLoadedOnceOnFirstUse) {
    Artwork art;
    int loads[15] = {};
    // Each load is counted, and the loader returns a picture whose width equals the requested
    // number, so the width shows which picture a frame number chose.
    art.loadFramePicture = [&](int n) {
        ++loads[n];
        return Raster(n, 1);
    };
    struct Case {
        bool coloured;
        int number, picture;
    } cases[] = {{false, 1, 1}, {false, 7, 7},  {false, 8, 10}, {false, 12, 14},
                 {false, 0, 1}, {false, 13, 1}, {true, 1, 1},   {true, 2, 2},
                 {true, 3, 8},  {true, 4, 6},   {true, 5, 7},   {true, 6, 1}};
    for (const Case& c : cases) {
        const Raster& r =
            c.coloured ? ColouredFramePicture(art, c.number) : RealisticFramePicture(art, c.number);
        EXPECT_EQ(r.width(), c.picture) << c.coloured << " " << c.number;
    }
    // Picture 1 is requested five times and picture 7 twice, yet each is loaded once. Picture 3 is
    // never requested and never loaded.
    for (int n : {1, 7, 8}) EXPECT_EQ(loads[n], 1) << n;
    EXPECT_EQ(loads[3], 0);
}

TEST(AddFrame, TheDrawingFillsTheStretchedWindowWithoutGaps) {
    EngineFixture f;
    FillSyntheticFramePictures(f.engine.art);
    for (int number = 1; number <= 12; ++number)
        for (auto [w, h] : {std::pair{300, 200}, {451, 300}, {97, 61}, {40, 27}}) {  // also shrunk
            Raster drawing(w, h, kInk);
            AddFrame(f.ctx, drawing, number);
            const Rect box = DrawingBox(drawing);
            // The drawing keeps its exact size and sits with frame on its left, right and bottom.
            // No window-coloured pixel may remain anywhere.
            EXPECT_EQ(box.width(), w) << number;
            EXPECT_EQ(box.height(), h) << number;
            EXPECT_GT(box.left, 0);
            EXPECT_LT(box.right, drawing.width());
            EXPECT_LT(box.bottom, drawing.height());
            EXPECT_EQ(WindowPixelsLeft(drawing), 0) << "gap around the drawing, frame " << number;
            // No light seam of stretched window along the drawing's top and left edges either:
            // the synthetic frame's green is at most 99 there.
            for (int x = box.left; x < box.right; ++x)
                ASSERT_LE(drawing.pixel(x, box.top - 1).g, 99) << number << " x " << x;
            for (int y = box.top; y < box.bottom; ++y)
                ASSERT_LE(drawing.pixel(box.left - 1, y).g, 99) << number << " y " << y;
        }
}

TEST(AddFrame, APortraitDrawingGetsThePictureTurnedClockwise) {
    EngineFixture f;
    // Borders: left 30, top 20, right 10, bottom 5. Turned clockwise the old bottom border is on
    // the left and the old left border on top.
    f.engine.art.framePictures[0] = SyntheticFrame(150, 112, 30, 20, 10, 5);
    Raster drawing(100, 140, kInk);
    AddFrame(f.ctx, drawing, 1);
    EXPECT_GT(drawing.height(), drawing.width());
    const Rect box = DrawingBox(drawing);
    // Expected borders come from scanning a separately rotated copy of the same synthetic picture.
    const FrameBorders turned = FindFrameWindow([] {
        Raster t = SyntheticFrame(150, 112, 30, 20, 10, 5);
        Rotate90(t, 90);
        return t;
    }());
    EXPECT_EQ(turned.left, 5);
    EXPECT_EQ(turned.top, 30);
    // sx and sy are per-axis scale factors in units of 1/20000, the drawing's extent over the
    // turned window's extent. The expected offsets and sizes are the turned picture's numbers
    // scaled by them.
    const int sx = 100 * 20000 / (112 - turned.left - turned.right);
    const int sy = 140 * 20000 / (150 - turned.top - turned.bottom);
    EXPECT_EQ(box.left, 5 * sx / 20000);
    EXPECT_EQ(box.top, 30 * sy / 20000);
    EXPECT_EQ(drawing.width(), 112 * sx / 20000);
    // The expected height is one pixel less than the scaled picture height, while the width is not
    // reduced.
    EXPECT_EQ(drawing.height(), 150 * sy / 20000 - 1);
}

TEST(AddFrame, ColouredFrameAddsTheOffsetsToThePictureOnly) {
    EngineFixture f;
    f.engine.art.framePictures[0] = SyntheticFrame(150, 112, 30, 20, 30, 10);
    // Red +100 saturates at 255 and green -255 drives the channel to 0, while blue is left
    // unchanged.
    f.engine.frame.redOffset = 100;
    f.engine.frame.greenOffset = -255;
    f.engine.frame.blueOffset = 0;
    Raster plain(120, 80, kInk), coloured(120, 80, kInk);
    AddFrame(f.ctx, plain, 1);
    AddColorFrame(f.ctx, coloured, 1);
    ASSERT_EQ(plain.width(), coloured.width());
    // The drawing's box is identical in both results, so the offsets neither move nor resize it.
    EXPECT_EQ(DrawingBox(plain), DrawingBox(coloured));
    // Pixel (2, 2) lies inside the frame's left and top borders, so it shows the offset frame
    // colour.
    const Bgr p = plain.pixel(2, 2), c = coloured.pixel(2, 2);
    EXPECT_EQ(c.b, p.b);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.r, std::min(255, p.r + 100));
}

TEST(AddFrame, WithoutFramePicturesTheDrawingStays) {
    // The fixture loads no frame pictures here, so neither call changes the drawing.
    EngineFixture f;
    Raster drawing(40, 30, kInk);
    const Raster before = drawing;
    AddFrame(f.ctx, drawing, 3);
    AddColorFrame(f.ctx, drawing, 2);
    EXPECT_EQ(drawing, before);
}

TEST(AddFrame, TinyDrawingsKeepAtLeastOnePixel) {
    EngineFixture f;
    FillSyntheticFramePictures(f.engine.art);
    for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 300}, {300, 5}}) {
        Raster drawing(w, h, kInk);
        AddFrame(f.ctx, drawing, 1);
        // Even 1x1 and one-pixel-thin drawings must come out non-empty after the scaling.
        EXPECT_FALSE(drawing.empty()) << w << "x" << h;
    }
}

}  // namespace
}  // namespace ink
