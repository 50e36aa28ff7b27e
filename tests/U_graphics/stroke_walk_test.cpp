#include "U_graphics/stroke_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "U_graphics/effect_host.h"
#include "U_graphics/lcg.h"
#include "U_graphics/raster.h"

namespace ink {
namespace {

// A soft gradient with a fine grain: neighbours differ by a few levels, so walks run long, as
// on a photo, and some regions are flat enough (differences under 4) to end them.
Raster GrainyGradient(int w, int h, uint32_t seed) {
    Lcg grain(seed);
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int flat = x < w / 4 ? 0 : 1;
            const auto channel = [&](int base) {
                return static_cast<uint8_t>(std::clamp(base + flat * grain.Random(7), 0, 255));
            };
            r.setPixel(x, y, {channel(x * 3), channel(y * 2 + 40), channel((x + y) * 2)});
        }
    return r;
}

// A host that raises the cancel request at its n-th test (0: never).
class CancelAtHost : public QuietHost {
  public:
    explicit CancelAtHost(int64_t n) : at_(n) {}
    bool cancelRequested() const override { return ++tests_ == at_; }

  private:
    int64_t at_;
    mutable int64_t tests_ = 0;
};

struct Walk {
    Raster picture;
    Lcg random;
    WalkState state;
};

void ExpectSameWalk(const Walk& a, const Walk& b, const char* what) {
    EXPECT_EQ(a.picture, b.picture) << what;
    EXPECT_EQ(a.random.seed(), b.random.seed()) << what;
    EXPECT_EQ(a.state.x, b.state.x) << what;
    EXPECT_EQ(a.state.y, b.state.y) << what;
    EXPECT_EQ(a.state.dx, b.state.dx) << what;
    EXPECT_EQ(a.state.dy, b.state.dy) << what;
    EXPECT_EQ(a.state.D, b.state.D) << what;
}

struct WalkCase {
    const char* what;
    int w, h;
    WalkSettings settings;
};

// Long walks, walks that end at every step, walks that paint only by smudging, and pictures so
// thin that most steps meet the edge; several passes, each starting from the last one's state.
constexpr WalkCase kCases[] = {
    {"photo-like", 64, 48, {90, 25}},  {"no tolerance", 64, 48, {0, 3}},
    {"smudging", 64, 48, {40, 100}},   {"widest tolerance", 64, 48, {255, 0}},
    {"three by three", 3, 3, {90, 5}}, {"three columns", 3, 40, {90, 5}},
    {"three rows", 40, 3, {200, 5}},   {"wide", 301, 5, {120, 40}},
};

TEST(StrokeWalk, VectorPassFollowsTheRuleStepByStep) {
    uint32_t seed = 1;
    for (const WalkCase& c : kCases) {
        Walk fast{GrainyGradient(c.w, c.h, seed), Lcg(seed), {}};
        Walk plain = fast;
        QuietHost host;
        for (int pass = 0; pass < 3; ++pass) {
            ASSERT_TRUE(WalkPass(host, fast.random, fast.picture, c.settings, fast.state));
            ASSERT_TRUE(
                WalkPassStepByStep(host, plain.random, plain.picture, c.settings, plain.state));
            ExpectSameWalk(fast, plain, c.what);
        }
        EXPECT_NE(fast.picture, GrainyGradient(c.w, c.h, seed)) << c.what;
        ++seed;
    }
}

TEST(StrokeWalk, CancelStopsBothPassesAfterTheSameStep) {
    for (const int64_t at : {1, 2, 777, 3072}) {
        Walk fast{GrainyGradient(64, 48, 9), Lcg(9), {}};
        Walk plain = fast;
        CancelAtHost fastHost(at), plainHost(at);
        EXPECT_FALSE(WalkPass(fastHost, fast.random, fast.picture, {90, 25}, fast.state));
        EXPECT_FALSE(
            WalkPassStepByStep(plainHost, plain.random, plain.picture, {90, 25}, plain.state));
        ExpectSameWalk(fast, plain, "cancelled");
    }
}

}  // namespace
}  // namespace ink
