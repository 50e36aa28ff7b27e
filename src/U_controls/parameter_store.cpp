/*
 * Holds every style's stored slider values (CurrentParams, DefaultParams) and the five live
 * sliders. Selecting a row goes through selectRow and Edit1Change: CurrentStyle is set, the
 * style's RangeSteps reshape the slider ranges, and loadSliders pushes the stored values onto the
 * sliders. Every position change passes through setPosition and then sliderChanged, which writes
 * the value back into CurrentParams for the current style, updates its label, couples sliders 4
 * and 5 and calls onSliderChanged. onSelectionStarting and onSelectionFinished bracket each
 * selection.
 */
#include "parameter_store.h"

#include <algorithm>
#include <stdexcept>

namespace ink {

std::string TextureCaption(const std::string& text77, int textureIndex) {
    // Index 0 gives text77 followed by " 1" and two trailing spaces.
    return text77 + " " + std::to_string(textureIndex + 1) + "  ";
}

int LandingRow(int row, bool mergeRowAvailable, bool upArrow) {
    // Only the merge row is redirected, and only when it is unavailable: moving up lands on the
    // row above it, any other way on kNoEffectRow.
    if (row != kMergeRow || mergeRowAvailable) return row;
    return upArrow ? kMergeRow - 1 : kNoEffectRow;
}

int RowAfterArrow(int row, bool up, bool mergeRowAvailable) {
    // Up stops at row 1, so row 0 is never reached by the arrow; down stops at the last row.
    if (up) return row <= 1 ? row : LandingRow(row - 1, mergeRowAvailable, true);
    return row >= kListRows - 1 ? row : LandingRow(row + 1, mergeRowAvailable, false);
}

ParameterStore::ParameterStore() {
    for (int n = 1; n <= kSliderCount; ++n) {
        const SliderRange range = BaseRange(n);
        sliders_[n - 1] = Slider{range.min, range.max, range.tick, 0};
        ValueLabels[n - 1] = "0";
    }
    for (int style = 0; style < kStyleCount; ++style)
        for (int n = 1; n <= kSliderCount; ++n)
            DefaultParams[style][n - 1] = CatalogueSlider(style, n).defaultValue;
    // Row 1 is selected by the reset that follows, which copies the defaults and runs Edit1Change.
    selectedRow_ = 1;
    Resetparameters1Click();
}

void ParameterStore::setSlider(int n, int position) {
    if (n < 1 || n > kSliderCount) throw std::out_of_range("slider number is not 1..5");
    setPosition(n, position);
}

void ParameterStore::setPosition(int n, int position) {
    Slider& s = sliders_[n - 1];
    // Clamping rewrites the stored value: with range 0..10, position 4 and a stored 15, the slider
    // and CurrentParams both become 10. An unchanged position does nothing at all, not even a
    // callback.
    position = std::clamp(position, s.min, s.max);
    if (position == s.position) return;
    s.position = position;
    sliderChanged(n);
}

void ParameterStore::sliderChanged(int n) {
    CurrentParams[CurrentStyle][n - 1] = slider(n);
    ValueLabels[n - 1] = std::to_string(slider(n));
    // While loadSliders runs, the coupling waits for the whole style to be loaded.
    if ((n == 4 || n == 5) && !loadingSliders_) coupleMinMax();
    if (onSliderChanged) onSliderChanged(n);
}

void ParameterStore::coupleMinMax() {
    // With slider 4 at 30 and slider 5 at 20, slider 4 drops to 20. That change re-enters here,
    // finds them equal and stops.
    if (CouplesMinMax(CurrentStyle) && slider(5) < slider(4)) setPosition(4, slider(5));
}

void ParameterStore::applyRangeStep(const RangeStep& step) {
    Slider& s = sliders_[step.slider - 1];
    switch (step.kind) {
        case RangeStep::Tick:
            // A tick change moves no value and sends no notification.
            s.tick = step.value;
            return;
        case RangeStep::Position:
            setPosition(step.slider, step.value);
            return;
        case RangeStep::Min:
            if (step.value > s.max) return;  // a slider refuses an inverted range
            s.min = step.value;
            break;
        case RangeStep::Max:
            if (step.value < s.min) return;
            s.max = step.value;
            break;
    }
    setPosition(step.slider, s.position);  // a narrowed range clamps, and that counts as a change
}

void ParameterStore::loadSliders() {
    // The min/max coupling must not act on a half-loaded style: slider 5 still holds the previous
    // style's value when slider 4 is loaded, and pulling slider 4 down would overwrite the stored
    // minimum. It applies once to the loaded pair instead.
    loadingSliders_ = true;
    for (int n = 1; n <= kSliderCount; ++n) setPosition(n, CurrentParams[CurrentStyle][n - 1]);
    loadingSliders_ = false;
    coupleMinMax();
}

void ParameterStore::setSelectedRow(int row) {
    // Row -1 means no selection, which Edit1Change then ignores.
    if (row < -1 || row >= kListRows)
        throw std::out_of_range("style list row " + std::to_string(row) + " is not 0..32");
    selectedRow_ = row;
}

void ParameterStore::Edit1Change() {
    if (selectedRow_ < 0) return;
    if (onSelectionStarting) onSelectionStarting();
    CurrentStyle = StyleOfRow(selectedRow_);
    for (int n = 0; n < kSliderCount; ++n) CaptionLabels[n] = SliderCaptions[CurrentStyle][n];
    // Ranges are applied before loadSliders, so stored values are clamped against the new style's
    // ranges and not the previous style's.
    for (const RangeStep& step : RangeSteps(CurrentStyle)) applyRangeStep(step);
    loadSliders();
    if (onSelectionFinished) onSelectionFinished();
}

void ParameterStore::selectRow(int row, bool upArrow) {
    setSelectedRow(row);
    // Validation uses the requested row; the stored row is where it lands.
    selectedRow_ = LandingRow(row, mergeRowAvailable, upArrow);
    Edit1Change();
}

void ParameterStore::selectStyle(int style) {
    const int row = RowOfStyle(style);
    // RowOfStyle gives a negative row for a style number it does not know.
    if (row < 0) throw std::out_of_range("style number " + std::to_string(style) + " is not 0..26");
    selectRow(row);
}

void ParameterStore::Resetparameters1Click() {
    for (int style = 0; style < kStyleCount; ++style)
        std::copy_n(DefaultParams[style].begin(), kSliderCount, CurrentParams[style].begin());
    Edit1Change();
}

void ParameterStore::resetSlider(int n) {
    if (n < 1 || n > kSliderCount) throw std::out_of_range("slider number is not 1..5");
    CurrentParams[CurrentStyle][n - 1] = DefaultParams[CurrentStyle][n - 1];
    setPosition(n, CurrentParams[CurrentStyle][n - 1]);
    // The whole selection runs again, ranges and coupling included.
    Edit1Change();
}

bool ParameterStore::setSliderToMax(int n) {
    const int top = MaxShortcutValue(CurrentStyle, n);
    // A value of 0 means the slider has no maximum shortcut in this style.
    if (top == 0) return false;
    setPosition(n, top);
    // Set after setPosition because sliderChanged writes the number into the label.
    ValueLabels[n - 1] = "MAX";
    return true;
}

bool ParameterStore::fallBackFromMerge(int sourceWidth, int drawingWidth) {
    // Only CurrentStyle changes; the selected row and the sliders stay as they were.
    if (CurrentStyle != kMergeStyle || sourceWidth == drawingWidth) return false;
    CurrentStyle = kNoEffectStyle;
    return true;
}

// Fills SliderCaptions only; CaptionLabels takes them on the next Edit1Change.
void ParameterStore::LoadCaptions(const TextLookup& text) {
    for (int style = 0; style < kStyleCount; ++style)
        for (int n = 1; n <= kSliderCount; ++n)
            SliderCaptionText(style, n, text, SliderCaptions[style][n - 1]);
}

}  // namespace ink
