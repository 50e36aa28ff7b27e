#include "U_graphics/edge_styles.h"

#include <gtest/gtest.h>

#include "U_graphics/raster.h"
#include "engine_fixture.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;

// Luminance rising along both axes at once: every gradient lies exactly on the diagonal.
Raster DiagonalRamp(int w, int h) {
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) r.setPixel(x, y, Grey(static_cast<uint8_t>(4 * (x + y))));
    return r;
}

// Dark left half, light right half.
Raster VerticalStep(int w, int h, uint8_t dark, uint8_t light) {
    Raster r(w, h, Grey(light));
    r.fillRect({0, 0, w / 2, h}, Grey(dark));
    return r;
}

using Style = void (*)(EffectContext&, const Raster&, Raster&);

Raster Draw(Style style, const Raster& source, int threshold, int edgeIntensity) {
    EngineFixture f;
    f.engine.params.selectStyle(style == &DrawSobelSketch ? 1 : 2);
    f.engine.params.setSlider(1, threshold);
    f.engine.params.setSlider(2, edgeIntensity);
    Raster dest;
    style(f.ctx, source, dest);
    return dest;
}

TEST(EdgeSketch, WithoutEdgesTheEdgeSlidersChangeNothing) {
    // Uniform pictures and 45-degree gradients (|gx| = |gy|) are shaded, never stroked.
    const Raster sources[] = {Raster(40, 30, Grey(90)), DiagonalRamp(40, 30)};
    for (Style style : {&DrawSobelSketch, &DrawColourSobelSketch})
        for (const Raster& source : sources)
            EXPECT_EQ(Draw(style, source, 0, 0), Draw(style, source, 0, 255));
    // A real edge does respond: the test above can fail.
    const Raster step = VerticalStep(40, 30, 40, 200);
    EXPECT_NE(Draw(&DrawSobelSketch, step, 0, 0), Draw(&DrawSobelSketch, step, 0, 255));
}

TEST(EdgeSketch, UniformLightSourceLeavesStyleOneWhite) {
    // q = max(0, 382 - slider 4 - 2 e) is 0 from e = (382 - 127) / 2 on.
    EXPECT_EQ(Draw(&DrawSobelSketch, Raster(30, 20, Grey(128)), 7, 127), Raster(30, 20));
    EXPECT_NE(Draw(&DrawSobelSketch, Raster(30, 20, Grey(120)), 7, 127), Raster(30, 20));
}

TEST(EdgeSketch, ZeroLengthEdgeStrokeIsTheCentreDarkenedTwice) {
    struct Case {
        int edgeIntensity, expected;
    } cases[] = {{200, 255 - 2 * 12}, {154, 255 - 2 * 1}, {153, 255}, {0, 255}};
    for (const Case& c : cases) {
        EngineFixture f;
        f.engine.params.selectStyle(1);
        f.engine.params.setSlider(1, 0);
        f.engine.params.setSlider(2, c.edgeIntensity);
        f.engine.params.setSlider(3, 0);
        f.engine.params.setSlider(4, 255);  // no hatching on either side (e >= 64)
        Raster dest;
        DrawSobelSketch(f.ctx, VerticalStep(20, 10, 200, 255), dest);
        // The step lies between columns 9 and 10; both see the edge, nothing else is drawn.
        EXPECT_EQ(dest.pixel(9, 5), Grey(static_cast<uint8_t>(c.expected))) << c.edgeIntensity;
        EXPECT_EQ(dest.pixel(10, 5), Grey(static_cast<uint8_t>(c.expected))) << c.edgeIntensity;
        EXPECT_EQ(dest.pixel(5, 5), kWhite);
    }
}

TEST(DrawEdgeStrokes, NeverTouchesTheLastRowAndColumn) {
    EngineFixture f;
    const Raster source = test::NoiseRaster(37, 23);
    Raster dest;
    DrawEdgeStrokes(f.ctx, source, dest, 0, 255, 100);
    ASSERT_EQ(dest.width(), 37);
    int dark = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            if (x == 36 || y == 22) {
                EXPECT_EQ(dest.pixel(x, y), kWhite) << x << "," << y;
            }
            dark += dest.pixel(x, y) != kWhite;
        }
    EXPECT_GT(dark, 300);
}

TEST(DrawEdgeStrokes, CancelReturnsBeforeFinishing) {
    EngineFixture f;
    f.engine.params.finishing.softenEdges = true;
    f.host.cancel = true;
    const Raster source = VerticalStep(30, 45, 0, 255);
    Raster dest;
    DrawEdgeStrokes(f.ctx, source, dest, 0, 255, 20);
    // Rows up to 20 are stroked (12-pixel strokes reach row 32); later ones and the softening
    // never happen.
    EXPECT_NE(dest.pixel(15, 10), kWhite);
    EXPECT_EQ(dest.pixel(15, 40), kWhite);
    EXPECT_EQ(dest.pixel(0, 10), kWhite);  // softening would have greyed the border
}

}  // namespace
}  // namespace ink
