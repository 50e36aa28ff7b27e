/*
 * Tests one conversion pass of Conversion over a 31x21 gradient photo with style 14 selected,
 * which these tests show copying the source unchanged. Timer1Timer runs a pass and returns false
 * while a cancel or a running effect is pending. Finalize, which a style wrapper calls at its end,
 * is where a cancelled run skips the frame and text and clears the busy flag. The hooks wrapperOf,
 * styleNameText and onDrawingRecorded let a test replace the style and observe the name recorded
 * for the drawing.
 */
#include "U_Main/pipeline/conversion.h"

#include <gtest/gtest.h>

#include "U_graphics/filters.h"
#include "changed_box.h"

namespace ink {
namespace {

// Each channel changes with x, y or both, so the source is not uniform and a copy can be told from
// a blank. The largest values are 30*8=240 and 20*12=240, so no channel overflows.
struct ConversionFixture {
    ConversionFixture() {
        Raster photo(31, 21);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 31; ++x)
                photo.setPixel(x, y,
                               {static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 12),
                                static_cast<uint8_t>((x * y) % 256)});
        state.setSourcePicture(photo);
        engine.params.selectStyle(14);
    }
    EngineState engine;
    MainState state;
    QuietConversionHost host;
};

TEST(Conversion, NoFilterStyleCopiesTheSourceAndRecordsTheDrawing) {
    ConversionFixture f;
    Conversion c(f.engine, f.state, f.host);
    std::vector<std::string> recorded;
    c.onDrawingRecorded = [&](const std::string& name) { recorded.push_back(name); };
    c.styleNameText = [] { return std::string("No effect"); };
    // The 5x5 black drawing must be replaced by a copy of the source.
    f.state.drawing = Raster(5, 5, kBlack);
    ASSERT_TRUE(c.Timer1Timer());
    EXPECT_EQ(f.state.drawing, f.state.source);
    EXPECT_EQ(f.state.DrawingWidth, 31);
    EXPECT_FALSE(f.host.busyFlag);
    EXPECT_FALSE(f.state.SourceJustLoaded);
    EXPECT_TRUE(f.state.ReopenParameters);
    EXPECT_EQ(recorded, std::vector<std::string>{"No effect"});
    // The style label carries three spaces after the name.
    EXPECT_EQ(f.host.styleLabel, "No effect   ");
}

TEST(Conversion, SoftenEdgesIsTheOnlyDifferenceWhenChecked) {
    ConversionFixture f;
    f.engine.params.finishing.softenEdges = true;
    Conversion c(f.engine, f.state, f.host);
    c.Timer1Timer();
    Raster expected = f.state.source;
    // Soften Edges is applied to a copy of the source; nothing else may differ.
    SoftenImage(expected);
    EXPECT_EQ(f.state.drawing, expected);
}

TEST(Conversion, TickWaitsWhileACancelRequestOrARunningEffectIsPending) {
    ConversionFixture f;
    f.state.drawing = Raster(2, 2, kBlack);
    Conversion c(f.engine, f.state, f.host);
    // A pending cancel and then a running effect (any nonzero value) each make the tick return
    // false without touching the drawing.
    f.host.cancel = true;
    EXPECT_FALSE(c.Timer1Timer());
    f.host.cancel = false;
    f.host.effect = 3;
    EXPECT_FALSE(c.Timer1Timer());
    EXPECT_EQ(f.state.drawing.width(), 2);
}

TEST(Conversion, CancelledConversionSkipsTheFrameAndRestoresTheRecordedSize) {
    ConversionFixture f;
    f.engine.params.finishing.addFrame = true;
    Conversion c(f.engine, f.state, f.host);
    f.host.cancel = true;  // raised while the effect ran
    f.host.busyFlag = true;
    // Finalize on a cancelled run leaves the drawing at the source's width, with no frame added,
    // and clears busy.
    c.Finalize();
    EXPECT_EQ(f.state.drawing.width(), 31);
    EXPECT_EQ(f.state.DrawingWidth, f.state.SourceWidth);
    EXPECT_FALSE(f.host.busyFlag);
}

