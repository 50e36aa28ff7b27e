#include "U_Main/files/startup_pictures.h"

#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/main_state.h"
#include "U_Repository/artwork_loader.h"

namespace ink {

void LoadEngineResources(EngineState& engine) {
    engine.art = LoadArtwork();
    engine.selectTexture(engine.params.finishing.textureIndexOrZero());
}

void LoadStartupResources(EngineState& engine, MainState& state) {
    LoadEngineResources(engine);
    state.setSourcePicture(LoadInterfaceArt().startupPicture);
}

}  // namespace ink
