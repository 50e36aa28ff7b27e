#pragma once
// The retouch brush's side of the pipeline: the current style rendered for the painted area of
// the drawing and laid into it through the brush mask.

#include <optional>

#include "U_Main/pipeline/main_state.h"
#include "U_graphics/effect_context.h"
#include "U_graphics/retouch_brush.h"

namespace ink {

// Renders the current style from R (the working copy of the source's area) into L, with soften
// edges and texture where the style has them, by the same effect routines as the style's
// conversion, without frame, text, centring or zoom. L holds a copy of R, or the drawing's area
// for the merge style. drawingExtent is the recorded drawing width plus height (style 5 reads it).
void ProcessManualBrush(EffectContext& ctx, Raster& R, Raster& L, int drawingExtent);

// One stamp at the pointer (px, py) of the drawing: the mask is lowered and the area tinted so
// the user sees where the brush went.
void StampOnDrawing(const Raster& brushShape, int strength, int brushSize, Raster& drawing,
                    RetouchMask& mask, int px, int py);

// What a release renders, after its last stamp: the painted box (widened by 10 pixels), the
// drawing put back as it was before the tint (`clean`), the source's area shifted by the frame
// margin (ox, oy), ProcessManualBrush, and the blend through the mask, which is then reset.
// Returns the box, or nullopt (nothing changed but the tint removed) when nothing was painted.
std::optional<Rect> RenderRetouchedArea(EffectContext& ctx, MainState& state, const Raster& clean,
                                        RetouchMask& mask, int ox, int oy);

}  // namespace ink
