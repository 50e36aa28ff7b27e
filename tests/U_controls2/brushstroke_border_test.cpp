/*
 * Tests the brushstroke border through a painter stub that records each call in the global calls.
 * PaintBrushstrokeBorder paints the strips in the order top, bottom, left, right. Each strip gets
 * the slider values derived from the strip size, a destination pre-filled with the fill colour,
 * and the framing and busy flags set. PaintBorderStrip blends the painted strip back with a full
 * cover and a twenty-row fade. BorderStripDepth clamps the requested depth, and tiny pictures
 * still get painted.
 */
#include "U_controls2/brushstroke_border.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace ink {
namespace {

// A painter that records what it was given and paints its destination a flat 0.
struct Call {
    int width, height;
    int sliders[5];
    Bgr firstPixel;  // of the strip it was given
    // The destination's first pixel before painting shows what the caller pre-filled it with.
    Bgr destBefore;
    bool framing, busy;
};
// The vector is shared by all tests, so a test that inspects it clears it first.
std::vector<Call> calls;

void RecordingPainter(EffectContext& ctx, Raster& source, Raster& dest, int s1, int s2, int s3,
                      int s4, int s5) {
    calls.push_back({source.width(),
                     source.height(),
                     {s1, s2, s3, s4, s5},
                     source.pixel(0, 0),
                     dest.pixel(0, 0),
                     ctx.host.frameRendering(),
                     ctx.host.busy()});
    // Painting black and then clearing busy lets a test see whether the caller sets busy again
    // before the next strip.
    dest.fill(kBlack);
    ctx.host.setBusy(false);
}

uint8_t Grey(const Raster& r, int x, int y) {
    // The pictures start as grey 200 and paint to black, so the green channel alone tracks the
    // blend.
    return r.pixel(x, y).g;
}

TEST(BrushstrokeBorder, StripsComeTopBottomLeftRightWithTheirSliderValues) {
    EngineFixture f;
    f.engine.frame.FrameFillColor = RgbColour(1, 2, 3);
    calls.clear();
    Raster picture(300, 200, {200, 200, 200});
    PaintBrushstrokeBorder(f.ctx, picture, 150, &RecordingPainter);
    ASSERT_EQ(calls.size(), 4u);
    // S = 150: top and bottom min(50 + 20, 120), left and right min(50 + 18, 100).
    const int horizontal[5] = {70, 150, 40, 0, 190}, vertical[5] = {68, 150, 55, 0, 230};
    for (int i = 0; i < 4; ++i) {
        // With S = 150, the top and bottom strips are 300 x 150 and the left and right strips are
        // 150 x 200.
        EXPECT_EQ(calls[i].width, i < 2 ? 300 : 150);
        EXPECT_EQ(calls[i].height, i < 2 ? 150 : 200);
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(calls[i].sliders[s], (i < 2 ? horizontal : vertical)[s]);
        // Each strip's destination starts as the fill colour RGB(1, 2, 3), which is {3, 2, 1} in
        // Bgr.
        EXPECT_EQ(calls[i].destBefore, (Bgr{3, 2, 1}));
        EXPECT_TRUE(calls[i].framing);
        EXPECT_TRUE(calls[i].busy);  // set again after each strip
    }
    EXPECT_EQ(calls[0].firstPixel.g, 200);
    EXPECT_EQ(calls[2].firstPixel.g, 0);  // the left strip is taken after the top one
    EXPECT_FALSE(f.host.frameRendering());
    EXPECT_FALSE(f.host.busy());
}

TEST(BrushstrokeBorder, StrokesCoverTheOuterHalfAndFadeOverTwentyRows) {
    EngineFixture f;
    calls.clear();
    Raster picture(40, 100, {200, 200, 200});
    const int S = 60;  // half 30: top rows 0..31 covered, 32..50 fade, deeper rows stay
    PaintBorderStrip(f.ctx, picture, BorderSide::Top, S, &RecordingPainter);
    for (int y = 0; y <= 31; ++y) EXPECT_EQ(Grey(picture, 5, y), 0) << y;
    // The fade value is 5d% of the grey, so row 30 + d reads 10d. Row 32 reads 20, row 40 reads
    // 100, and row 50 is back at 200.
    for (int d = 2; d <= 20; ++d) EXPECT_EQ(Grey(picture, 5, 30 + d), 5 * d * 200 / 100) << d;
    for (int y = 51; y < 100; ++y) EXPECT_EQ(Grey(picture, 5, y), 200) << y;

    Raster bottom(40, 100, {200, 200, 200});
    PaintBorderStrip(f.ctx, bottom, BorderSide::Bottom, S, &RecordingPainter);
    // The strip starts at row 40; rows after its middle are covered, d = 30 - y fades.
    for (int y = 71; y < 100; ++y) EXPECT_EQ(Grey(bottom, 5, y), 0) << y;
    for (int d = 0; d <= 20; ++d) EXPECT_EQ(Grey(bottom, 5, 40 + 30 - d), 5 * d * 200 / 100) << d;
    for (int y = 0; y < 50; ++y) EXPECT_EQ(Grey(bottom, 5, y), 200) << y;

    Raster left(100, 40, {200, 200, 200}), right(100, 40, {200, 200, 200});
    PaintBorderStrip(f.ctx, left, BorderSide::Left, S, &RecordingPainter);
    PaintBorderStrip(f.ctx, right, BorderSide::Right, S, &RecordingPainter);
    // The left and right strips must match the top and bottom results, transposed.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Grey(left, i, 7), Grey(picture, 5, i)) << i;
        EXPECT_EQ(Grey(right, i, 7), Grey(bottom, 5, i)) << i;
    }
}

TEST(BrushstrokeBorder, StripDepthAndPicturesSmallerThanTheStrip) {
    // Depths below the minimum are raised to 10 and depths above the maximum are cut to 150.
    EXPECT_EQ(BorderStripDepth(0), 10);
    EXPECT_EQ(BorderStripDepth(11), 10);
    EXPECT_EQ(BorderStripDepth(151), 150);
    for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 300}, {300, 5}}) {
        EngineFixture f;
        Raster picture(w, h, {200, 200, 200});
        PaintBrushstrokeBorder(f.ctx, picture, 0, &RecordingPainter);
        EXPECT_EQ(picture.width(), w);
        // Even with a strip far deeper than the picture, the size is kept and pixel (0, 0) is
        // painted.
        EXPECT_EQ(Grey(picture, 0, 0), 0);
    }
}

}  // namespace
}  // namespace ink
