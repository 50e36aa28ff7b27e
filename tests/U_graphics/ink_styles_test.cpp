#include "U_graphics/ink_styles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "U_graphics/parallel_rows.h"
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

// The reference's terms (others / 20 + mean + 192 - slider 2) / 6 on a uniform 200: others is
// 80 x 200, so mean 50 gives 3 x 141 = 423 < 600, white; a mean beyond 16 bits, black.
TEST(InkThreshold, ReferenceForAnyMeanColour) {
    for (const auto& [mean, expected] :
         {std::pair{int64_t{50}, kWhite}, {int64_t{65586}, kBlack}}) {
        EngineFixture f;
        f.engine.mean = {mean, mean, mean};
        f.engine.params.selectStyle(21);
        f.engine.params.setSlider(2, 192);
        Raster r(30, 30, Grey(200));
        InkThreshold(f.ctx, r, 100);
        EXPECT_EQ(r.pixel(15, 15), expected) << mean;
    }
}

// A busy host that writes down the progress, message runs and cancel tests asked of it, and
// raises the cancel request at the given test (0: never).
struct LoggingHost : QuietHost {
    void progressUpdate(int percent) override { log += 'U' + std::to_string(percent); }
    void processMessages() override { log += 'M'; }
    bool cancelRequested() const override {
        if (++queries == cancelAt) cancelled = true;
        log += cancelled ? 'C' : 'Q';
        return cancelled;
    }
    int64_t cancelAt = 0;
    mutable int64_t queries = 0;
    mutable bool cancelled = false;
    mutable std::string log;
};

// A cancel request noticed after row 4: rows 0 .. 4 have the threshold's white away from the
// edges, without the contours (which would blacken this grey); the rows below keep the picture.
TEST(InkThreshold, CancelLeavesThresholdRowsWithoutContours) {
    EngineFixture f;
    f.engine.mean = {0, 0, 0};
    f.engine.params.selectStyle(21);
    f.engine.params.setSlider(1, 40);
    f.engine.params.setSlider(2, 255);
    LoggingHost host;
    host.cancelAt = 5;
    EffectContext ctx{f.engine.params, f.engine.frame,        f.engine.art,  f.engine.tables,
                      f.engine.random, f.engine.paperTexture, f.engine.mean, host};
    Raster r(30, 30, Grey(20));
    InkThreshold(ctx, r, 100);
    for (int y = 0; y < 5; ++y) EXPECT_EQ(r.pixel(10, y), kWhite) << y;
    for (int y = 5; y < 30; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(r.pixel(x, y), Grey(20)) << x << "," << y;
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

// The passes go on while the last changed 20 pixels or more, counted over all rows: specks
// spread over more than one band of rows, each removed by the first pass.
TEST(SimplifyInk, AnotherPassAfterTwentyChanges) {
    const int H = 300;
    for (const auto& [specks, passes] : {std::pair{19, 1}, {20, 2}}) {
        EngineFixture f;
        f.engine.params.selectStyle(21);
        f.engine.params.setSlider(3, 40);
        LoggingHost host;
        EffectContext ctx{f.engine.params, f.engine.frame,        f.engine.art,  f.engine.tables,
                          f.engine.random, f.engine.paperTexture, f.engine.mean, host};
        Raster r(20, H);
        for (int i = 0; i < specks; ++i) r.setPixel(5 + i % 2 * 10, 10 + i * 14, kBlack);
        SimplifyInk(ctx, r);
        EXPECT_EQ(r, Raster(20, H)) << specks;
        EXPECT_EQ(host.queries, 1 + passes * H) << specks;
    }
}

// Style 21's two steps on a picture wide enough for a band of 256 rows to run on two threads: the
// drawing and the host's calls are those of one thread, also when a cancel stops either step
// part way.
TEST(InkThreshold, ThenSimplifyInkOnTwoThreadsAsOnOne) {
    const int H = 300;
    const Raster photo = test::GradientRaster(1000, H);
    const auto run = [&](unsigned threads, int64_t cancelAt) {
        EngineFixture f;
        f.engine.params.selectStyle(21);
        LoggingHost host;
        host.busyFlag = true;
        host.cancelAt = cancelAt;
        EffectContext ctx{f.engine.params, f.engine.frame,        f.engine.art,  f.engine.tables,
                          f.engine.random, f.engine.paperTexture, f.engine.mean, host};
        SetRowThreadLimit(threads);
        Raster r = photo;
        InkThreshold(ctx, r, 100);
        SimplifyInk(ctx, r);
        SetRowThreadLimit(0);
        return std::pair{std::move(r), host.log};
    };
    const auto whole = run(1, 0);
    const int64_t queries = std::count(whole.second.begin(), whole.second.end(), 'Q');
    ASSERT_GT(queries, 2 * H + 1);  // the threshold's rows and more than one pass
    EXPECT_EQ(run(0, 0), whole);
    for (const int64_t cancelAt : {int64_t{200}, int64_t{H + 1 + 200}, queries - 50, queries - 1}) {
        const auto one = run(1, cancelAt);
        EXPECT_NE(one.first, whole.first) << cancelAt;
        EXPECT_EQ(run(0, cancelAt), one) << cancelAt;
    }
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
