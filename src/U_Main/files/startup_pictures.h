#pragma once

namespace ink {

struct EngineState;
struct MainState;
class History;

// The engine's pictures from the program's resources, the watercolour and impasto tables, and
// the first paper texture in the texture picture.
void LoadEngineResources(EngineState& engine);

// LoadEngineResources, and the start-up picture loaded as any picture is: the source, the drawing
// its copy, both the first steps of the history.
void LoadStartupResources(EngineState& engine, MainState& state, History& history);

}  // namespace ink
