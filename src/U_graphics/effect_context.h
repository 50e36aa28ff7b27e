#pragma once
// Everything an engine routine may read or call besides the rasters it is given.

#include <cstdint>

#include "../U_controls/parameter_store.h"
#include "../U_controls2/frame_settings.h"
#include "artwork.h"
#include "effect_host.h"
#include "engine_tables.h"
#include "lazy_picture.h"
#include "lcg.h"
#include "mean_colour.h"
#include "raster.h"

namespace ink {

struct EffectContext {
    ParameterStore& params;
    FrameSettings& frame;
    const Artwork& art;
    EngineTables& tables;
    Lcg& random;
    const LazyPicture& paperTexture;  // the 256 x 256 texture the overlay tiles
    MeanColour& mean;
    EffectHost& host;

    int slider(int n) const { return params.slider(n); }
    bool preview() const { return host.parametersWindowVisible(); }
};

}  // namespace ink
