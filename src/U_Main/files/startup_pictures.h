#pragma once

namespace ink {

struct EngineState;
struct MainState;

// The engine's pictures from the program's resources and the paper texture of the settings, each
// made when first read; the watercolour and impasto tables are filled by the styles that read
// them, when the parameters window has not filled them before.
void LoadEngineResources(EngineState& engine);

// LoadEngineResources, and the start-up picture as the source image with the drawing its copy.
void LoadStartupResources(EngineState& engine, MainState& state);

}  // namespace ink
