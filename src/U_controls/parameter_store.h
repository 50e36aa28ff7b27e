#pragma once
// The drawing parameters: per-style slider memory, the five sliders as the effects read them,
// the style list selection, and the finishing options shared by every style. No window here; the
// parameters window shows and edits this model.

#include <array>
#include <functional>
#include <string>

#include "style_catalogue.h"

namespace ink {

inline constexpr int kParamRows = 33;   // table rows 0 .. 32 (27 .. 32 unused)
inline constexpr int kParamSlots = 33;  // slots 0 .. 4 used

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

// The texture check box caption: text 77, a blank, the texture number + 1 and two blanks.
std::string TextureCaption(const std::string& text77, int textureIndex);

// The merge row can only be chosen while source and drawing have the same size; any way onto it
// then lands on "No effect" (row 31), except the Up arrow, which goes on to row 29.
int LandingRow(int row, bool mergeRowAvailable, bool upArrow = false);
// The row an arrow key moves the list selection to (Up stops at row 1, Down at the last row).
int RowAfterArrow(int row, bool up, bool mergeRowAvailable);

class ParameterStore {
  public:
    // As the window is created: defaults filled, list row 1 selected, all styles reset.
    ParameterStore();

    // Slider n (1..5) as the effects read it.
    int slider(int n) const { return sliders_.at(n - 1).position; }
    const Slider& sliderControl(int n) const { return sliders_.at(n - 1); }
    // Moves slider n as the user or a program would; the position is clamped to the range and,
    // when it changes, stored into CurrentStyle's row.
    void setSlider(int n, int position);

    int CurrentStyle = 0;
    ParamTable CurrentParams{};
    ParamTable DefaultParams{};
    std::array<std::array<std::string, kParamSlots>, kParamRows> SliderCaptions{};
    // What the caption labels and value labels of the five sliders show.
    std::array<std::string, kSliderCount> CaptionLabels{};
    std::array<std::string, kSliderCount> ValueLabels{};

    FinishingOptions finishing;
    // The custom brush buttons of styles 15 and 20: paint with the user's brush picture.
    bool customBrush = false;

    // The style list: the selected row (-1 = none) and whether the merge row may be chosen.
    int selectedRow() const { return selectedRow_; }
    // Moves the list selection without running the style selection (row -1..32).
    void setSelectedRow(int row);
    bool mergeRowAvailable = true;

    // Style selection of the selected list row: maps the row, sets captions and ranges, loads
    // the sliders from the style's row.
    void Edit1Change();
    // Selects list row `row` (-1..32) by the merge-row rule and runs the style selection.
    void selectRow(int row, bool upArrow = false);
    // The arrow keys of the style list.
    void arrowKey(bool up) { selectRow(RowAfterArrow(selectedRow_, up, mergeRowAvailable), up); }
    // Selects style `style` through its list row.
    void selectStyle(int style);
    // Copies DefaultParams into CurrentParams for all styles and reselects.
    void Resetparameters1Click();
    // Resets one slider (1..5) of the current style to its default.
    void resetSlider(int n);
    // The "MAX" shortcut on slider n's value label (slider 2 of styles 22 and 25, slider 3 of
    // style 15): puts the slider at its top and shows "MAX". False when the style has none there.
    bool setSliderToMax(int n);
    // The preview's guard: the merge style needs pictures of the same width; otherwise style 14.
    bool fallBackFromMerge(int sourceWidth, int drawingWidth);

    // The language step: captions of every style from the active text list.
    void LoadCaptions(const TextLookup& text);

    // Hooks into the window side, all optional: the style selection starts by setting the cancel
    // request and letting messages run, and ends by re-arming the preview; a slider change
    // re-arms the preview too.
    std::function<void()> onSelectionStarting;
    std::function<void()> onSelectionFinished;
    std::function<void(int slider)> onSliderChanged;

  private:
    void sliderChanged(int n);
    void setPosition(int n, int position);
    void applyRangeStep(const RangeStep& step);
    void loadSliders();
    void coupleMinMax();

    std::array<Slider, kSliderCount> sliders_{};
    int selectedRow_ = -1;
    bool loadingSliders_ = false;
};

}  // namespace ink
