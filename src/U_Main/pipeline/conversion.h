#pragma once
// The one conversion pipeline: the render tick, the dispatch of the style number to its wrapper,
// and Finalize (frame, then text). The main window, the headless run, the command-line tool, the
// batch, scripts and the retouch brush all run conversions through it.

#include <functional>

#include "U_graphics/effect_context.h"
#include "U_Main/pipeline/conversion_host.h"
#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/main_state.h"

namespace ink {

class Conversion;
using StyleWrapper = void (*)(Conversion&);

// The wrapper of a style number, or nullptr for a style this build does not have.
StyleWrapper WrapperOf(int style);
bool StyleAvailable(int style);

class Conversion {
  public:
    Conversion(EngineState& engine, MainState& state, ConversionHost& host);

    // The render timer's tick. Returns false (and does nothing) while a cancel request is set or
    // an effect is running; the caller keeps its timer armed then.
    bool Timer1Timer();
    // Runs the wrapper of `style`; a number without a wrapper lets messages run and clears busy.
    void Dispatch(int style);
    void Finalize();

    // Called after a drawing is finished, with the style label text; the history records it.
    std::function<void(const std::string& styleName)> onDrawingRecorded;
    // The text the style label shows for the current style.
    std::function<std::string()> styleNameText;
    // Where Dispatch finds a style's wrapper; WrapperOf unless replaced (tests run their own).
    std::function<StyleWrapper(int style)> wrapperOf;

    // For the wrappers.
    EffectContext& ctx() { return ctx_; }
    MainState& state() { return state_; }
    EngineState& engine() { return engine_; }
    ConversionHost& host() { return host_; }
    int slider(int n) const { return engine_.params.slider(n); }
    // Busy flag, natural size, zoom 100 %.
    void beginWrapper();
    // A new raster holding the source image / of the source size, white.
    Raster copyOfSource() const { return state_.source; }
    Raster blank() const { return Raster(state_.source.width(), state_.source.height()); }
    // The drawing becomes a copy of the source, in the drawing's own pixels when they fit.
    void drawingFromSource() { state_.drawing = state_.source; }
    // The drawing becomes x with soften edges and texture applied as the options say.
    void finish(const Raster& x);

  private:
    EngineState& engine_;
    MainState& state_;
    ConversionHost& host_;
    EffectContext ctx_;
};

// Wrappers defined in the core (the drawing styles add theirs beside them).
void ProcessNoFilter(Conversion& c);

}  // namespace ink
