#pragma once
// The random walks of the watercolour painting: colours smudged along paths of similar colour,
// each step reading what the steps before it painted.

namespace ink {

class EffectHost;
class Lcg;
class Raster;

// Where the walk stands between steps; it carries over from pass to pass.
struct WalkState {
    int x = 0, y = 0, dx = 0, dy = 0;
    int D = 10000;  // the best difference of the last step
};

struct WalkSettings {
    int tolerance;  // slider 1: when a walk goes on and how a step paints
    int strength;   // slider 3: the passes less one, which also sets the saturation interval
};

// One pass of W * H + 1 steps over a picture of at least 3 x 3 pixels, painting in place. The
// cancel request is tested after every step; false when it stopped the pass.
bool WalkPass(EffectHost& host, Lcg& random, Raster& picture, const WalkSettings& settings,
              WalkState& state);

// The same pass a step at a time, as the rule reads: what WalkPass runs where it has no vector
// path, and what that path is checked against.
bool WalkPassStepByStep(EffectHost& host, Lcg& random, Raster& picture,
                        const WalkSettings& settings, WalkState& state);

}  // namespace ink
