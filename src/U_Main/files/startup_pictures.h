#pragma once

namespace ink {

struct EngineState;
struct MainState;

// The engine's pictures from the program's resources, the watercolour and impasto tables, and
// the first paper texture in the texture picture.
void LoadEngineResources(EngineState& engine);

// LoadEngineResources, and the start-up picture as the source image with the drawing its copy.
void LoadStartupResources(EngineState& engine, MainState& state);

}  // namespace ink
