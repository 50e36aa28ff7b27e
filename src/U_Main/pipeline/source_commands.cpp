/*
 * Carries out the Edit-menu source operations on MainState: rotation, automatic contrast, resizing
 * and the modify-window corrections. ApplySourceStep dispatches a single SourceStep to these
 * operations. Both pictures are changed in place, and RecordSizes refreshes the four stored sizes
 * after each operation that can change them. Contrast and corrections record the source in History
 * themselves. ResizeSource leaves history to its callers, and ApplySourceStep records both
 * pictures after a resize.
 */
#include "U_Main/pipeline/source_commands.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "U_graphics/filters.h"
#include "U_graphics/hls.h"
#include "U_graphics/resample.h"
#include "U_graphics/rotate.h"

namespace ink {

namespace {

// Copies the current raster sizes into MainState's four size fields, which are kept separate from
// the rasters and must be refreshed whenever either picture changes shape.
void RecordSizes(MainState& state) {
    state.SourceWidth = state.source.width();
    state.SourceHeight = state.source.height();
    state.DrawingWidth = state.drawing.width();
    state.DrawingHeight = state.drawing.height();
}

}  // namespace

void RotatePictures(MainState& state, RotateDirection direction) {
    // Both pictures turn by the same angle, so they stay aligned; a 400 x 300 source becomes 300 x
    // 400.
    const int angle = direction == RotateDirection::Right ? 90 : -90;
    Rotate90(state.source, angle);
    Rotate90(state.drawing, angle);
    RecordSizes(state);
}

void AutomaticContrast(MainState& state, History& history, const ContrastSteps& steps) {
    EqualizeHistogram(state.source, steps.exponent);
    EnhanceDetail(state.source, state.source, steps.detail);
    if (steps.vivify) VivifyColours(state.source, state.source);
    history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
}

bool ResizeSource(MainState& state, int width, int height) {
    // The checks run before anything is changed, so a refusal, whether false or a throw, leaves
    // both pictures and the sizes untouched.
    if (width <= 1 || height <= 1 || state.source.empty()) return false;
    // Too large is an exception rather than false, which lets the caller tell the two refusals
    // apart.
    if (width > kMaxRasterWidth || height > kMaxRasterHeight)
        throw std::invalid_argument("The largest picture is " + std::to_string(kMaxRasterWidth) +
                                    " x " + std::to_string(kMaxRasterHeight) + " pixels; " +
                                    std::to_string(width) + " x " + std::to_string(height) +
                                    " is too large.");
    Raster resized(width, height);
    ResizeBitmap(state.source, resized);
    state.source = std::move(resized);
    // resized was moved into the source, so a fresh width x height raster is built as the
    // drawing's target.
    resized = Raster(width, height);
    ResizeBitmap(state.drawing, resized);
    state.drawing = std::move(resized);
    RecordSizes(state);
    return true;
}

void ApplySourceAdjustments(MainState& state, History& history, EffectHost& host,
                            const MeanColour& mean, const SourceAdjustments& adjustments) {
    AdjustSourcePicture(host, mean, state.source, adjustments);
    history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
}

int PercentOfSide(int side, int percent) {
    // The product is formed in long long so a large side times a percent cannot overflow int. For
    // example, 333 at 50% gives 16650 / 100 = 166, and 1 at 10% gives 0, which is raised to 1.
    return std::max(1, static_cast<int>(static_cast<long long>(side) * percent / 100));
}

void ApplySourceStep(MainState& state, History& history, EffectHost& host, const MeanColour& mean,
                     const SourceStep& step) {
    switch (step.kind) {
        case SourceStep::Kind::Rotate:
            RotatePictures(state, step.direction);
            return;
        case SourceStep::Kind::AutoContrast:
            // No steps are passed, so the default kMenuContrast values apply.
            AutomaticContrast(state, history);
            return;
        case SourceStep::Kind::Adjust:
            ApplySourceAdjustments(state, history, host, mean, step.adjustments);
            return;
        case SourceStep::Kind::Resize: {
            // A nonzero percent takes precedence over width and height; each side is scaled
            // separately from the source's current size.
            const int w =
                step.percent ? PercentOfSide(state.source.width(), step.percent) : step.width;
            const int h =
                step.percent ? PercentOfSide(state.source.height(), step.percent) : step.height;
            // A side that works out to 1 or less, such as 1 at 10%, makes ResizeSource return
            // false, and the step then throws; the message also covers an empty source.
            if (!ResizeSource(state, w, h))
                throw std::invalid_argument("resizing to " + std::to_string(w) + " x " +
                                            std::to_string(h) +
                                            " pixels is refused: a picture needs at least 2 x 2");
            // The source is recorded under ImageName and the drawing under StyleNote, so both
            // resized pictures enter the history.
            history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
            history.SaveToHistory(HistoryKind::Drawing, state.drawing, state.StyleNote);
            return;
        }
    }
}

}  // namespace ink
