/*
 * Holds the style catalogue as constant tables and answers lookups on them. kRows maps each list
 * row to a style or a group header and says how the row's text is built; kSliders gives each
 * style's five slider captions, defaults and visibility; the per-style RangeStep arrays say how
 * sliders 1 and 2 are reset when a style is chosen. CatalogueSlider, the text functions,
 * BaseRange, StyleRange and RangeSteps throw std::out_of_range for numbers outside the tables,
 * while StyleOfRow, RowOfStyle and IsHeaderRow answer with a fallback. StyleRange derives its
 * ranges from the same step arrays that the selection replays.
 */
#include "style_catalogue.h"

#include <array>
#include <stdexcept>

namespace ink {
namespace {

// Marks header rows. It lies outside 0..26 so it can never clash with a style, but RowOfStyle does
// not reject it and would match the first header row.
constexpr int kHeader = -1;

// How a row's text is made from its text number.
struct RowEntry {
    int style;  // kHeader for a group header
    // Passed to the TextLookup; several rows share one number and differ only by lastChar or
    // suffix.
    int text;
    char lastChar;       // replaces the text's last character when not 0
    const char* suffix;  // appended to the text
};

// clang-format off
constexpr std::array<RowEntry, kListRows> kRows{{
    {kHeader, 81, 0, ""},  {0, 82, 0, ""},    {1, 83, 0, ""},   {2, 84, 0, ""},
    {16, 85, 0, ""},       {23, 82, '4', ""}, {24, 82, '5', ""},
    {kHeader, 86, 0, ""},  {3, 87, 0, ""},    {21, 87, '2', ""},
    {kHeader, 88, 0, ""},  {4, 89, 0, ""},    {5, 90, 0, ""},   {6, 91, 0, ""},
    {7, 92, 0, ""},        {8, 93, 0, ""},    {9, 94, 0, ""},   {15, 95, 0, ""},
    {20, 199, 0, ""},
    {kHeader, 96, 0, ""},  {10, 97, 0, ""},   {11, 98, 0, ""},  {17, 99, 0, ""},
    {18, 100, 0, ""},      {22, 206, 0, ""},  {25, 206, 0, " 2"}, {26, 230, 0, ""},
    {kHeader, 101, 0, ""}, {12, 102, 0, ""},  {19, 103, 0, ""}, {13, 104, 0, ""},
    {kHeader, 105, 0, ""},
    {14, 106, 0, "                                                     "},  // 53 blanks
}};

// Short names so that each kSliders row fits on one line; a negative captionText selects a fixed
// caption in SliderCaptionText.
constexpr int N = kCaptionNone, B = kCaptionEightBlanks, E = kCaptionEmpty, U = kCaptionUnused;

// Per style, sliders 1..5: caption text, default, visible.
constexpr std::array<std::array<SliderInfo, kSliderCount>, kStyleCount> kSliders{{
    /* 0 */ {{{43, 25, true}, {44, 100, true}, {45, 80, true}, {46, 160, true}, {47, 25, true}}},
    /* 1 */ {{{43, 7, true}, {44, 127, true}, {48, 30, true}, {46, 127, true}, {N, 0, false}}},
    /* 2 */ {{{43, 10, true}, {44, 200, true}, {48, 20, true}, {46, 50, true}, {45, 50, true}}},
    /* 3 */ {{{43, 50, true}, {44, 50, true}, {45, 90, false}, {46, 110, true}, {N, 0, false}}},
    /* 4 */ {{{49, 90, true}, {44, 110, true}, {50, 25, true}, {46, 140, true}, {55, 50, true}}},
    /* 5 */ {{{49, 35, true}, {51, 255, true}, {50, 30, true}, {46, 140, true}, {N, 0, false}}},
    /* 6 */ {{{49, 35, true}, {52, 5, true}, {50, 30, true}, {46, 140, true}, {N, 0, false}}},
    /* 7 */ {{{50, 5, true}, {53, 30, true}, {45, 60, true}, {46, 140, true}, {N, 0, false}}},
    /* 8 */ {{{50, 200, true}, {54, 10, true}, {45, 60, true}, {46, 160, true}, {55, 70, true}}},
    /* 9 */ {{{50, 200, true}, {54, 10, true}, {45, 60, true}, {46, 140, true}, {55, 50, true}}},
    /* 10 */ {{{56, 65, true}, {57, 100, true}, {45, 55, true}, {58, 15, true}, {59, 180, true}}},
    /* 11 */ {{{56, 65, true}, {60, 100, true}, {45, 55, true}, {61, 15, true}, {62, 180, true}}},
    /* 12 */ {{{43, 40, true}, {44, 135, true}, {45, 60, true}, {46, 140, true}, {47, 30, true}}},
    /* 13 */ {{{63, 127, true}, {228, 0, true}, {46, 50, true}, {B, 0, false}, {B, 0, false}}},
    /* 14 */ {{{N, 200, false}, {N, 10, false}, {N, 60, false}, {N, 160, false}, {N, 70, false}}},
    /* 15 */ {{{64, 10, true}, {65, 200, true}, {66, 50, true}, {44, 30, true}, {67, 190, true}}},
    /* 16 */ {{{68, 0, true}, {69, 200, true}, {70, 20, true}, {44, 100, true}, {71, 200, true}}},
    /* 17 */ {{{50, 225, true}, {54, 70, true}, {46, 55, true}, {44, 220, true}, {45, 127, true}}},
    /* 18 */ {{{49, 30, true}, {44, 30, true}, {50, 10, true}, {46, 127, true}, {N, 0, false}}},
    /* 19 */ {{{50, 255, true}, {72, 127, true}, {73, 50, true}, {74, 220, true}, {46, 140, true}}},
    /* 20 */ {{{65, 50, true}, {66, 25, true}, {67, 70, true}, {47, 85, true}, {200, 215, true}}},
    /* 21 */ {{{200, 40, true}, {46, 160, true}, {54, 40, true}, {E, 0, false}, {E, 0, false}}},
    /* 22 */ {{{56, 100, true}, {70, 80, true}, {47, 30, true}, {61, 25, true}, {62, 130, true}}},
    /* 23 */ {{{43, 15, true}, {70, 100, true}, {48, 30, true}, {56, 30, true}, {U, 0, true}}},
    /* 24 */ {{{43, 50, true}, {44, 150, true}, {63, 25, true}, {46, 128, true}, {45, 200, true}}},
    /* 25 */ {{{56, 130, true}, {70, 100, true}, {47, 10, true}, {61, 15, true}, {62, 180, true}}},
    /* 26 */ {{{56, 12, true}, {231, 45, true}, {45, 100, true}, {E, 0, false}, {E, 0, false}}},
}};

using S = RangeStep;
// Style 6 also restores slider 1's full range: leaving style 7 would otherwise keep it at 0..10
// and clamp style 6's colour blending to 10 in its own row.
constexpr RangeStep kStyle6[] = {{2, S::Tick, 1}, {2, S::Position, 5}, {2, S::Min, 1},
                                 {2, S::Max, 10}, {1, S::Tick, 5},     {1, S::Min, 0},
                                 {1, S::Max, 255}};
// The mirror of kStyle6. Slider 1 narrows to 0..10 with tick 1 and starts at 5, and slider 2 is
// put back to 0..255, undoing what style 6 did to it.
constexpr RangeStep kStyle7[] = {{1, S::Tick, 1}, {1, S::Position, 5}, {1, S::Min, 0},
                                 {1, S::Max, 10}, {2, S::Tick, 5},     {2, S::Min, 0},
                                 {2, S::Max, 255}};
// Style 26 widens slider 2 to 0..360 with tick 7 and restores slider 1; unlike styles 6 and 7 it
// sets no position.
constexpr RangeStep kStyle26[] = {{2, S::Tick, 7}, {2, S::Min, 0}, {2, S::Max, 360},
                                  {1, S::Tick, 5}, {1, S::Min, 0}, {1, S::Max, 255}};
// For every other style both sliders return to 0..255 with tick 5, undoing whichever of the
// special cases came before.
constexpr RangeStep kOthers[] = {{1, S::Tick, 5}, {1, S::Min, 0}, {1, S::Max, 255},
                                 {2, S::Tick, 5}, {2, S::Min, 0}, {2, S::Max, 255}};
// clang-format on

void checkStyle(int style) {
    // Every style number from 0 to 26 has a kRows entry, so after this check RowOfStyle never
    // returns -1 for StyleName.
    if (style < 0 || style >= kStyleCount)
        throw std::out_of_range("style number " + std::to_string(style) + " is not 0..26");
}

void checkSlider(int slider) {
    if (slider < 1 || slider > kSliderCount)
        throw std::out_of_range("slider " + std::to_string(slider) + " is not 1..5");
}

// Row 31 is a header, so a row that passes this check may still carry no style.
void checkRow(int row) {
    if (row < 0 || row >= kListRows)
        throw std::out_of_range("style list row " + std::to_string(row) + " is not 0..32");
}

}  // namespace

int StyleOfRow(int row) {
    // Checks bounds before indexing and falls back to the no-effect style instead of throwing; for
    // example, row 0 (a header) and row 40 both give 14.
    if (row < 0 || row >= kListRows || kRows[row].style == kHeader) return kNoEffectStyle;
    return kRows[row].style;
}

// A linear search over the 33 rows; the first match wins, which only matters for kHeader.
int RowOfStyle(int style) {
    for (int row = 0; row < kListRows; ++row)
        if (kRows[row].style == style) return row;
    return -1;
}

// Returns false for out-of-range rows rather than throwing, so callers may pass -1 from a hit
// test.
bool IsHeaderRow(int row) {
    return row >= 0 && row < kListRows && kRows[row].style == kHeader;
}

const SliderInfo& CatalogueSlider(int style, int slider) {
    checkStyle(style);
    checkSlider(slider);
    // Slider numbers are 1-based; the table is 0-based.
    return kSliders[style][slider - 1];
}

bool SliderCaptionText(int style, int slider, const TextLookup& text, std::string& caption) {
    // When the slot holds kCaptionNone, caption is left as it was and false tells the caller to
    // write nothing.
    switch (const int n = CatalogueSlider(style, slider).captionText) {
        case kCaptionNone:
            return false;
        case kCaptionEightBlanks:
            caption = std::string(8, ' ');
            return true;
        case kCaptionEmpty:
            caption.clear();
            return true;
        case kCaptionUnused:
            caption = "unused";
            return true;
        default:
            // Any non-negative number is a language text.
            caption = text(n);
            return true;
    }
}

std::string StyleRowText(int row, const TextLookup& text) {
    checkRow(row);
    const RowEntry& entry = kRows[row];
    std::string result = text(entry.text);
    // For row 5 the text of entry 82 keeps all but its last character, which becomes '4', and row
    // 6 uses '5'. An empty text gets just the character.
    if (entry.lastChar != 0) {
        if (!result.empty()) result.pop_back();
        result.push_back(entry.lastChar);
    }
    // The suffix is added after the replacement: row 25 is text 206 followed by " 2", and row 32
    // gets its 53 blanks here.
    return result + entry.suffix;
}

std::string StyleName(int style, const TextLookup& text) {
    checkStyle(style);
    // Row texts double as style names, so the name comes with the same lastChar and suffix
    // handling as the row.
    return StyleRowText(RowOfStyle(style), text);
}

SliderRange BaseRange(int slider) {
    checkSlider(slider);
    // Slider 3 has a base range of 0..100, and every other slider has 0..255; all use tick 5.
    return slider == 3 ? SliderRange{0, 100, 5} : SliderRange{0, 255, 5};
}

// Folds the style's steps over the base range in order, so a later step of the same kind wins.
// Position steps are skipped. Example: style 6 slider 2 gives Tick 1, Min 1, Max 10, that is {1,
// 10, 1}; sliders 3..5 match no step and keep BaseRange.
SliderRange StyleRange(int style, int slider) {
    SliderRange range = BaseRange(slider);
    for (const RangeStep& step : RangeSteps(style)) {
        if (step.slider != slider) continue;
        if (step.kind == RangeStep::Tick) range.tick = step.value;
        if (step.kind == RangeStep::Min) range.min = step.value;
        if (step.kind == RangeStep::Max) range.max = step.value;
    }
    return range;
}

// The arrays are static constants, so the returned span stays valid for the whole program.
std::span<const RangeStep> RangeSteps(int style) {
    checkStyle(style);
    switch (style) {
        case 6:
            return kStyle6;
        case 7:
            return kStyle7;
        case 26:
            return kStyle26;
        default:
            return kOthers;
    }
}

int MaxShortcutValue(int style, int slider) {
    // Only three style and slider pairs have a shortcut; 0 means none, so a caller cannot ask for
    // a shortcut to position 0.
    if ((style == 22 || style == 25) && slider == 2) return 255;
    if (style == 15 && slider == 3) return 100;
    return 0;
}

bool CouplesMinMax(int style) {
    return style == 10 || style == 11;
}

bool ShowsCustomBrush(int style) {
    return style == 15 || style == 20;
}

}  // namespace ink
