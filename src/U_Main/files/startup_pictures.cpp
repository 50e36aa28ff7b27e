#include "U_Main/files/startup_pictures.h"

#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/main_state.h"
#include "U_Main/pipeline/picture_commands.h"
#include "U_Repository/artwork_loader.h"
#include "U_graphics/texture_tables.h"

namespace ink {

void LoadEngineResources(EngineState& engine) {
    engine.art = LoadArtwork();
    // The tables are filled when the parameters window first shows; a run that never shows it
    // (headless, batch from the command line) must not paint with empty tables.
    QuietHost host;
    LoadTextureTables(engine.art, engine.tables, host);
    engine.selectTexture(engine.params.finishing.textureIndexOrZero());
}

void LoadStartupResources(EngineState& engine, MainState& state, History& history) {
    LoadEngineResources(engine);
    LoadSourcePicture(state, history, LoadInterfaceArt().startupPicture);
}

}  // namespace ink
