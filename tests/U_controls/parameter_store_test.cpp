/*
 * Checks ParameterStore. It holds a table of five values per style, the current style and the
 * selected list row, and shows the current style's values in five sliders with their ranges,
 * captions and value labels. selectStyle and selectRow switch the row and reload the sliders from
 * the table. setSlider clamps a value to the slider's range and writes it back to the current
 * style's row. Some styles change the ranges or link two sliders, and the merge row depends on
 * mergeRowAvailable.
 */
#include "U_controls/parameter_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ink {
namespace {

// Reads sliders 1 to 5 into an array. Table slots are numbered 0 to 4, so slider n is slot n - 1.
std::array<int, 5> Sliders(const ParameterStore& store) {
    return {store.slider(1), store.slider(2), store.slider(3), store.slider(4), store.slider(5)};
}

std::array<int, 5> Row(const ParamTable& table, int style) {
    return {table[style][0], table[style][1], table[style][2], table[style][3], table[style][4]};
}

TEST(ParameterStore, StartsOnStyleZeroWithTheFactoryValues) {
    ParameterStore store;
    // A new store has row 1 selected, and row 1 is style 0.
    EXPECT_EQ(store.selectedRow(), 1);
    EXPECT_EQ(store.CurrentStyle, 0);
    EXPECT_EQ(Sliders(store), (std::array<int, 5>{25, 100, 80, 160, 25}));
    for (int style = 0; style < kStyleCount; ++style)
        EXPECT_EQ(Row(store.CurrentParams, style), Row(store.DefaultParams, style)) << style;
    EXPECT_EQ(Row(store.DefaultParams, 14), (std::array<int, 5>{200, 10, 60, 160, 70}));
}

TEST(ParameterStore, EveryStyleKeepsItsOwnValues) {
    ParameterStore store;
    store.selectStyle(0);
    for (int n = 1; n <= 5; ++n) store.setSlider(n, 10 * n);
    store.selectStyle(12);
    store.setSlider(3, 77);
    store.selectStyle(0);
    EXPECT_EQ(Sliders(store), (std::array<int, 5>{10, 20, 30, 40, 50}));
    store.selectStyle(12);
    // Only slider 3 of style 12 was set; its other sliders keep their defaults.
    EXPECT_EQ(Sliders(store), (std::array<int, 5>{40, 135, 77, 140, 30}));
}

TEST(ParameterStore, ResetRestoresEveryStyle) {
    ParameterStore store;
    store.selectStyle(4);
    store.setSlider(1, 3);
    store.selectStyle(19);
    store.setSlider(5, 4);
    // Reset returns every row to its defaults but keeps the selected style. Its slider 5 then
    // shows the default of 140.
    store.Resetparameters1Click();
    for (int style = 0; style < kStyleCount; ++style)
        EXPECT_EQ(Row(store.CurrentParams, style), Row(store.DefaultParams, style)) << style;
    EXPECT_EQ(store.CurrentStyle, 19);
    EXPECT_EQ(store.slider(5), 140);
}

TEST(ParameterStore, ResetOneSliderKeepsTheOthers) {
    ParameterStore store;
    store.selectStyle(2);
    store.setSlider(3, 99);
    store.setSlider(4, 1);
    store.resetSlider(3);
    // Only slider 3 goes back to style 2's default of 20; slider 4 keeps the 1 it was set to.
    EXPECT_EQ(Sliders(store), (std::array<int, 5>{10, 200, 20, 1, 50}));
}

TEST(ParameterStore, StyleRangesFollowTheStyle) {
    ParameterStore store;
    store.selectStyle(7);
    EXPECT_EQ(store.sliderControl(1).max, 10);
    EXPECT_EQ(store.sliderControl(1).tick, 1);
    store.selectStyle(26);
    const Slider& s1 = store.sliderControl(1);
    const Slider& s2 = store.sliderControl(2);
    // Style 26 gives slider 2 a maximum of 360, above the 255 that clamps style 0's slider 2
    // further down.
    EXPECT_EQ((std::array<int, 3>{s1.min, s1.max, s1.tick}), (std::array<int, 3>{0, 255, 5}));
    EXPECT_EQ((std::array<int, 3>{s2.min, s2.max, s2.tick}), (std::array<int, 3>{0, 360, 7}));
    EXPECT_EQ(Sliders(store), (std::array<int, 5>{12, 45, 100, 0, 0}));
}

TEST(ParameterStore, StyleSixSliderTwoAndStyleSevenSliderOneStartAtFive) {
    ParameterStore store;
    store.selectStyle(6);
    store.setSlider(1, 100);
    store.setSlider(2, 8);
    store.selectStyle(7);
    store.setSlider(1, 9);
    EXPECT_EQ(store.slider(1), 9);
    store.selectStyle(6);
    // Slider 2 of style 6 was set to 8 but shows 5, its minimum being 1. Style 7's slider 1, set
    // to 9, also shows 5 when its style is selected again, and the table row holds 5 as well.
    EXPECT_EQ(Sliders(store), (std::array<int, 5>{100, 5, 30, 140, 0}));
    EXPECT_EQ(store.sliderControl(2).min, 1);
    store.selectStyle(7);
    EXPECT_EQ(store.slider(1), 5);
    EXPECT_EQ(store.CurrentParams[7][0], 5);
}

// Leaving style 7 (slider 1 at 0..10) for style 6 must give slider 1 its full range back before
// style 6's own value is loaded, or that value would be clamped to 10 in its row.
TEST(ParameterStore, StyleSixAfterSevenKeepsItsColourBlending) {
    ParameterStore store;
    store.selectStyle(7);
    store.selectStyle(6);
    // Selecting style 6 right after style 7 must show 35 in slider 1, with its full maximum of
    // 255.
    EXPECT_EQ(store.sliderControl(1).max, 255);
    EXPECT_EQ(store.slider(1), 35);
    EXPECT_EQ(store.CurrentParams[6][0], 35);
}

TEST(ParameterStore, ANarrowedRangeStoresTheClampedValueInTheNewStyle) {
    ParameterStore store;
    store.selectStyle(26);
    store.setSlider(2, 300);
    store.selectStyle(0);
    // The clamped value is written into style 0's row, while style 26's row keeps 300.
    EXPECT_EQ(store.slider(2), 255);
    EXPECT_EQ(store.CurrentParams[0][1], 255);
    EXPECT_EQ(store.CurrentParams[26][1], 300);
}

TEST(ParameterStore, StoredValuesOutsideTheRangeShowClamped) {
    ParameterStore store;
    // Writing the table directly skips clamping. Selecting the style makes the sliders and labels
    // show the clamped values, 255 and 0.
    store.CurrentParams[12][0] = 300;
    store.CurrentParams[12][2] = -7;
    store.selectStyle(12);
    EXPECT_EQ(store.slider(1), 255);
    EXPECT_EQ(store.slider(3), 0);
    EXPECT_EQ(store.ValueLabels[0], "255");
    EXPECT_EQ(store.ValueLabels[2], "0");
}

TEST(ParameterStore, HeaderRowsSelectNoEffect) {
    ParameterStore store;
    // Rows 0, 7, 10, 19, 27 and 31 are headers. Selecting one keeps that row but sets the
    // no-effect style. Row 33 lies outside the list and throws.
    for (int row : {0, 7, 10, 19, 27, 31}) {
        store.selectStyle(3);
        store.selectRow(row);
        EXPECT_EQ(store.CurrentStyle, kNoEffectStyle) << row;
        EXPECT_EQ(store.selectedRow(), row);
    }
    EXPECT_THROW(store.selectRow(33), std::out_of_range);
}

TEST(ParameterStore, NoSelectedRowSelectsNothing) {
    ParameterStore store;
    int starts = 0;
    store.onSelectionStarting = [&] { ++starts; };
    // Row -1 means no row, so Edit1Change neither starts a selection nor changes the style.
    store.setSelectedRow(-1);
    store.Edit1Change();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(store.CurrentStyle, 0);
}

TEST(ParameterStore, SelectionShowsTheStylesCaptions) {
    ParameterStore store;
    store.SliderCaptions[9] = {"a", "b", "c", "d", "e"};
    std::vector<std::string> events;
    store.onSelectionStarting = [&] { events.push_back("start"); };
    store.onSelectionFinished = [&] { events.push_back("done"); };
    store.selectStyle(9);
    EXPECT_EQ(store.CaptionLabels, (std::array<std::string, 5>{"a", "b", "c", "d", "e"}));
    // The start callback fires before the finish callback, once each per selection.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "done"}));
}

TEST(ParameterStore, CaptionsComeFromTheTextLookup) {
    ParameterStore store;
    // Captions come from numbered texts through the lookup, with fixed exceptions: one slot gets
    // eight spaces, one gets the word unused, some stay empty, and every slot of style 14 is
    // empty. For example, slider 2 of style 26 gets text 231.
    store.LoadCaptions([](int n) { return "t" + std::to_string(n); });
    EXPECT_EQ(store.SliderCaptions[26][1], "t231");
    EXPECT_EQ(store.SliderCaptions[13][3], "        ");
    EXPECT_EQ(store.SliderCaptions[21][4], "");
    EXPECT_EQ(store.SliderCaptions[23][4], "unused");
    EXPECT_EQ(store.SliderCaptions[1][4], "");  // a "none" slot gets nothing
    for (int n = 0; n < 5; ++n) EXPECT_EQ(store.SliderCaptions[14][n], "");
}

TEST(ParameterStore, MergeRowNeedsPicturesOfTheSameSize) {
    struct Case {
        int row;
        bool up;
        bool available;
        int expected;
    };
    // LandingRow takes (row, available, up), in a different order from RowAfterArrow below. An
    // unavailable merge row 30 moves down to 31, or up to 29 when moving up. Other rows, and row
    // 30 when available, stay where they are.
    for (const Case& c : {Case{30, false, true, 30}, Case{30, false, false, 31},
                          Case{30, true, false, 29}, Case{12, false, false, 12}})
        EXPECT_EQ(LandingRow(c.row, c.available, c.up), c.expected) << c.row << c.up;

    struct Arrow {
        int row;
        bool up;
        bool available;
        int expected;
    };
    // RowAfterArrow takes (row, up, available) and steps one row, skipping row 30 when it is
    // unavailable. Row 1 going up stays at 1, and the ends 0 and 32 do not move.
    for (const Arrow& c :
         {Arrow{29, false, false, 31}, Arrow{31, true, false, 29}, Arrow{29, false, true, 30},
          Arrow{1, true, true, 1}, Arrow{0, true, true, 0}, Arrow{32, false, true, 32},
          Arrow{8, true, true, 7}})
        EXPECT_EQ(RowAfterArrow(c.row, c.up, c.available), c.expected) << c.row << c.up;

    ParameterStore store;
    store.mergeRowAvailable = false;
    store.selectRow(29);
    store.arrowKey(false);
    EXPECT_EQ(store.selectedRow(), 31);
    EXPECT_EQ(store.CurrentStyle, kNoEffectStyle);
    store.arrowKey(true);
    EXPECT_EQ(store.selectedRow(), 29);
    EXPECT_EQ(store.CurrentStyle, 19);
    // Asking for the merge style while its row is unavailable gives no effect instead.
    store.selectStyle(kMergeStyle);
    EXPECT_EQ(store.CurrentStyle, kNoEffectStyle);
    store.mergeRowAvailable = true;
    store.selectStyle(kMergeStyle);
    EXPECT_EQ(store.selectedRow(), kMergeRow);
    // fallBackFromMerge returns true and drops to no effect only when the two sizes differ.
    EXPECT_FALSE(store.fallBackFromMerge(300, 300));
    EXPECT_TRUE(store.fallBackFromMerge(300, 200));
    EXPECT_EQ(store.CurrentStyle, kNoEffectStyle);
}

TEST(ParameterStore, MinimumSizeNeverExceedsMaximum) {
    for (int style : {10, 11}) {
        ParameterStore store;
        store.selectStyle(style);
        // For styles 10 and 11, slider 4 is a minimum that never goes above slider 5. Lowering
        // slider 5 to 20 pulls slider 4 down to 20 in its row too, and raising slider 4 to 90
        // stays capped at 20. Style 0 has no such link.
        store.setSlider(4, 40);
        store.setSlider(5, 20);
        EXPECT_EQ(store.slider(4), 20) << style;
        EXPECT_EQ(store.CurrentParams[style][3], 20) << style;
        store.setSlider(4, 90);
        EXPECT_EQ(store.slider(4), 20) << style;
    }
    ParameterStore other;
    other.setSlider(4, 40);
    other.setSlider(5, 20);
    EXPECT_EQ(other.slider(4), 40);
}

// Style 23's slider 5 is 0; arriving from it must not pull style 10's stored minimum down to 0
// while slider 5 still holds the previous style's value.
TEST(ParameterStore, ComingFromALowSliderFiveKeepsTheStoredMinimum) {
    ParameterStore store;
    store.selectStyle(23);
    store.selectStyle(10);
    // Style 10 keeps its stored minimum of 15 even though style 23 left 0 in slider 5.
    EXPECT_EQ(store.slider(4), 15);
    EXPECT_EQ(store.CurrentParams[10][3], 15);
    // A stored pair that breaks the rule is put right once loaded.
    store.CurrentParams[11][3] = 200;
    store.selectStyle(11);
    // Slider 4 is capped at slider 5's value, 180.
    EXPECT_EQ(store.slider(4), 180);
}

TEST(ParameterStore, MaxShortcutsShowMax) {
    ParameterStore store;
    store.selectStyle(22);
    // setSliderToMax returns true where the slider has a max shortcut; it sets the slider to its
    // top and labels it MAX, and a later ordinary set shows the number again. Style 15's slider 2
    // has no shortcut, so it returns false and its label keeps the value 200.
    EXPECT_TRUE(store.setSliderToMax(2));
    EXPECT_EQ(store.slider(2), 255);
    EXPECT_EQ(store.ValueLabels[1], "MAX");
    store.setSlider(2, 100);
    EXPECT_EQ(store.ValueLabels[1], "100");
    store.selectStyle(15);
    EXPECT_TRUE(store.setSliderToMax(3));
    EXPECT_EQ(store.slider(3), 100);
    EXPECT_EQ(store.ValueLabels[2], "MAX");
    EXPECT_FALSE(store.setSliderToMax(2));
    EXPECT_EQ(store.ValueLabels[1], "200");
}

TEST(ParameterStore, SliderChangesReportOnlyRealMoves) {
    ParameterStore store;
    std::vector<int> moved;
    store.onSliderChanged = [&](int n) { moved.push_back(n); };
    // Setting the present value reports nothing. The value 500 is clamped to slider 3's top of 100
    // and reported once.
    store.setSlider(3, store.slider(3));
    store.setSlider(3, 500);
    EXPECT_EQ(moved, std::vector<int>{3});
    EXPECT_EQ(store.CurrentParams[0][2], 100);
}

TEST(FinishingOptions, UnsetTextureChoicesCountAsZero) {
    FinishingOptions options;
    // Unset texture choices read as 0. TextureCaption numbers from 1, so index 7 shows as 8,
    // followed by two spaces.
    EXPECT_EQ(options.textureIndexOrZero(), 0);
    EXPECT_EQ(options.textureStrengthOrZero(), 0);
    options.TextureIndex = 7;
    EXPECT_EQ(options.textureIndexOrZero(), 7);
    EXPECT_EQ(TextureCaption("Texture", 7), "Texture 8  ");
}

}  // namespace
}  // namespace ink
