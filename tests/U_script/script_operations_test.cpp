/*
 * Tests the script's picture steps on MainState and History. They cover storing a copy of a
 * picture in a StoredImage slot and taking it back into either panel, resizing either side,
 * restoring the source and the script's automatic contrast. SetUp makes a 12 x 8 source and
 * drawing and records one history step for each. Each step that changes a panel must add a history
 * entry of that panel's kind.
 */
#include "U_script/script_operations.h"

#include <gtest/gtest.h>

#include "U_Main/pipeline/source_commands.h"
#include "U_graphics/filters.h"
#include "U_graphics/resample.h"

namespace ink {
namespace {

// Colours come from the position and the seed, so the source and the drawing differ and a resize
// gives a picture that is not uniform. The uint8_t casts wrap the products modulo 256.
Raster Gradient(int w, int h, int seed) {
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(x, y, {uint8_t(x * 9 + seed), uint8_t(y * 13), uint8_t(x * y + seed)});
    return r;
}

class ScriptOperations : public ::testing::Test {
  protected:
    void SetUp() override {
        state.setSourcePicture(Gradient(12, 8, 1));
        state.drawing = Gradient(12, 8, 50);
        history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
        history.SaveToHistory(HistoryKind::Drawing, state.drawing, "");
    }
    MeanColour mean;
    History history{mean};
    MainState state;
    StoredImage slot;
};

// With an empty slot, retrieving returns false and leaves both pictures and the history position
// unchanged.
TEST_F(ScriptOperations, RetrieveBeforeAnyStoreDoesNothing) {
    const Raster source = state.source, drawing = state.drawing;
    const int position = history.position();
    EXPECT_FALSE(Retrieveimage(slot, Panel::Left, state, history));
    EXPECT_FALSE(Retrieveimage(slot, Panel::Right, state, history));
    EXPECT_EQ(state.source, source);
    EXPECT_EQ(state.drawing, drawing);
    EXPECT_EQ(history.position(), position);
}

// Retrieving into the left panel records a Source step. Retrieving into the right panel records a
// Drawing step and sets DrawingWidth back to 12.
TEST_F(ScriptOperations, StoreAndRetrieveEitherSideWithItsHistoryStep) {
    const Raster drawing = state.drawing;
    Storeimage(slot, state.drawing);
    state.drawing = Raster(3, 3);
    ASSERT_TRUE(Retrieveimage(slot, Panel::Left, state, history));
    EXPECT_EQ(state.source, drawing);
    EXPECT_EQ(history.kindAt(history.position()), HistoryKind::Source);
    ASSERT_TRUE(Retrieveimage(slot, Panel::Right, state, history));
    EXPECT_EQ(state.drawing, drawing);
    EXPECT_EQ(state.DrawingWidth, 12);
    EXPECT_EQ(history.kindAt(history.position()), HistoryKind::Drawing);
    // Every store replaces the copy; the slot keeps its own.
    Storeimage(slot, Raster(2, 2, {1, 2, 3}));
    EXPECT_EQ(*slot.picture, Raster(2, 2, {1, 2, 3}));
}

// A side of 1 is refused for either panel, while 2 x 2 and 30 x 20 are accepted. SetUp runs again
// for each case so both pictures start at 12 x 8. The expected left result comes from ResizeBitmap
// on that same source.
TEST_F(ScriptOperations, ResizesKeepToTheirLimits) {
    struct Case {
        int w, h;
        bool left, right;
    } cases[] = {
        {1, 5, false, false}, {5, 1, false, false}, {2, 2, true, true}, {30, 20, true, true}};
    for (const Case& c : cases) {
        SetUp();
        Raster expected(c.w, c.h);
        ResizeBitmap(state.source, expected);
        EXPECT_EQ(ResizeLeftImage(c.w, c.h, state, history), c.left);
        if (c.left) EXPECT_EQ(state.source, expected);
        EXPECT_EQ(state.SourceWidth, state.source.width());
        EXPECT_EQ(state.drawing.width(), 12);  // the other side stays
        EXPECT_EQ(ResizeRightImage(c.w, c.h, state, history), c.right);
        EXPECT_EQ(state.DrawingWidth, c.right ? c.w : 12);
    }
}

TEST_F(ScriptOperations, RestoreAndTheScriptsContrastRecordTheSource) {
    const Raster original = state.source;
    state.source = Raster(4, 4);
    RestoreSourceBitmap(original, state, history);
    EXPECT_EQ(state.source, original);
    EXPECT_EQ(state.SourceWidth, 12);
    EXPECT_EQ(history.kindAt(history.position()), HistoryKind::Source);

    Raster expected = original;
    EqualizeHistogram(expected, 0.23f);
    EnhanceDetail(expected, expected, 25);
    const Raster drawing = state.drawing;
    // With kScriptContrast, the source must get histogram equalisation at 0.23 and then
    // EnhanceDetail at 25, and the drawing must stay as it was.
    AutomaticContrast(state, history, kScriptContrast);
    EXPECT_EQ(state.source, expected);
    EXPECT_EQ(state.drawing, drawing);
}

}  // namespace
}  // namespace ink
