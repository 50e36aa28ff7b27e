#pragma once

namespace ink {

struct EngineState;
struct MainState;
class History;

// The engine's pictures from the program's resources and the paper texture of the settings, each
// made when first read; the watercolour and impasto tables are filled by the styles that read
// them, when the parameters window has not filled them before.
void LoadEngineResources(EngineState& engine);

// LoadEngineResources, and the start-up picture loaded as any picture is: the source, the drawing
// its copy, both the first steps of the history.
void LoadStartupResources(EngineState& engine, MainState& state, History& history);

}  // namespace ink
