/*
 * Runs the pencil drawing routines on a fixture engine that holds synthetic pencil-and-ink artwork
 * with one style selected. It checks which pixels stay white, how many message runs a stroke pass
 * makes, and that a slider change made by the routine leaves no cancel behind. It also checks that
 * repeated drawings match and reuse one stroke-brush cache, and that a cancel cuts a sketch short.
 * Each test builds its own fixture, so slider, host and cache state never carry over between
 * tests.
 */
#include "U_graphics/pencil_styles.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "raster_fixtures.h"
#include "synthetic_artwork.h"

namespace ink {
namespace {

using test::Grey;

struct PencilFixture : EngineFixture {
    explicit PencilFixture(int style) {
        test::FillPencilAndInkArtwork(engine.art);
        engine.params.selectStyle(style);
    }
    // Hands out the fixture's own context, the same object tests reach as f.ctx.
    EffectContext& context() { return ctx; }
};

// Counts the message runs: style 16 lets messages run once per brush turn.
struct CountingHost : QuietHost {
    // Each call counts one message run, so the total shows how many times a routine gave the host
    // a turn.
    void processMessages() override { ++messageRuns; }
    int messageRuns = 0;
};

TEST(PencilSketchPass, LastTwoRowsAndColumnsStayWhite) {
    PencilFixture f(0);
    Raster dest;
    PencilSketchPass(f.ctx, test::NoiseRaster(30, 20), dest);
    ASSERT_EQ(dest.width(), 30);
    int inked = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // Only the last two columns and rows must stay white; the count of inked pixels below
            // shows that the rest of the picture was drawn.
            if (x >= 28 || y >= 18) {
                EXPECT_EQ(dest.pixel(x, y), kWhite) << x << "," << y;
            }
            inked += dest.pixel(x, y) != kWhite;
        }
    EXPECT_GT(inked, 200);
}

TEST(PaintPencilStrokes, NoIterationsTriesOneStrokePerSizeLevel) {
    // Sizes 206, 185, 166, ... 5: 31 levels from slider 2 at 200 down to slider 1 + 5.
    PencilFixture f(16);
    f.engine.params.setSlider(1, 0);
    f.engine.params.setSlider(2, 200);
    f.engine.params.setSlider(3, 0);
    CountingHost host;
    host.previewMode = true;  // no other routine lets messages run then
    // Built from the fixture engine's parts but with the counting host, so the routine's message
    // runs land in host.messageRuns.
    EffectContext ctx{f.engine.params, f.engine.frame,        f.engine.art,  f.engine.tables,
                      f.engine.random, f.engine.paperTexture, f.engine.mean, host};
    Raster source = test::NoiseRaster(60, 40), dest;
    PaintPencilStrokes(ctx, source, dest);
    // One run per size level: with no iterations, each of the 31 levels tries one stroke.
    EXPECT_EQ(host.messageRuns, 31);
}

TEST(PaintPencilStrokes, PositionSearchEndsWhenNoPixelQualifies) {
    // White source on warm-white paper: the red difference is 0, below D = 5.
    PencilFixture f(16);
    // A default raster is all white, as the uniform case of DrawNewPencilSketch also relies on.
    Raster source(40, 30), dest;
    PaintPencilStrokes(f.ctx, source, dest);
    EXPECT_EQ(dest.width(), 40);
    // The host's busy flag is down again after the search ends.
    EXPECT_FALSE(f.host.busyFlag);
}

TEST(PaintPencilStrokes, PullsSliderOneDownWithoutCancellingItself) {
    PencilFixture f(16);
    f.engine.params.setSlider(1, 90);
    f.engine.params.setSlider(2, 30);
    // The window raises a cancel request on every slider change.
    f.engine.params.onSliderChanged = [&](int) { f.host.cancel = true; };
    Raster source = test::NoiseRaster(40, 30), dest;
    PaintPencilStrokes(f.ctx, source, dest);
    // Slider 1 was pulled down to slider 2's value of 30.
    EXPECT_EQ(f.engine.params.slider(1), 30);
    // The cancel that the slider callback raised was taken back, so the pass did not stop itself.
    EXPECT_FALSE(f.host.cancel);
    // The result differs from blank paper of colour {240, 255, 255}, so strokes were drawn.
    EXPECT_NE(dest, Raster(40, 30, Bgr{240, 255, 255}));
}

TEST(DrawNewPencilSketch, AbstractionDecidesTheShading) {
    // A uniform source has no edges: only shading strokes can draw.
    for (const auto& [abstraction, white] : {std::pair{255, true}, {0, false}}) {
        PencilFixture f(23);
        Raster dest(40, 30);
        DrawNewPencilSketch(f.ctx, Raster(40, 30, Grey(100)), dest, 15, 101, 30, abstraction, 0);
        // Abstraction 255 leaves the page untouched, while 0 lets shading mark it.
        EXPECT_EQ(dest == Raster(40, 30), white) << abstraction;
        EXPECT_EQ(f.host.effect, 23);
    }
}

TEST(DrawNewPencilSketch, SameInputSameDrawingAndTheCacheIsBuiltOnce) {
    PencilFixture f(23);
    const Raster source = test::GradientRaster(50, 40);
    Raster first(50, 40), second(50, 40);
    DrawNewPencilSketch(f.ctx, source, first, 15, 101, 30, 30, 0);
    // The first drawing fills the cache with 360 entries.
    ASSERT_EQ(f.engine.tables.strokeBrushCache.size(), 360u);
    const uint8_t* cacheData = f.engine.tables.strokeBrushCache[0].bits();
    DrawNewPencilSketch(f.ctx, source, second, 15, 101, 30, 30, 0);
    EXPECT_EQ(first, second);
    // The same data pointer shows that the second drawing reused the cache instead of rebuilding
    // it.
    EXPECT_EQ(f.engine.tables.strokeBrushCache[0].bits(), cacheData);
}

TEST(ShadePencilTones, GreyPicksTheToneTile) {
    // Tile 0 a flat 50; white drawing, slider 3 at 50 (U = 100): 155 * 255 + 100 * tone, / 255.
    // n = 255 blends the white tiles 10 and 11 as 15 * 255 div 24 + 9 * 255 div 24 = 254.
    struct Case {
        uint8_t grey;
        int lighten;
        uint8_t expected;
    } cases[] = {{0, 0, (155 * 255 + 100 * 50) / 255}, {255, 255, 254}};
    for (const Case& c : cases) {
        PencilFixture f(24);
        f.engine.art.pencilTones.edit().fillRect({0, 0, 256, 205}, Grey(50));
        f.engine.params.setSlider(3, 50);
        f.engine.params.setSlider(4, c.lighten);
        Raster dest(8, 8);
        ShadePencilTones(f.ctx, Raster(8, 8, Grey(c.grey)), dest);
        EXPECT_EQ(dest.pixel(3, 3), Grey(c.expected)) << int(c.grey);
    }
}

TEST(DrawPencilSketch5, CancelStopsAfterTheFirstRow) {
    PencilFixture f(24);
    // The cancel is raised before the call, so no row after the first band gets drawn.
    f.host.cancel = true;
    Raster dest;
    DrawPencilSketch5(f.ctx, Raster(40, 30, kBlack), dest);
    for (int y = 8; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(dest.pixel(x, y), kWhite) << x << "," << y;
    // Some ink in the top band shows that the first band was still drawn.
    EXPECT_NE(dest, Raster(40, 30));
}

}  // namespace
}  // namespace ink