// The user's cancel before the effect changed anything leaves the drawing, its note and the
// history as they were; a partly drawn picture is recorded under the style's name.
TEST(Conversion, CancelledConversionNamesTheStyleOnlyOverAChangedDrawing) {
    const struct {
        const char* what;
        bool drawsFirst;
        const char* label;
        std::vector<std::string> recorded;
    } cases[] = {{"stopped at once", false, "Vivify   ", {}},
                 {"stopped half way", true, "Cartoon   ", {"Cartoon"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConversionFixture f;
        f.state.drawing = Raster(40, 30, kWhite);  // a framed drawing of style "Vivify"
        f.state.DrawingWidth = 40;
        f.state.DrawingHeight = 30;
        f.state.StyleNote = "Vivify";
        f.state.SourceJustLoaded = false;
        Conversion conversion(f.engine, f.state, f.host);
        // The flag lives in a static because the outer lambda captures nothing, so the wrapper it
        // returns cannot capture the case.
        static bool drawsFirst;
        drawsFirst = c.drawsFirst;
        conversion.wrapperOf = [](int) -> StyleWrapper {
            return [](Conversion& k) {
                k.beginWrapper();
                // Drawing a blank first is what makes the drawing count as changed before the
                // cancel.
                if (drawsFirst) k.state().drawing = k.blank();
                k.host().setCancelRequested(true);  // ESC answered with OK
                k.Finalize();
                k.host().setBusy(false);
            };
        };
        conversion.styleNameText = [] { return std::string("Cartoon"); };
        std::vector<std::string> recorded;
        conversion.onDrawingRecorded = [&](const std::string& name) { recorded.push_back(name); };
        ASSERT_TRUE(conversion.Timer1Timer());
        // Stopped at once, the old label "Vivify" stays and nothing is recorded. Stopped half way,
        // the new style's name is both shown and recorded.
        EXPECT_EQ(f.host.styleLabel, c.label);
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(f.state.DrawingWidth, f.state.drawing.width());
    }
}

TEST(Conversion, FrameOnEnlargesTheDrawingByTheMargin) {
    ConversionFixture f;
    f.engine.params.finishing.addFrame = true;
    Conversion c(f.engine, f.state, f.host);
    c.Timer1Timer();
    // The frame adds 150 to each dimension, 75 per edge, as the framed reference in the text test
    // confirms.
    EXPECT_EQ(f.state.DrawingWidth, 31 + 150);
    EXPECT_EQ(f.state.DrawingHeight, 21 + 150);
}

TEST(Conversion, AStyleWithoutAWrapperOnlyClearsTheBusyFlag) {
    ConversionFixture f;
    const Raster before = f.state.drawing;
    Conversion c(f.engine, f.state, f.host);
    f.host.busyFlag = true;
    // Style 40 has no wrapper, so Dispatch only clears busy and leaves the drawing alone.
    c.Dispatch(40);
    EXPECT_FALSE(f.host.busyFlag);
    EXPECT_EQ(f.state.drawing, before);
}

TEST(Conversion, TextOptionWritesTheTextAfterTheFrameInEveryConversion) {
    ConversionFixture f;
    f.state.setSourcePicture(Raster(400, 300, {90, 120, 150}));
    f.engine.params.finishing.addText = true;
    f.engine.text.text = "Signed";
    // The text must change pixels starting 2 to 11 columns from the left and lying below row 250
    // of the 300 rows.
    f.engine.text.position = 7;  // bottom left
    Conversion c(f.engine, f.state, f.host);
    ASSERT_TRUE(c.Timer1Timer());
    Rect box = ChangedBox(f.state.source, f.state.drawing);
    EXPECT_GE(box.left, 2);
    EXPECT_LT(box.left, 12);
    EXPECT_GT(box.top, 250);
    // The text overlay must not be left showing after the conversion.
    EXPECT_FALSE(f.engine.textOverlay.shown());

    // With the frame on, the text sits inside the margin's frame offset; a second conversion
    // writes it again on the new drawing, not on the old one.
    f.engine.params.finishing.addFrame = true;
    f.engine.frame.style = 0;
    f.engine.frame.FrameFillColor = RgbColour(0, 0, 0);
    c.Timer1Timer();
    // 400 + 150 = 550. With frame style 0 filled black, the reference frame is the source drawn at
    // 75,75 on black.
    ASSERT_EQ(f.state.drawing.width(), 550);
    Raster framed(550, 450, kBlack);
    framed.draw(f.state.source, 75, 75);
    box = ChangedBox(framed, f.state.drawing);
    // Everything that differs from the plain frame is the outline over the picture and the text.
    EXPECT_EQ(box.left, 75);
    // Cutting 2 pixels in from the picture's edge drops the outline, so the only difference left
    // is the text. Its left edge must lie within 10 pixels of column 77, and its top below row 300
    // in frame coordinates.
    Raster inner(396, 296);
    inner.copyRect({0, 0, 396, 296}, f.state.drawing, {77, 77, 473, 373});
    Raster expectedInner(396, 296, {90, 120, 150});
    box = ChangedBox(expectedInner, inner);
    EXPECT_GE(box.left + 77, 77);
    EXPECT_LT(box.left + 77, 87);
    EXPECT_GT(box.top + 77, 300);
}

TEST(Conversion, CancelledConversionWritesNoText) {
    ConversionFixture f;
    f.engine.params.finishing.addText = true;
    Conversion c(f.engine, f.state, f.host);
    f.state.drawing = f.state.source;
    f.host.cancel = true;
    c.Finalize();
    // Even with addText on, a cancelled Finalize leaves the drawing identical to the source.
    EXPECT_EQ(f.state.drawing, f.state.source);
}

}  // namespace
}  // namespace ink
