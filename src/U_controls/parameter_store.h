#pragma once
// The drawing parameters: per-style slider memory, the five sliders as the effects read them,
// the style list rows, and the finishing options shared by every style. No window here; the
// parameters window shows and edits this model.

#include <array>
#include <functional>
#include <string>

namespace ink {

inline constexpr int kStyleCount = 27;     // style numbers 0 .. 26
inline constexpr int kParamRows = 33;      // table rows 0 .. 32 (27 .. 32 unused)
inline constexpr int kParamSlots = 33;     // slots 0 .. 4 used
inline constexpr int kSliderCount = 5;
inline constexpr int kListRows = 33;
inline constexpr int kNoEffectStyle = 14;
inline constexpr int kMergeStyle = 13;
inline constexpr int kMergeRow = 30;

using StyleParams = std::array<int, kParamSlots>;
using ParamTable = std::array<StyleParams, kParamRows>;

// A slider control's state: range, tick frequency and position (always inside the range).
struct Slider {
    int min = 0;
    int max = 255;
    int tick = 5;
    int position = 0;
};

// The finishing options, read at render time.
struct FinishingOptions {
    bool softenEdges = false;
    bool addFrame = false;
    bool texture = false;
    bool addText = false;
    int TextureIndex = -1;     // -1 until set; counts as 0
    int TextureStrength = -1;  // combo item 0..2; -1 counts as 0
    int textureIndexOrZero() const { return TextureIndex < 0 ? 0 : TextureIndex; }
    int textureStrengthOrZero() const { return TextureStrength < 0 ? 0 : TextureStrength; }
};

class ParameterStore {
public:
    ParameterStore();

    // Slider n (1..5) as the effects read it.
    int slider(int n) const { return sliders_[n - 1].position; }
    const Slider& sliderControl(int n) const { return sliders_[n - 1]; }
    // Moves slider n; the position is clamped to the range and stored into CurrentStyle's row.
    void setSlider(int n, int position);
    // Tick, then position, then range, in the order the style selection uses.
    void setSliderTick(int n, int tick);
    void setSliderRange(int n, int min, int max);

    int CurrentStyle = 0;
    ParamTable CurrentParams{};
    ParamTable DefaultParams{};
    std::array<std::array<std::string, kParamSlots>, kParamRows> SliderCaptions{};
    // The value labels of the five sliders ("MAX" or the number).
    std::array<std::string, kSliderCount> ValueLabels{};

    FinishingOptions finishing;

    // Style list: the selected row (-1 = none) and whether the merge row may be chosen (source and
    // drawing of the same size).
    int selectedRow() const { return selectedRow_; }
    void setSelectedRow(int row) { selectedRow_ = row; }
    bool mergeRowAvailable = true;

    // Style selection of the list row (Edit1Change): maps the row, sets ranges, loads the sliders.
    void Edit1Change();
    // Selects style `style` through its list row and runs the style selection.
    void selectStyle(int style);
    // Copies DefaultParams into CurrentParams for all styles and reselects.
    void Resetparameters1Click();
    // Resets one slider (1..5) of the current style to its default.
    void resetSlider(int n);
    // Rules of the "MAX" value label: slider 2 of styles 22 and 25, slider 3 of style 15.
    void setSliderMax(int n);

    // Hooks into the window side, all optional: the style selection sets the cancel request and
    // lets messages run; a slider change re-arms the preview.
    std::function<void()> onSelectionStarting;
    std::function<void(int slider)> onSliderChanged;

private:
    void sliderChanged(int n);
    std::array<Slider, kSliderCount> sliders_{};
    int selectedRow_ = -1;
};

// The style catalogue: list rows, caption text numbers, defaults, hidden sliders.
int StyleOfRow(int row);             // header rows give 14
int RowOfStyle(int style);           // -1 for an unknown style
bool IsHeaderRow(int row);
struct SliderSpec {
    int captionText;  // language text number; -1 none, -2 eight blanks, -3 empty, -4 "unused"
    int defaultValue;
    bool visible;
};
const SliderSpec& CatalogueSlider(int style, int slider);  // slider 1..5

}  // namespace ink
