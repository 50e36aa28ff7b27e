/*
 * Builds the engine's generator and its initially white paper texture, and lets the texture be
 * replaced by a tile cut lazily from the artwork's sheet.
 */
#include "U_Main/pipeline/engine_state.h"

#include <chrono>

#include "U_graphics/tiles.h"

namespace ink {

EngineState::EngineState() : random(ClockSeed()), paperTexture(Raster(256, 256)) {}

void EngineState::selectTexture(int n) {
    if (n < 0) n = 0;
    // Without a sheet the texture stays white, as it starts.
    paperTexture = LazyPicture::Deferred([&sheet = art.paperTextures, n] {
        Raster tile(256, 256);
        if (!sheet.get().empty()) CopyTile(sheet, tile, 256, 256, n % 5, n / 5);
        return tile;
    });
}

uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Folding the high bits into the low 32 keeps the seed changing with the whole tick count.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace ink
