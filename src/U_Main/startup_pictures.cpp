/*
 * Selects texture 0 in the engine at start-up; the main state is left untouched.
 */
#include "startup_pictures.h"

#include "engine_state.h"
#include "main_state.h"

namespace ink {

void LoadStartupResources(EngineState& engine, MainState& state) {
    engine.selectTexture(0);
}

}  // namespace ink
