/*
 * Loads the engine's artwork and paper texture, and at start-up passes the start-up picture
 * through the same loading path as any opened picture.
 */
#include "U_Main/files/startup_pictures.h"

#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/main_state.h"
#include "U_Main/pipeline/picture_commands.h"
#include "U_Repository/artwork_loader.h"

namespace ink {

void LoadEngineResources(EngineState& engine) {
    engine.art = LoadArtwork();
    // Runs after the artwork is loaded because the texture is cut from its sheet.
    engine.selectTexture(engine.params.finishing.textureIndexOrZero());
}

void LoadStartupResources(EngineState& engine, MainState& state, History& history) {
    LoadEngineResources(engine);
    LoadSourcePicture(state, history, LoadInterfaceArt().startupPicture);
}

}  // namespace ink
