#include "U_graphics/ink_styles.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;

TEST(ContourRow, UniformAreaGivesSixTimesItsValue) {
    const Raster r(9, 7, Grey(37));
    std::vector<int> responses;
    ContourRow(r, 3, responses);
    ASSERT_EQ(responses.size(), 9u);
    for (int x = 2; x <= 6; ++x) EXPECT_EQ(responses[x], 6 * 37);
    EXPECT_EQ(responses[1], 0);
}

TEST(DrawPenAndInk, WhiteSourceStaysWhite) {
    EngineFixture f;
    f.engine.params.selectStyle(3);
    f.engine.params.setSlider(4, 127);
    Raster source(50, 40), dest;
    DrawPenAndInk(f.ctx, source, dest);
    EXPECT_EQ(dest, Raster(50, 40));
}

TEST(InkThreshold, WritesOnlyPureBlackAndWhite) {
    EngineFixture f;
    f.engine.params.selectStyle(21);
    Raster r = test::NoiseRaster(23, 17);
    InkThreshold(f.ctx, r, 100);
    int black = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x) {
            const Bgr p = r.pixel(x, y);
            ASSERT_TRUE(p == kWhite || p == kBlack) << x << "," << y;
            black += p == kBlack;
        }
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 23 * 17);
}

TEST(InkThreshold, ContourTurnsUniformAreasBelowTwentyOneBlack) {
    // Mean colour 0 and slider 2 at 255 make the threshold white; only the contour can blacken:
    // 6 v < (40 - 15) * 5 for v <= 20.
    for (const auto& [value, expected] : {std::pair{20, kBlack}, {21, kWhite}}) {
        EngineFixture f;
        f.engine.mean = {0, 0, 0};
        f.engine.params.selectStyle(21);
        f.engine.params.setSlider(1, 40);
        f.engine.params.setSlider(2, 255);
        Raster r(30, 30, Grey(static_cast<uint8_t>(value)));
        InkThreshold(f.ctx, r, 100);
        EXPECT_EQ(r.pixel(10, 10), expected) << value;
    }
}

TEST(SimplifyInk, SliderAtZeroChangesNothing) {
    EngineFixture f;
    f.engine.params.selectStyle(21);
    f.engine.params.setSlider(3, 0);
    Raster r = test::NoiseRaster(12, 9);
    const Raster before = r;
    SimplifyInk(f.ctx, r);
    EXPECT_EQ(r, before);
}

TEST(SimplifyInk, RemovesSpecksAndFillsPinholes) {
    EngineFixture f;
    f.engine.params.selectStyle(21);
    f.engine.params.setSlider(3, 40);
    Raster r(30, 20);
    r.fillRect({15, 0, 30, 20}, kBlack);
    r.setPixel(5, 10, kBlack);   // a speck on white
    r.setPixel(24, 10, kWhite);  // a pinhole in black
    SimplifyInk(f.ctx, r);
    EXPECT_EQ(r.pixel(5, 10), kWhite);
    EXPECT_EQ(r.pixel(24, 10), kBlack);
    EXPECT_EQ(r.pixel(2, 2), kWhite);
    EXPECT_EQ(r.pixel(27, 17), kBlack);
}

TEST(SimplifyInk, CancelLeavesOnlyRedUpdated) {
    EngineFixture f;
    f.engine.params.selectStyle(21);
    f.engine.params.setSlider(3, 40);
    Raster r(30, 20);
    r.setPixel(5, 10, kBlack);
    // A cancel request noticed after row 10 of the first pass: the speck's red turns white,
    // green and blue keep black.
    struct CancellingHost : QuietHost {
        bool cancelRequested() const override { return calls++ >= 11; }
        mutable int calls = 0;
    } host;
    EffectContext ctx{f.engine.params, f.engine.frame,        f.engine.art,  f.engine.tables,
                      f.engine.random, f.engine.paperTexture, f.engine.mean, host};
    SimplifyInk(ctx, r);
    EXPECT_EQ(r.pixel(5, 10), (Bgr{0, 0, 255}));
}

TEST(FlattenColours, RepeatableAndSizedAsTheSource) {
    EngineFixture f;
    f.engine.params.selectStyle(18);
    f.engine.params.setSlider(3, 0);  // still one pass
    Raster a = test::GradientRaster(20, 16), b;
    Raster a2 = a, b2;
    FlattenColours(f.ctx, a, b);
    FlattenColours(f.ctx, a2, b2);
    EXPECT_EQ(b.width(), 20);
    EXPECT_EQ(b, b2);
}

}  // namespace
}  // namespace ink
