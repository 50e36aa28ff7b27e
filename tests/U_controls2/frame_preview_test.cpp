/*
 * Tests RenderFramePreview, which always produces a 200 x 200 corner view of the framed picture,
 * and BlankFramePreview. Simple and lined frames show margin bands on grey. Styles 2 and 3 place
 * the stretched frame picture with the photo set at the found window edge, and style 3 also
 * applies the red offset. Triptych bands follow the shown proportions. Brushstrokes paint only the
 * top and left strips, and none at margin 350.
 */
#include "U_controls2/frame_preview.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "synthetic_frames.h"

namespace ink {
namespace {

// kFill and kLine are the Bgr forms of the fixture's RGB(1, 2, 3) and RGB(10, 20, 30).
constexpr Bgr kGrey{128, 128, 128}, kPhoto{90, 60, 30};
constexpr Bgr kFill{3, 2, 1}, kLine{30, 20, 10};

int painterCalls = 0;
// The painter only counts calls and leaves dest untouched, so painted strips keep their fill
// colour.
void CountingPainter(EffectContext&, Raster&, Raster& dest, int, int, int, int, int) {
    ++painterCalls;
}

struct PreviewFixture : EngineFixture {
    PreviewFixture(int style, int margin) {
        engine.frame.style = style;
        engine.frame.margin = margin;
        engine.frame.FrameFillColor = RgbColour(1, 2, 3);
        engine.frame.FrameLineColor = RgbColour(10, 20, 30);
    }
    Raster render(int shownW = 300, int shownH = 200) {
        Raster preview;
        RenderFramePreview(ctx, source, shownW, shownH, preview, &CountingPainter);
        // The preview must be 200 x 200 whatever size is shown, including 0 x 0.
        EXPECT_EQ(preview.width(), 200);
        EXPECT_EQ(preview.height(), 200);
        return preview;
    }
    Raster source{300, 200, kPhoto};
};

TEST(FramePreview, BlankPreviewHasTwoBlackFrames) {
    const Raster p = BlankFramePreview();
    // The two outermost pixels on each side are black, and the inside is white.
    EXPECT_EQ(p.pixel(0, 100), kBlack);
    EXPECT_EQ(p.pixel(1, 100), kBlack);
    EXPECT_EQ(p.pixel(198, 198), kBlack);
    EXPECT_EQ(p.pixel(199, 5), kBlack);
    EXPECT_EQ(p.pixel(2, 100), kWhite);
}

TEST(FramePreview, SimpleAndLinedShowTheMarginBandsOnGrey) {
    for (int style : {0, 1}) {
        PreviewFixture f(style, 40);  // bands to row/column 21, the photo from (20, 20)
        const Raster p = f.render();
        EXPECT_EQ(p.pixel(1, 1), kGrey);
        EXPECT_EQ(p.pixel(2, 2), kFill);
        EXPECT_EQ(p.pixel(150, 10), kFill);
        EXPECT_EQ(p.pixel(10, 150), kFill);
        EXPECT_EQ(p.pixel(20, 20), kPhoto);
        EXPECT_EQ(p.pixel(199, 199), kPhoto);
        // Only the lined style replaces the fill at row and column 18 with the line colour.
        EXPECT_EQ(p.pixel(100, 18), style == 1 ? kLine : kFill);
        EXPECT_EQ(p.pixel(18, 100), style == 1 ? kLine : kFill);
    }
}

TEST(FramePreview, FramePictureCornerWithTheWindowEdgesFound) {
    for (int style : {2, 3}) {
        PreviewFixture f(style, 20);
        // Stretched to 700 x 700, the window starts at column 140 and row 150: the scans stop
        // at the last frame column l = 139 and row t = 149.
        f.engine.art.framePictures[0] = SyntheticFrame(150, 140, 30, 30, 30, 30);
        f.engine.frame.redOffset = 50;
        const Raster p = f.render();
        EXPECT_EQ(p.pixel(150, 149), kFill);
        EXPECT_EQ(p.pixel(139, 150), kFill);
        EXPECT_NE(p.pixel(138, 150), kFill);
        EXPECT_NE(p.pixel(150, 148), kFill);
        // (149, 159) is (l + 10, t + 10), the photo's first pixel, while the column just left of
        // it is fill.
        EXPECT_EQ(p.pixel(149, 159), kPhoto);  // source at (l + 10, t + 10)
        EXPECT_EQ(p.pixel(148, 159), kFill);
        const Bgr frame = p.pixel(5, 5);
        const Bgr plain = SyntheticFrame(150, 140, 30, 30, 30, 30).pixel(1, 1);
        // Only style 3 applies the red offset to the frame picture's pixels.
        EXPECT_EQ(frame.r, style == 3 ? plain.r + 50 : plain.r);
    }
}

TEST(FramePreview, TriptychBandFollowsTheShownProportions) {
    PreviewFixture f(4, 150);
    // Wt = 300 + 300 + 150 = 750, Ht = 300 + 200 = 500: e = floor(200 * 500 / 750) div 2 = 66.
    Raster p = f.render(300, 200);
    // The non-white band spans rows 100 - 66 = 34 to 100 + 66 - 1 = 165.
    EXPECT_EQ(p.pixel(100, 33), kWhite);
    EXPECT_NE(p.pixel(100, 34), kWhite);
    EXPECT_NE(p.pixel(100, 165), kWhite);
    EXPECT_EQ(p.pixel(100, 166), kWhite);
    f.engine.frame.FrameFillColor = RgbColour(0xC0, 0x79, 0xA2);  // 24-bit value A279C0
    p = f.render(100, 600);  // upright: Wt = 550 < Ht = 900, e = 122 div 2 = 61
    // Upright, the non-grey band spans columns 100 - 61 = 39 to 100 + 61 - 1 = 160, with grey
    // outside it.
    EXPECT_EQ(p.pixel(38, 100), kGrey);
    EXPECT_NE(p.pixel(39, 100), kGrey);
    EXPECT_EQ(p.pixel(161, 100), kGrey);
    f.render(0, 0);  // nothing shown yet: no division by zero
}

TEST(FramePreview, BrushstrokesOnlyBelowMargin350) {
    PreviewFixture f(5, 100);
    painterCalls = 0;
    Raster p = f.render();
    // At margin 100, only the strips the corner view shows are painted.
    EXPECT_EQ(painterCalls, 2);         // top and left strips
    EXPECT_EQ(p.pixel(1, 199), kFill);  // left strip covered with the (unpainted) fill colour
    EXPECT_FALSE(f.host.busy());
    EXPECT_FALSE(f.host.frameRendering());
    PreviewFixture big(5, 350);
    painterCalls = 0;
    p = big.render();
    EXPECT_EQ(painterCalls, 0);
    // At margin 350, no strokes are painted, and the corner keeps a black outer pixel with fill
    // inside it.
    EXPECT_EQ(p.pixel(1, 1), kBlack);
    EXPECT_EQ(p.pixel(2, 2), kFill);
}

}  // namespace
}  // namespace ink
