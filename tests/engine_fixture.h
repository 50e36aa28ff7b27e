#pragma once
// An engine with a quiet host, for tests that need an EffectContext.

#include "U_controls/parameter_store.h"
#include "U_controls2/frame_settings.h"
#include "U_graphics/artwork.h"
#include "U_graphics/effect_context.h"
#include "U_graphics/engine_tables.h"
#include "U_graphics/lcg.h"

namespace ink {

struct EngineParts {
    ParameterStore params;
    FrameSettings frame;
    Artwork art;
    EngineTables tables;
    Lcg random{1};
    LazyPicture paperTexture{Raster(256, 256)};
    MeanColour mean;
};

struct EngineFixture {
    EngineParts engine;
    QuietHost host;
    EffectContext ctx{engine.params, engine.frame,        engine.art,  engine.tables,
                      engine.random, engine.paperTexture, engine.mean, host};
};

}  // namespace ink
