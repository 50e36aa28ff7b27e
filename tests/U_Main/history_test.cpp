/*
 * Tests History, the undo record of source and drawing pictures. Each SaveToHistory adds a
 * numbered step of one kind; undo restores the previous state of the undone step's kind, and redo
 * restores the state of the next step. A source step also sets the shared MeanColour. The fixture
 * records two start-up steps that are never undone, compares restored pictures after a JPEG round
 * trip at quality 92, and expects at most 510 steps to be kept.
 */
#include "U_Main/pipeline/history.h"

#include <gtest/gtest.h>

#include <string>

namespace ink {
namespace {

// The pictures History gives back are expected to equal this round trip, not the pictures that
// were saved.
Raster AfterJpeg(const Raster& raster) {
    return DecodeJpeg(EncodeJpeg(raster, 92));
}

// A picture with some structure, so that JPEG states of different pictures differ.
Raster Picture(int width, int height, int seed) {
    Raster raster(width, height);
    // Channels vary with x, y and seed, wrapping at 256 through the uint8_t casts, so each seed
    // gives a different picture.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y,
                            Bgr{static_cast<uint8_t>(x * 7 + seed), static_cast<uint8_t>(y * 5),
                                static_cast<uint8_t>((x + y) * 3 + seed * 11)});
    return raster;
}

class HistoryTest : public ::testing::Test {
  protected:
    // The design-time pictures recorded at start-up.
    void SetUp() override {
        history.SaveToHistory(HistoryKind::Source, startSource, "");
        history.SaveToHistory(HistoryKind::Drawing, startDrawing, "");
    }

    // A picture loaded from a file: the source and a plain copy as the drawing.
    void Load(const Raster& picture, const std::string& name) {
        history.SaveToHistory(HistoryKind::Source, picture, name);
        history.SaveToHistory(HistoryKind::Drawing, picture, "");
    }

    // Asserts a restored state's kind, text and picture, the picture after the JPEG round trip.
    void ExpectRestored(const std::optional<HistoryRestore>& restored, HistoryKind kind,
                        const Raster& picture, const std::string& text) {
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->kind, kind);
        EXPECT_EQ(restored->picture, AfterJpeg(picture));
        EXPECT_EQ(restored->text, text);
    }

    MeanColour mean;
    History history{mean};
    const Raster startSource = Picture(24, 16, 1);
    const Raster startDrawing = Picture(24, 16, 2);
    const Raster photo = Picture(40, 30, 3);
};

TEST_F(HistoryTest, RightAfterStartUpBothCommandsAreDisabled) {
    // Position counts recorded steps. The two start-up steps give 2, and undo is refused there
    // because nothing lies before them.
    EXPECT_EQ(history.position(), 2);
    EXPECT_EQ(history.sourceIndex(), 0);
    EXPECT_EQ(history.drawingIndex(), 0);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.undo());
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.position(), 2);
}

TEST_F(HistoryTest, OpenConvertUndoRedoRestoresDrawingAndStyleNote) {
    Load(photo, "photo.jpg");
    EXPECT_TRUE(history.canUndo());
    const Raster sketch = Picture(40, 30, 9);
    history.SaveToHistory(HistoryKind::Drawing, sketch, "Pencil sketch");
    EXPECT_FALSE(history.canRedo());

    // Undoing the sketch step brings back the drawing it replaced: the plain copy from Load, with
    // that step's empty note.
    ExpectRestored(history.undo(), HistoryKind::Drawing, photo, "");
    EXPECT_TRUE(history.canRedo());
    EXPECT_TRUE(history.canUndo());

    ExpectRestored(history.redo(), HistoryKind::Drawing, sketch, "Pencil sketch");
    EXPECT_FALSE(history.canRedo());
    EXPECT_TRUE(history.canUndo());
}

TEST_F(HistoryTest, UndoWalksBackThroughBothPanelsToStartUp) {
    const Raster cropped = Picture(20, 10, 4);
    Load(photo, "photo.jpg");
    history.SaveToHistory(HistoryKind::Source, cropped, "photo.jpg");
    EXPECT_EQ(mean, ComputeMeanColour(cropped));
    const Raster first = Picture(20, 10, 5), second = Picture(20, 10, 6);
    history.SaveToHistory(HistoryKind::Drawing, first, "Cartoon");
    history.SaveToHistory(HistoryKind::Drawing, second, "Mosaic");
    // Two start-up steps, the source and drawing from Load, the cropped source and two drawings
    // make seven steps.
    EXPECT_EQ(history.position(), 7);

    // Each undo restores the state before the undone step among the states of its kind: undoing
    // Mosaic gives Cartoon, and undoing Cartoon gives the loaded drawing.
    ExpectRestored(history.undo(), HistoryKind::Drawing, first, "Cartoon");
    ExpectRestored(history.undo(), HistoryKind::Drawing, photo, "");
    // Undoing the crop brings back the uncropped source, its size and its mean colour.
    ExpectRestored(history.undo(), HistoryKind::Source, photo, "photo.jpg");
    EXPECT_EQ(mean, ComputeMeanColour(AfterJpeg(photo)));
    ExpectRestored(history.undo(), HistoryKind::Drawing, startDrawing, "");
    EXPECT_TRUE(history.canUndo());
    ExpectRestored(history.undo(), HistoryKind::Source, startSource, "");
    EXPECT_EQ(history.position(), 2);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo());

    // And forward again, step by step, to the last conversion.
    ExpectRestored(history.redo(), HistoryKind::Source, photo, "photo.jpg");
    // These redo the loaded drawing, the crop and Cartoon, so the next redo reaches Mosaic.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(history.redo());
    ExpectRestored(history.redo(), HistoryKind::Drawing, second, "Mosaic");
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.position(), 7);
}

