/*
 * Runs one conversion. Timer1Timer refuses to start while a cancel is pending or an effect is
 * running, then Dispatch calls the style's wrapper. The wrapper calls beginWrapper, finish and
 * Finalize to set busy, apply soften and texture, and then add frame and text. Afterwards
 * Timer1Timer restores the saved zoom. It either reports the new drawing through onDrawingRecorded
 * or, when a cancel left the pixels unchanged, keeps the previous style note on the label.
 */
#include "U_Main/pipeline/conversion.h"

#include "U_controls2/apply_frame.h"
#include "U_graphics/finishing.h"
#include "U_graphics/progress.h"
#include "U_graphics/raster_fingerprint.h"

namespace ink {

Conversion::Conversion(EngineState& engine, MainState& state, ConversionHost& host)
    : engine_(engine), state_(state), host_(host), ctx_(engine.context(host)) {}

bool Conversion::Timer1Timer() {
    if (host_.cancelRequested() || host_.runningEffect() != 0) return false;
    state_.SavedZoom = host_.zoom();
    host_.setPopupMenusEnabled(false);
    // A fingerprint, not a copy: a copy of a large drawing is fresh memory on every conversion.
    const RasterFingerprint before = FingerprintOf(state_.drawing);
    // A wrapper sets zoom to 100 through beginWrapper; the zoom saved above is put back after it.
    Dispatch(engine_.params.CurrentStyle);
    host_.setZoom(state_.SavedZoom);
    host_.repaintPanels();
    host_.setBusy(false);
    host_.setPopupMenusEnabled(true);
    // Both conditions are needed: a cancel that arrives after the pixels changed still records the
    // new drawing.
    if (host_.cancelRequested() && FingerprintOf(state_.drawing) == before) {
        // Stopped before it changed anything: the drawing keeps its size, its note and its place
        // in the history; the style label must not claim a drawing that was not made.
        state_.DrawingWidth = state_.drawing.width();
        state_.DrawingHeight = state_.drawing.height();
        host_.setStyleLabel(state_.StyleNote + "   ");
        return true;
    }
    state_.SourceJustLoaded = false;
    // Either callback may be unset; the label then shows only the padding and nothing is recorded.
    const std::string name = styleNameText ? styleNameText() : std::string();
    if (onDrawingRecorded) onDrawingRecorded(name);
    host_.setStyleLabel(name + "   ");
    return true;
}

void Conversion::Dispatch(int style) {
    // A replaced wrapperOf takes the place of WrapperOf; a nullptr from either is handled like an
    // unknown style.
    if (StyleWrapper wrapper = wrapperOf ? wrapperOf(style) : WrapperOf(style)) {
        wrapper(*this);
        return;
    }
    // With no wrapper, Finalize never runs, so busy is cleared here.
    host_.processMessages();
    host_.setBusy(false);
}

void Conversion::beginWrapper() {
    host_.setBusy(true);
    host_.setZoom(100);
}

void Conversion::finish(const Raster& x) {
    ApplySoftenAndTexture(ctx_, x, state_.drawing);
}

void Conversion::Finalize() {
    host_.refreshFrameSettings();
    if (host_.cancelRequested()) {
        // On cancel the recorded size returns to the source's and neither frame nor text is
        // applied; progress is reported as complete so the bar ends.
        state_.DrawingWidth = state_.SourceWidth;
        state_.DrawingHeight = state_.SourceHeight;
        host_.restoreNormalWindow();
        ReportProgress(host_, 100, 100, 1, 1);
        host_.centreImages();
        host_.setBusy(false);
        return;
    }
    ApplyFrame(ctx_, state_.drawing, state_.SourceWidth, state_.SourceHeight);
    state_.DrawingWidth = state_.drawing.width();
    state_.DrawingHeight = state_.drawing.height();
    host_.setBusy(false);
    // The parameters window is flagged to reopen only when the batch window is not shown.
    if (!host_.batchWindowVisible()) state_.ReopenParameters = true;
    host_.centreImages();
    if (engine_.params.finishing.addText) {
        const TextPlacement placement{state_.DrawingWidth, state_.DrawingHeight, state_.SourceWidth,
                                      state_.SourceHeight, engine_.params.finishing.addFrame};
        WriteConversionText(engine_.textOverlay, engine_.text, state_.drawing, placement);
        host_.textWritten(state_.drawing);
    }
    host_.conversionOver();
    host_.recollapseParameters();
}

void ProcessNoFilter(Conversion& c) {
    c.beginWrapper();
    // No effect is applied: the source itself goes through soften and texture to become the
    // drawing.
    c.finish(c.state().source);
    c.Finalize();
    c.host().setBusy(false);
}

}  // namespace ink
