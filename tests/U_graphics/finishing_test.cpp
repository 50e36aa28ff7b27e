/*
 * Exercises the finishing steps with hand-worked bytes at named pixels: the soften-and-texture
 * pass run through an engine fixture's context, the texture overlay on its own, the three-panel
 * triptych with its refusal of pictures too small to split, and the shaded panel edges.
 */
#include "U_graphics/finishing.h"

#include <gtest/gtest.h>

#include "U_controls2/frame_settings.h"
#include "U_graphics/effect_context.h"
#include "engine_fixture.h"

namespace ink {
namespace {

// Each channel follows x, y or x + y, so a shifted, swapped or dropped pixel changes the
// comparison.
Raster Gradient(int w, int h) {
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(x, y,
                       {static_cast<uint8_t>(x * 7 % 256), static_cast<uint8_t>(y * 5 % 256),
                        static_cast<uint8_t>((x + y) % 256)});
    return r;
}

// The 3 x 3 destination must be replaced by a 17 x 9 copy, not just written into.
TEST(ApplySoftenAndTexture, BothOptionsOffIsAnExactCopy) {
    EngineFixture f;
    const Raster src = Gradient(17, 9);
    Raster dst(3, 3);
    ApplySoftenAndTexture(f.ctx, src, dst);
    EXPECT_EQ(dst, src);
}

// Relief is measured from 128, so a mid-grey texture adds nothing at any strength.
TEST(OverlayTexture, MidGreyTextureLeavesThePictureUnchangedAtEveryStrength) {
    const Raster src = Gradient(40, 30);
    const Raster grey(256, 256, {128, 128, 128});
    for (int k : {64, 128, 256}) {
        Raster r = src;
        OverlayTexture(r, grey, k, 255, 255);
        EXPECT_EQ(r, src) << "k=" << k;
    }
}

// Strength 128 applies the full relief, a texture 10 below mid grey raising 100 to 110. Period 255
// makes picture column and row 256 read texture 1. Texture row 0 and column 0 add nothing, so
// picture columns 0 and 255 keep 100.
TEST(OverlayTexture, ReliefSkipsRowAndColumnZeroAndWrapsWithThePeriod) {
    Raster tex(256, 256, {128, 128, 128});
    tex.setPixel(1, 1, {118, 118, 118});  // 10 steps of relief
    tex.setPixel(255, 0, {0, 0, 0});      // never used with period 255
    Raster r(300, 300, {100, 100, 100});
    OverlayTexture(r, tex, 128, 255, 255);
    EXPECT_EQ(r.pixel(1, 1), (Bgr{110, 110, 110}));
    EXPECT_EQ(r.pixel(256, 256), (Bgr{110, 110, 110}));  // 256 mod 255 = 1
    EXPECT_EQ(r.pixel(0, 1), (Bgr{100, 100, 100}));
    EXPECT_EQ(r.pixel(255, 1), (Bgr{100, 100, 100}));  // column 255 reads texture column 0
    Raster light(3, 3, {100, 100, 100});
    OverlayTexture(light, tex, 64, 255, 255);  // g = 5: half the relief
    EXPECT_EQ(light.pixel(1, 1), (Bgr{105, 105, 105}));
}

// A black texture lies 128 below mid grey. Items -1 and 0 raise 100 by 64 and item 1 by 128. Item
// 2 passes 255 and is clamped. Column 0 is never textured.
TEST(ApplySoftenAndTexture, TextureUsesTheStrengthItemAndMinusOneCountsAsLight) {
    EngineFixture f;
    f.engine.paperTexture = Raster(256, 256, {0, 0, 0});
    f.engine.params.finishing.texture = true;
    const Raster src(4, 4, {100, 100, 100});
    struct Case {
        int item;
        int expected;
    } cases[] = {{-1, 164}, {0, 164}, {1, 228}, {2, 255}};
    for (const Case& c : cases) {
        f.engine.params.finishing.TextureStrength = c.item;
        Raster dst;
        ApplySoftenAndTexture(f.ctx, src, dst);
        EXPECT_EQ(dst.pixel(2, 2).g, c.expected) << "item " << c.item;
        EXPECT_EQ(dst.pixel(0, 2).g, 100);
    }
}

// The 300-wide picture gives three 100-pixel panels at 75, 250 and 425. RgbColour(10, 20, 30)
// appears as Bgr{30, 20, 10}.
TEST(MakeTriptych, LaysOutThreePanelsWithTheStatedSizes) {
    Raster r(300, 200, {200, 200, 200});
    r.setPixel(0, 199, {1, 2, 3});  // last row is not copied
    FrameSettings fs;
    fs.FrameFillColor = RgbColour(10, 20, 30);
    MakeTriptych(r, 150, fs);
    ASSERT_EQ(r.width(), 599);
    ASSERT_EQ(r.height(), 350);
    for (int left : {75, 250, 425}) {
        EXPECT_EQ(r.pixel(left, 75), (Bgr{120, 120, 120})) << left;  // shaded corner: 200 - 80
        EXPECT_EQ(r.pixel(left + 50, 150), (Bgr{200, 200, 200})) << left;
        EXPECT_EQ(r.pixel(left - 1, 150), (Bgr{30, 20, 10})) << left;  // fill colour
        EXPECT_EQ(r.pixel(left + 99, 75 + 198), (Bgr{200, 200, 200})) << left;
    }
    EXPECT_EQ(r.pixel(175, 150), (Bgr{30, 20, 10}));  // gap between panels 0 and 1
    // Row 199 of the picture is dropped: the panel's last row holds the fill colour.
    EXPECT_EQ(r.pixel(125, 75 + 199), (Bgr{30, 20, 10}));
}

// Widths below 3 or height 1 throw with the size in the message and leave the raster as it was, at
// either margin.
TEST(MakeTriptych, APictureTooSmallForThreePanelsIsRefusedUnchanged) {
    FrameSettings fs;
    struct Case {
        int width, height;
        bool fits;
    } cases[] = {{1, 300, false}, {2, 300, false}, {300, 1, false}, {3, 2, true}, {5, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Raster r(c.width, c.height, {1, 2, 3});
        for (const int margin : {0, 150}) {
            if (c.fits) {
                MakeTriptych(r, margin, fs);
                EXPECT_FALSE(r.empty());
                continue;
            }
            try {
                MakeTriptych(r, margin, fs);
                ADD_FAILURE() << "no error";
            } catch (const TriptychTooSmall& e) {
                EXPECT_NE(std::string(e.what()).find("too small for the horizontal triptych"),
                          std::string::npos);
                EXPECT_NE(std::string(e.what()).find(std::to_string(c.width) + " x " +
                                                     std::to_string(c.height)),
                          std::string::npos);
            }
            EXPECT_EQ(r, Raster(c.width, c.height, {1, 2, 3}));
        }
    }
}

// Each band darkens white by 80 - 8 d at distance d from its edge: 80 on the edge, 56 at d = 3,
// nothing from d = 10.
TEST(ShadePanelEdges, BandsFadeOverElevenPixelsAndTheCornerUsesTheLeftRule) {
    Raster r(30, 30, kWhite);
    ShadePanelEdges(r, 0, 0, 30, 30);
    EXPECT_EQ(r.pixel(0, 0).r, 175);
    EXPECT_EQ(r.pixel(5, 0).r, 175);  // top band, dy = 0
    EXPECT_EQ(r.pixel(5, 3).r, 255 - 56);
    EXPECT_EQ(r.pixel(3, 5).r, 255 - 56);  // left band
    EXPECT_EQ(r.pixel(20, 10).r, 255);     // eleventh row loses nothing
    EXPECT_EQ(r.pixel(20, 11).r, 255);
}

}  // namespace
}  // namespace ink
