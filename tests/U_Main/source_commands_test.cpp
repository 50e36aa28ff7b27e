/*
 * Tests the commands that change the source picture (rotating, automatic contrast, resizing,
 * adjustments and scripted steps) on a MainState, a History tied to a shared MeanColour, and a
 * quiet host. Each test calls Load first, which puts a source and a drawing in the state and
 * records both, so the history position starts at 2 and later checks count from there. The tests
 * pin down which commands add history steps, which add none, and that refused input leaves both
 * pictures untouched.
 */
#include "U_Main/pipeline/source_commands.h"

#include <gtest/gtest.h>

#include "U_Main/pipeline/picture_commands.h"
#include "U_graphics/effect_host.h"
#include "U_graphics/raster_fixtures.h"

namespace ink {
namespace {

class SourceCommandsTest : public ::testing::Test {
  protected:
    // The drawing's size is copied into DrawingWidth and DrawingHeight by hand; the assertions
    // read those fields alongside the rasters.
    void Load(Raster source, Raster drawing) {
        state.setSourcePicture(std::move(source));
        state.drawing = std::move(drawing);
        state.DrawingWidth = state.drawing.width();
        state.DrawingHeight = state.drawing.height();
        history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
        history.SaveToHistory(HistoryKind::Drawing, state.drawing, "");
    }

