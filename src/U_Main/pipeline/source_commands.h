#pragma once
// The source-image operations of the Edit menu, apart from the windows around them: rotate left
// and right, automatic contrast, resize of the source (resizesource) and the corrections of the
// modify window. The main window, scripts and inkmorphosis-cli call these, so a picture changes
// the same way whichever road it takes.

#include "U_Main/pipeline/history.h"
#include "U_Main/pipeline/main_state.h"
#include "U_retouch/source_adjustments.h"

namespace ink {

class EffectHost;

enum class RotateDirection { Left, Right };

// Rotateleft1Click / Rotateright1Click: both pictures turn a quarter (counter-clockwise for
// Left), whatever their sizes, and the four recorded sizes follow. Not recorded in the history.
void RotatePictures(MainState& state, RotateDirection direction);

// What automatic contrast does: the histogram flattening's exponent, the detail boost's strength
// and whether the colours are vivified after. The menu command and a script row differ.
struct ContrastSteps {
    float exponent;
    int detail;
    bool vivify;
};
inline constexpr ContrastSteps kMenuContrast{0.2f, 20, true};
inline constexpr ContrastSteps kScriptContrast{0.23f, 25, false};

// Automaticcontrast1Click: histogram flattening (exponent 0.2), detail boost (strength 20) and
// colour vivifying on the source, in place, then a history step of the source (kind 1), which
// also refreshes the mean colour. The drawing is not changed.
void AutomaticContrast(MainState& state, History& history,
                       const ContrastSteps& steps = kMenuContrast);

// resizesource: resamples the source and the drawing to width x height and records all four
// sizes. With a width or height of 1 or less nothing changes and false is returned. The callers
// record the history.
bool ResizeSource(MainState& state, int width, int height);

// "Apply changes" of the modify window: the corrections on the whole source, then a history step
// of the source (kind 1). `mean` is the mean colour the contrast boost reads.
void ApplySourceAdjustments(MainState& state, History& history, EffectHost& host,
                            const MeanColour& mean, const SourceAdjustments& adjustments);

// The size "N%" of a side asks for: side x percent div 100, at least 1.
int PercentOfSide(int side, int percent);

// The percentage a resize by percent may ask for, as the resize window's percent boxes allow.
inline constexpr int kMaxResizePercent = 300;

// One source-image step as inkmorphosis-cli and scripts name it.
struct SourceStep {
    enum class Kind { Rotate, Resize, AutoContrast, Adjust } kind = Kind::Rotate;
    RotateDirection direction = RotateDirection::Left;
    int width = 0, height = 0;  // Resize, in pixels
    int percent = 0;            // Resize in percent of the source instead, when not 0
    SourceAdjustments adjustments;
};

// Takes a step as its Edit-menu command does, history included (a resize records both pictures,
// as the resize window's OK). A resize that would leave fewer than 2 x 2 pixels throws
// std::invalid_argument and changes nothing.
void ApplySourceStep(MainState& state, History& history, EffectHost& host, const MeanColour& mean,
                     const SourceStep& step);

}  // namespace ink
