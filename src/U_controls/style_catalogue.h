#pragma once
// The style catalogue, held once: which style each list row selects, the text numbers of the row
// texts and slider captions, the factory defaults, hidden sliders, the style-dependent slider
// ranges and the "MAX" shortcuts. The parameters window, the command-line tool, scripts and
// parameter files all read it from here.

#include <functional>
#include <span>
#include <string>

namespace ink {

inline constexpr int kStyleCount = 27;  // style numbers 0 .. 26
inline constexpr int kSliderCount = 5;
inline constexpr int kListRows = 33;
inline constexpr int kNoEffectStyle = 14;
inline constexpr int kMergeStyle = 13;
inline constexpr int kMergeRow = 30;
inline constexpr int kNoEffectRow = 31;  // the header that stands in for an unavailable merge row

// Looks up text n of the active language.
using TextLookup = std::function<std::string(int n)>;

// Caption text numbers below zero are the fixed captions.
inline constexpr int kCaptionNone = -1;         // the language step writes nothing
inline constexpr int kCaptionEightBlanks = -2;  // eight space characters
inline constexpr int kCaptionEmpty = -3;        // the empty string
inline constexpr int kCaptionUnused = -4;       // "unused" in every language

struct SliderInfo {
    int captionText;  // language text number or one of the kCaption constants
    int defaultValue;
    bool visible;
};

int StyleOfRow(int row);    // header rows (and rows outside the list) give style 14
int RowOfStyle(int style);  // -1 for an unknown style
bool IsHeaderRow(int row);
const SliderInfo& CatalogueSlider(int style, int slider);  // slider 1..5

// The caption of a slider as the language step writes it; false for a "none" slot.
bool SliderCaptionText(int style, int slider, const TextLookup& text, std::string& caption);

// The text of a style list row in the active language, and a style's name (the text of its row).
std::string StyleRowText(int row, const TextLookup& text);
std::string StyleName(int style, const TextLookup& text);

// Slider ranges. Sliders 3..5 keep their base range; slider 1 and 2 depend on the style.
struct SliderRange {
    int min;
    int max;
    int tick;
};
SliderRange BaseRange(int slider);
SliderRange StyleRange(int style, int slider);

// What the style selection does to the slider controls before loading a style's values, in order.
// Besides ranges it puts slider 2 of style 6 and slider 1 of style 7 at 5, which is why those two
// always start at 5 when their style is chosen.
struct RangeStep {
    enum Kind { Tick, Position, Min, Max };
    int slider;  // 1..5
    Kind kind;
    int value;
};
std::span<const RangeStep> RangeSteps(int style);

// The "MAX" shortcut on a value label: the position it sets, or 0 when the style has none there.
int MaxShortcutValue(int style, int slider);
// Styles 10 and 11 keep slider 4 (minimum size) at or below slider 5 (maximum size).
bool CouplesMinMax(int style);
// Styles 15 and 20 show the custom-brush buttons.
bool ShowsCustomBrush(int style);

}  // namespace ink
