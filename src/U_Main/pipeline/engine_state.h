#pragma once
// The long-lived state behind every EffectContext: parameters, frame and text settings, artwork,
// tables, the generator and the paper texture in use. One per program.

#include "U_controls/parameter_store.h"
#include "U_controls2/frame_settings.h"
#include "U_graphics/artwork.h"
#include "U_graphics/effect_context.h"
#include "U_graphics/engine_tables.h"
#include "U_graphics/lcg.h"
#include "U_graphics/raster.h"
#include "U_text/text_overlay.h"
#include "U_text/text_settings.h"

namespace ink {

struct EngineState {
    EngineState();
    // Contexts and the paper texture's cutting refer to the members.
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    EffectContext context(EffectHost& host) {
        return {params, frame, art, tables, random, paperTexture, mean, host};
    }
    // Paper texture n (0..9; -1 counts as 0) of the texture sheet becomes paperTexture, cut from
    // the sheet when a drawing first reads it.
    void selectTexture(int n);

    ParameterStore params;
    FrameSettings frame;
    TextSettings text;
    TextOverlay textOverlay;  // the text on the drawing and the backup under it
    Artwork art;
    EngineTables tables;
    Lcg random;
    LazyPicture paperTexture;
    MeanColour mean;
};

// A seed from the high-resolution clock, as the program seeds its generator at start-up.
uint32_t ClockSeed();

}  // namespace ink
