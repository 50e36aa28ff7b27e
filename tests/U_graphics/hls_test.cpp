/*
 * Tests conversion between RGB and hue, lightness and saturation on a 0..240 scale, covering known
 * colours, round trips on noise and clamping of components above 240. It also tests VivifyColours,
 * which must keep black, white and greys and must give the same result in place as into a separate
 * raster.
 */
#include "U_graphics/hls.h"

#include <gtest/gtest.h>

#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;
using test::NoiseRaster;

TEST(Hls, KnownColoursOnThe240Scale) {
    struct Case {
        Bgr rgb;
        Hls hls;
    };
    // The last case traces as lightness (128 + 64) * 240 / 510 ≈ 90 and saturation (128 - 64) /
    // (128 + 64) * 240 = 80, with red as the largest channel giving hue 0.
    const Case cases[] = {
        {{0, 0, 255}, {0, 120, 240}},     // red
        {{0, 255, 0}, {80, 120, 240}},    // green
        {{255, 0, 0}, {160, 120, 240}},   // blue
        {{0, 255, 255}, {40, 120, 240}},  // yellow
        {kBlack, {160, 0, 0}},            // greys report hue 160
        {kWhite, {160, 240, 0}},         {Grey(128), {160, 120, 0}}, {{64, 64, 128}, {0, 90, 80}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorRGBToHLS(c.rgb), c.hls)
            << int(c.rgb.r) << "," << int(c.rgb.g) << "," << int(c.rgb.b);
        // The reverse conversion is checked exactly only for fully saturated colours and for black
        // and white, where the 240 scale loses nothing. && binds tighter than ||.
        if (c.hls.s == 240 || c.hls.s == 0 && (c.hls.l == 0 || c.hls.l == 240))
            EXPECT_EQ(ColorHLSToRGB(c.hls), c.rgb);
    }
}

TEST(Hls, RoundTripStaysWithinOneStepOfTheScale) {
    const Raster noise = NoiseRaster(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Bgr p = noise.pixel(x, y);
            const Bgr back = ColorHLSToRGB(ColorRGBToHLS(p));
            // One step of the 240 scale is about 1.06 units of 255, and all three components
            // round, so each channel may drift by up to 4.
            EXPECT_NEAR(back.r, p.r, 4);
            EXPECT_NEAR(back.g, p.g, 4);
            EXPECT_NEAR(back.b, p.b, 4);
        }
}

TEST(Hls, ComponentsPastTheScaleClampTo240) {
    // Lightness 255 must act as 240 rather than wrapping. Saturation and hue past 240 must
    // likewise equal their value at 240.
    EXPECT_EQ(ColorHLSToRGB({160, 255, 0}), kWhite);  // would wrap to dark grey
    EXPECT_EQ(ColorHLSToRGB({0, 130, 255}), ColorHLSToRGB({0, 130, 240}));
    EXPECT_EQ(ColorHLSToRGB({250, 100, 100}), ColorHLSToRGB({240, 100, 100}));
}

TEST(VivifyColours, BlackWhiteStayGreysStayGreyColoursBrighten) {
    Raster r(4, 1);
    r.setPixel(0, 0, kBlack);
    r.setPixel(1, 0, kWhite);
    r.setPixel(2, 0, Grey(100));
    r.setPixel(3, 0, {0, 0, 255});
    // The destination starts as grey 7, so every checked pixel proves that VivifyColours wrote it.
    Raster out(4, 1, Grey(7));
    VivifyColours(r, out);
    EXPECT_EQ(out.pixel(0, 0), kBlack);
    EXPECT_EQ(out.pixel(1, 0), kWhite);
    const Bgr grey = out.pixel(2, 0);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b);
    // Red: S 240 -> 244 capped at 240; L 120 -> 120 * (135 div 28 + 100) div 100 = 124.
    EXPECT_EQ(out.pixel(3, 0), (Bgr{9, 9, 255}));
    // The same raster as source and destination must give exactly the picture written to a
    // separate raster.
    VivifyColours(r, r);  // in place gives the same
    EXPECT_EQ(r, out);
}

}  // namespace
}  // namespace ink