    // Declared before history because History is built with a reference to it and members are
    // initialised in declaration order.
    MeanColour mean;
    History history{mean};
    MainState state;
    QuietHost host;
};

TEST_F(SourceCommandsTest, RotatingTurnsBothPicturesAndFourTurnsRestoreThem) {
    const Raster source = test::NoiseRaster(640, 480, 3);
    // Its size differs from the source's, so the checks tell the two pictures' turns apart.
    const Raster drawing = test::NoiseRaster(700, 520, 4);  // a framed drawing turns as well
    Load(source, drawing);
    for (RotateDirection direction : {RotateDirection::Left, RotateDirection::Right}) {
        RotatePictures(state, direction);
        EXPECT_EQ(state.SourceWidth, 480);
        EXPECT_EQ(state.SourceHeight, 640);
        EXPECT_EQ(state.DrawingWidth, 520);
        EXPECT_EQ(state.DrawingHeight, 700);
        // Left takes the top-left corner to the bottom-left, right to the top-right.
        if (direction == RotateDirection::Left)
            EXPECT_EQ(state.source.pixel(0, 639), source.pixel(0, 0));
        else
            EXPECT_EQ(state.source.pixel(479, 0), source.pixel(0, 0));
        // Three more turns make four in all; the Right pass then starts from the restored
        // pictures.
        for (int i = 0; i < 3; ++i) RotatePictures(state, direction);
        EXPECT_EQ(state.source, source);
        EXPECT_EQ(state.drawing, drawing);
        EXPECT_EQ(state.SourceWidth, 640);
    }
    // Position is still 2 after eight rotations.
    EXPECT_EQ(history.position(), 2);  // rotations are not recorded
}

TEST_F(SourceCommandsTest, AutomaticContrastIsOneSourceStepThatUndoTakesBack) {
    Load(test::GradientRaster(60, 40), test::NoiseRaster(60, 40));
    const Raster before = state.source;
    const Raster drawing = state.drawing;
    AutomaticContrast(state, history);
    EXPECT_NE(state.source, before);
    EXPECT_EQ(state.drawing, drawing);
    EXPECT_EQ(history.position(), 3);
    EXPECT_EQ(history.kindAt(3), HistoryKind::Source);
    // The mean is compared with the source after a JPEG round trip at quality 92, not with the raw
    // source.
    EXPECT_EQ(mean, ComputeMeanColour(DecodeJpeg(EncodeJpeg(state.source, 92))));

    ASSERT_TRUE(UndoStep(state, history));
    // Undo gives back the earlier source only as a JPEG at kStateQuality, so it is compared with
    // that encoding, not with the exact pixels.
    EXPECT_EQ(state.source, DecodeJpeg(EncodeJpeg(before, History::kStateQuality)));
    ASSERT_TRUE(RedoStep(state, history));
    EXPECT_NE(state.source, DecodeJpeg(EncodeJpeg(before, History::kStateQuality)));
}

TEST_F(SourceCommandsTest, ResizingResamplesBothPicturesOrNothing) {
    struct Case {
        int width, height;
        bool changes;
    };
    // A side of 1, 0 or below is refused; 2 x 2 is accepted, and 90 x 13 shows the aspect ratio
    // need not be kept.
    const Case cases[] = {{1, 50, false}, {50, 1, false}, {0, 0, false}, {-3, 9, false},
                          {2, 2, true},   {90, 13, true}, {40, 30, true}};
    for (const Case& c : cases) {
        Load(test::GradientRaster(40, 30), test::NoiseRaster(48, 36));
        // A whole copy of the state, so a refused resize can be checked against every field.
        const MainState before = state;
        EXPECT_EQ(ResizeSource(state, c.width, c.height), c.changes) << c.width << "x" << c.height;
        if (!c.changes) {
            EXPECT_EQ(state.source, before.source);
            EXPECT_EQ(state.drawing, before.drawing);
            EXPECT_EQ(state.SourceWidth, 40);
            EXPECT_EQ(state.DrawingWidth, 48);
            continue;
        }
        // The 48 x 36 drawing is resampled to exactly the requested size as well.
        for (const Raster* r : {&state.source, &state.drawing}) {
            EXPECT_EQ(r->width(), c.width);
            EXPECT_EQ(r->height(), c.height);
        }
        EXPECT_EQ(state.SourceWidth, c.width);
        EXPECT_EQ(state.DrawingHeight, c.height);
    }
    // An over-wide request throws instead of returning false; SourceWidth stays 40 from the final
    // 40 x 30 case.
    EXPECT_THROW(ResizeSource(state, kMaxRasterWidth + 1, 10), std::invalid_argument);
    EXPECT_EQ(state.SourceWidth, 40);
}

TEST_F(SourceCommandsTest, AdjustmentsAtZeroKeepTheSourceAndAddOneStep) {
    Load(test::NoiseRaster(30, 20), test::NoiseRaster(30, 20, 9));
    const Raster before = state.source;
    // Empty adjustments leave every pixel as it was but still record one Source step (2 to 3).
    ApplySourceAdjustments(state, history, host, mean, {});
    EXPECT_EQ(state.source, before);
    EXPECT_EQ(history.position(), 3);
    EXPECT_EQ(history.kindAt(3), HistoryKind::Source);

    ApplySourceAdjustments(state, history, host, mean, {.brightness = 100});
    // Brightness 100 turns every pixel to kWhite.
    EXPECT_EQ(state.source, Raster(30, 20, kWhite));
}

TEST_F(SourceCommandsTest, StepsTakeTheHistoryTheirCommandsTake) {
    Load(test::GradientRaster(40, 30), test::NoiseRaster(40, 30));
    ApplySourceStep(state, history, host, mean, {.kind = SourceStep::Kind::Rotate});
    // The 40 x 30 source turns to 30 x 40, and as with RotatePictures no step is recorded.
    EXPECT_EQ(state.SourceWidth, 30);
    EXPECT_EQ(history.position(), 2);
    ApplySourceStep(state, history, host, mean, {.kind = SourceStep::Kind::Resize, .percent = 200});
    // 200 % of 30 x 40 gives 60 x 80 for both pictures and two steps, taking the position from 2
    // to 4.
    EXPECT_EQ(state.source.width(), 60);
    EXPECT_EQ(state.drawing.height(), 80);
    EXPECT_EQ(history.position(), 4);  // both pictures, as the resize window records them
    EXPECT_EQ(mean, ComputeMeanColour(state.source));

    const MainState before = state;
    // A width of 1 throws here, where ResizeSource would return false, and neither picture nor
    // history changes.
    EXPECT_THROW(ApplySourceStep(state, history, host, mean,
                                 {.kind = SourceStep::Kind::Resize, .width = 1, .height = 40}),
                 std::invalid_argument);
    EXPECT_EQ(state.source, before.source);
    EXPECT_EQ(history.position(), 4);
}

TEST(PercentOfSide, IsAtLeastOnePixel) {
    EXPECT_EQ(PercentOfSide(640, 50), 320);
    // 641 x 50 / 100 = 320.5, truncated to 320; 0 % is raised to one pixel.
    EXPECT_EQ(PercentOfSide(641, 50), 320);
    EXPECT_EQ(PercentOfSide(640, 0), 1);
    EXPECT_EQ(PercentOfSide(640, 300), 1920);
}

}  // namespace
}  // namespace ink