TEST_F(HistoryTest, NewRecordAfterUndoEndsTheRedoSequence) {
    Load(photo, "photo.jpg");
    history.SaveToHistory(HistoryKind::Drawing, Picture(40, 30, 7), "Cartoon");
    history.SaveToHistory(HistoryKind::Drawing, Picture(40, 30, 8), "Mosaic");
    history.undo();
    history.undo();
    ASSERT_TRUE(history.canRedo());

    const Raster third = Picture(40, 30, 9);
    // Saving after two undos discards the Cartoon and Mosaic states ahead. The new drawing becomes
    // the last state, and no kind is recorded past the position.
    history.SaveToHistory(HistoryKind::Drawing, third, "Watercolor");
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(history.drawingStateCount(), history.drawingIndex() + 1);
    EXPECT_EQ(history.kindAt(history.position() + 1), HistoryKind::None);

    ExpectRestored(history.undo(), HistoryKind::Drawing, photo, "");
    ExpectRestored(history.redo(), HistoryKind::Drawing, third, "Watercolor");
    EXPECT_FALSE(history.canRedo());
}

TEST_F(HistoryTest, OldestStepsAreDroppedBeyond510) {
    const Raster tiny(2, 2);
    // The start-up steps plus 600 drawings make 602 steps. Each save past 510 drops the oldest, so
    // the two start-up steps and conversions 0 to 89 go, and the position never exceeds 510.
    for (int i = 0; i < 600; ++i) {
        history.SaveToHistory(HistoryKind::Drawing, tiny, std::to_string(i));
        ASSERT_LE(history.position(), 510);
    }
    EXPECT_EQ(history.position(), 510);
    EXPECT_EQ(history.sourceStateCount() + history.drawingStateCount(), 510);
    EXPECT_EQ(history.sourceStateCount(), 0);  // the start-up source was the oldest step
    EXPECT_EQ(history.kindAt(511), HistoryKind::None);

    // Conversions 90..599 are held; undo stops at step 2, which shows conversion 91.
    std::optional<HistoryRestore> last;
    while (history.canUndo()) last = history.undo();
    ASSERT_TRUE(last);
    EXPECT_EQ(history.position(), 2);
    EXPECT_EQ(last->text, "91");
    // Conversion 91 is the second drawing state held, after 90, so its index is 1.
    EXPECT_EQ(history.drawingIndex(), 1);
}

TEST_F(HistoryTest, UndoOfAStepWhoseEarlierStateWasDroppedReloadsIt) {
    // With the two start-up steps, these 508 saves fill the 510 steps exactly.
    for (int i = 0; i < 508; ++i) history.SaveToHistory(HistoryKind::Drawing, Raster(2, 2), "");
    ASSERT_EQ(history.position(), 510);
    // This step pushes out the oldest step, the start-up source, so the new photo is the only
    // source state, at index 0.
    history.SaveToHistory(HistoryKind::Source, photo, "photo.jpg");  // drops the start-up source
    ASSERT_EQ(history.sourceIndex(), 0);

    // With no earlier source state left, undo reloads the photo itself, and the position stays at
    // 510.
    ExpectRestored(history.undo(), HistoryKind::Source, photo, "photo.jpg");
    EXPECT_EQ(history.position(), 510);
    EXPECT_FALSE(history.canRedo());  // nothing lies ahead of the last step
}

}  // namespace
}  // namespace ink

namespace ink {
namespace {

// A conversion without a window records its steps for the mean colour only: the steps are
// counted and the mean follows the source, but nothing can be undone.
TEST(HistoryWithoutStates, KeepsTheMeanColourAndNeverUndoes) {
    MeanColour mean;
    History history(mean, History::States::NotKept);
    const Raster grey(8, 8, Bgr{10, 20, 30}), other(4, 4, Bgr{200, 100, 50});
    for (const Raster* source : {&grey, &other}) {
        history.SaveToHistory(HistoryKind::Source, *source, "photo");
        history.SaveToHistory(HistoryKind::Drawing, *source, "");
        EXPECT_EQ(mean, ComputeMeanColour(*source));
    }
    // Two sources and two drawings make four steps and two counted source states, yet undo and
    // redo still give nothing back.
    EXPECT_EQ(history.position(), 4);
    EXPECT_EQ(history.sourceStateCount(), 2);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo());
    EXPECT_FALSE(history.redo());
}

}  // namespace
}  // namespace ink
