#pragma once

namespace ink {

struct EngineState;
struct MainState;

// Loads the artwork into the engine, the start-up pictures into the main state and the first
// paper texture into the texture picture.
void LoadStartupResources(EngineState& engine, MainState& state);

}  // namespace ink
