#pragma once
// Flat colour patches grown ring by ring around random seeds: the watercolour and impasto
// styles, and the first stage of the cartoon.

#include <cstdint>
#include <string_view>

#include "raster.h"

namespace ink {

struct EffectContext;
struct EngineTables;

// A paper texture as the patch painter reads it: t(u, v) = (mean - map[u][v]) * k div 255.
// Without a loaded map every value is the mean, so the texture adds nothing.
struct PatchTexture {
    const uint8_t* map = nullptr;  // EngineTables::kTextureMapColumns x kTextureMapRows, [x][y]
    int mean = 0;
    int k = 0;
    int at(int u, int v) const;
};

// The watercolour ("Watercolor") or impasto (anything else) texture of the tables, strength k.
PatchTexture VariantTexture(const EngineTables& tables, std::string_view variant, int k);

// How the cartoon's patch stage differs from the painting's.
struct PatchStage {
    PatchTexture texture;
    bool colourOffset = true;        // a random -8..15 added to each patch colour
    int stepCount = 1;               // progress passes of the whole routine
    bool hiddenOnlyDisplay = false;  // panel updates also need the parameters window hidden
};

// Steps 1 to 3 of the patch painting: seeds, ring growth, patches with closed gaps, uncovered
// pixels. Returns false when cancelled (dest then holds the patches so far, white elsewhere).
bool PaintColourPatches(EffectContext& ctx, const Raster& source, Raster& dest,
                        const PatchStage& stage);

// Styles 8 and 9: the patches, then lightening (watercolour only) and brightness, darkened
// source edges and saturation.
void GrowColourRegions(EffectContext& ctx, const Raster& source, Raster& dest,
                       std::string_view variant);

}  // namespace ink
