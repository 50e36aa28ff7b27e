#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "U_graphics/brush_painting.h"
#include "U_graphics/byte_sums.h"
#include "U_graphics/cartoon.h"
#include "U_graphics/region_painting.h"
#include "U_graphics/smoothing_painting.h"
#include "engine_fixture.h"
#include "painting_fixtures.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;
using test::NoiseRaster;

// A quiet host that raises the cancel request once messages have run `after` times.
struct CancellingHost : QuietHost {
    int after = 0;
    void processMessages() override {
        if (--after <= 0) cancel = true;
    }
};

struct PaintFixture {
    EngineParts engine;
    CancellingHost host;
    EffectContext ctx{engine.params, engine.frame,        engine.art,  engine.tables,
                      engine.random, engine.paperTexture, engine.mean, host};
    PaintFixture() { host.after = 1 << 30; }
    void sliders(int style, std::initializer_list<int> values) {
        engine.params.selectStyle(style);
        int n = 1;
        for (int v : values) engine.params.setSlider(n++, v);
    }
};

// --- median ---

// The rank search as stated, over the window read through the padding: source columns
// x - q div 2 .. and rows y - q div 2 .., above/left repeating the first bands, right/below white.
Raster SortedRankMedian(const Raster& src, int q) {
    const int W = src.width(), H = src.height();
    const auto sample = [&](int X, int Y) -> Bgr {
        // A band wider than the picture is white past the picture's own width.
        if (X < 0) X += q;
        if (Y < 0) Y += q;
        if (X >= W || Y >= H) return kWhite;
        return src.pixel(X, Y);
    };
    Raster out(W, H);
    std::vector<uint8_t> v[3];
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            for (auto& c : v) c.clear();
            for (int j = 0; j < q; ++j)
                for (int i = 0; i < q; ++i) {
                    const Bgr p = sample(x - q / 2 + i, y - q / 2 + j);
                    v[0].push_back(p.b);
                    v[1].push_back(p.g);
                    v[2].push_back(p.r);
                }
            uint8_t m[3];
            for (int c = 0; c < 3; ++c) {
                std::sort(v[c].begin(), v[c].end());
                m[c] = v[c][(q * q - 1) / 2 - 1];  // the rank-th smallest, counted from 1
            }
            out.setPixel(x, y, {m[0], m[1], m[2]});
        }
    return out;
}

// Widths whose rows take the plain loop (3), sixteen-byte steps (7) and, where the processor
// has them, 32-byte steps with an overlapping last step (23); both vector paths.
TEST(MedianSmooth, MatchesTheRankOfTheSortedPaddedWindowAndClampsQ) {
    struct Case {
        int q, effective;
    } cases[] = {{-3, 2}, {1, 2}, {2, 2}, {3, 3}, {6, 6}, {11, 11}, {40, 11}};
    for (bool avx2 : {true, false}) {
        SCOPED_TRACE(UseAvx2WhereAvailable(avx2) ? "AVX2" : "SSE2");
        for (int width : {3, 7, 23}) {
            const Raster src = NoiseRaster(width, 17);
            for (const Case& c : cases) {
                PaintFixture f;
                Raster dest(width, 17);
                MedianSmooth(f.ctx, src, dest, c.q, 1, 1);
                EXPECT_EQ(dest, SortedRankMedian(src, c.effective))
                    << "q = " << c.q << ", width " << width;
            }
        }
    }
    UseAvx2WhereAvailable(true);
}

TEST(MedianSmooth, CancelLeavesTheDestinationUnchanged) {
    PaintFixture f;
    f.host.after = 3;
    Raster dest(20, 20, Grey(9));
    MedianSmooth(f.ctx, NoiseRaster(20, 20), dest, 5, 1, 1);
    EXPECT_EQ(dest, Raster(20, 20, Grey(9)));
}

TEST(HistogramRank, FindsTheRankFromStartOrZero) {
    const std::vector<uint16_t> nine = {5, 1, 9, 3, 7, 2, 8, 4, 6};  // last 8: rank 4
    EXPECT_EQ(HistogramRank(nine, 8, 1), 4);
    EXPECT_EQ(HistogramRank(nine, 8, 0), 4);
    // Values below start are not counted: from 6 on, 6 7 8 9 reach four at 9.
    EXPECT_EQ(HistogramRank(nine, 8, 6), 9);
    // Nothing qualifies up to 255.
    EXPECT_EQ(HistogramRank(nine, 8, 7), 0);
    EXPECT_EQ(HistogramRank(nine, 8, 250), 0);
}

// --- block merging ---

TEST(MergeBlocks, JoinsCloseNeighboursAndRoundsAnExactHalfDown) {
    struct Case {
        Bgr a, b, c, e;
        Bgr expectA, expectB, expectC;
    } cases[] = {
        // B joins (d = 6 < t = 16), C and E are far: A and B become (10 + 13) / 2 = 11.5 -> 11.
        {Grey(10), Grey(13), Grey(200), Grey(90), Grey(11), Grey(11), Grey(200)},
        // Red differences count double: 2 * 8 = 16 is not below t = 16.
        {Grey(10), {10, 10, 18}, Grey(200), Grey(90), Grey(10), {10, 10, 18}, Grey(200)},
        // Three join: 34 / 3 is 11 rest 1, and 1 is not above 3 shr 1.
        {Grey(10), Grey(11), Grey(13), Grey(90), Grey(11), Grey(11), Grey(11)},
    };
    for (const Case& c : cases) {
        Raster r(4, 4, Grey(250));
        r.setPixel(0, 0, c.a);
        r.setPixel(1, 0, c.b);
        r.setPixel(0, 1, c.c);
        r.setPixel(1, 1, c.e);
        MergeBlocks(r, 0, 40, nullptr);
        EXPECT_EQ(r.pixel(0, 0), c.expectA);
        EXPECT_EQ(r.pixel(1, 0), c.expectB);
        EXPECT_EQ(r.pixel(0, 1), c.expectC);
    }
}

TEST(BilateralSmooth, CancelAfterThePreparationLeavesAWhiteDestination) {
    PaintFixture f;
    f.sliders(5, {35, 255, 30, 140});
    f.host.after = 1;
    Raster src = NoiseRaster(40, 40), dest;
    BilateralSmooth(f.ctx, src, dest, 1, 1, 80);
    EXPECT_EQ(dest, Raster(40, 40));
}

// --- local contrast ---

TEST(EnhanceLocalContrast, StrengthensADotAndSmoothsFlatAreas) {
    PaintFixture f;
    f.engine.mean = {40, 40, 40};
    Raster r(30, 30, Grey(100));
    r.setPixel(12, 12, Grey(200));
    EnhanceLocalContrast(f.ctx, r, 50);
    // The dot: d = 200 - 8000 / 80 = 100, beyond 20, pushed by 50.
    EXPECT_EQ(r.pixel(12, 12), Grey(250));
    // Its neighbour: mean (8000 + 200 - 100) / 80 = 101, d = -1, flat: unchanged by 0.
    EXPECT_EQ(r.pixel(13, 12), Grey(100));
    EXPECT_EQ(r.pixel(5, 5), Grey(100));
}

// --- patches ---

struct RegionCase {
    const char* variant;
    int style;
};

TEST(GrowColourRegions, NearWhiteSourceFindsNoSeedAndTakesSourcePlusTexture) {
    for (const RegionCase& v : {RegionCase{"Impasto", 9}, RegionCase{"Watercolor", 8}}) {
        PaintFixture f;
        test::FillTextureTables(f.engine.tables);
        f.sliders(v.style, {200, 10, 50, 127, 255});
        const Raster src(40, 30, Grey(252));
        Raster dest;
        GrowColourRegions(f.ctx, src, dest, v.variant);
        const PatchTexture tex = VariantTexture(f.engine.tables, v.variant, 510);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const int base = std::clamp(252 + tex.at(x, y), 0, 254);
                const Bgr p = dest.pixel(x, y);
                if (v.style == 9)
                    ASSERT_EQ(p, Grey(base)) << x << "," << y;
                else  // watercolour lightening only ever adds
                    ASSERT_GE(p.r, base) << x << "," << y;
            }
    }
}

TEST(GrowColourRegions, ImpastoBrightnessIsTheOnlyChangeOfStepFour) {
    // A flat source has no edges and no saturation change at slider 3 = 50, so slider 4 moves
    // every pixel by exactly its offset from 127: no random lightening for impasto.
    Raster results[2];
    const int offsets[2] = {127, 137};
    for (int i = 0; i < 2; ++i) {
        PaintFixture f;
        test::FillTextureTables(f.engine.tables);
        f.sliders(9, {200, 10, 50, offsets[i], 40});
        f.engine.random.setSeed(5);
        GrowColourRegions(f.ctx, Raster(50, 40, {60, 110, 160}), results[i], "Impasto");
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            const Bgr a = results[0].pixel(x, y), b = results[1].pixel(x, y);
            ASSERT_EQ(b, (Bgr{uint8_t(a.b + 10), uint8_t(a.g + 10), uint8_t(a.r + 10)}));
        }
}

TEST(GrowColourRegions, NoTextureStrengthGivesTheSameResultAsNoTables) {
    Raster withTables, without;
    for (Raster* out : {&withTables, &without}) {
        PaintFixture f;
        if (out == &withTables) test::FillTextureTables(f.engine.tables);
        f.sliders(8, {200, 30, 60, 160, 0});
        f.engine.random.setSeed(11);
        GrowColourRegions(f.ctx, test::GradientRaster(64, 48), *out, "Watercolor");
    }
    EXPECT_EQ(withTables, without);
}

TEST(GrowColourRegions, CancelKeepsThePatchesSoFarAndWhiteElsewhere) {
    PaintFixture f;
    f.sliders(9, {255, 40, 50, 127, 50});
    f.host.after = 2;  // messages run once per seed while hidden: the second seed stops
    Raster src(60, 60, {30, 90, 150});
    src.fillRect({30, 0, 60, 60}, {150, 90, 30});
    Raster dest;
    GrowColourRegions(f.ctx, src, dest, "Impasto");
    int white = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) white += dest.pixel(x, y) == kWhite;
    EXPECT_GT(white, 0);
    EXPECT_LT(white, 3600);
}

TEST(GrowColourRegions, TinyPicturesDoNotDivideByZero) {
    for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 300}, {300, 5}, {11, 12}}) {
        PaintFixture f;
        f.sliders(8, {0, 10, 60, 160, 70});
        Raster dest;
        GrowColourRegions(f.ctx, NoiseRaster(w, h), dest, "Watercolor");
        EXPECT_EQ(dest.width(), w);
        EXPECT_EQ(dest.height(), h);
    }
}

// --- cartoon ---

TEST(BoostTileContrast, LeavesPicturesBelowOneTileAlone) {
    for (auto [w, h] : {std::pair{9, 40}, {40, 9}, {5, 5}}) {
        PaintFixture f;
        Raster r = NoiseRaster(w, h);
        const Raster before = r;
        BoostTileContrast(f.ctx, r, 50);
        EXPECT_EQ(r, before) << w << "x" << h;
    }
    // 14 x 14: one tile in the first pass and none in the second; pixels past it stay.
    PaintFixture f;
    Raster r = NoiseRaster(14, 14);
    const Raster before = r;
    BoostTileContrast(f.ctx, r, 50);
    EXPECT_NE(r, before);
    for (int y = 0; y < 14; ++y)
        for (int x = 10; x < 14; ++x) EXPECT_EQ(r.pixel(x, y), before.pixel(x, y));
}

TEST(PaintCartoon, CancelDuringThePatchesLeavesUnpaintedPixelsWhite) {
    PaintFixture f;
    f.sliders(17, {225, 70, 55, 220, 127});
    f.host.after = 2;
    Raster dest;
    PaintCartoon(f.ctx, test::GradientRaster(60, 60), dest);
    int white = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) white += dest.pixel(x, y) == kWhite;
    EXPECT_GT(white, 0);
}

// --- brushes ---

TEST(QuarterTurn, TurnsClockwiseForPositiveAnglesOtherwiseCounterClockwise) {
    Raster src(3, 2);  // pixel (x, y) holds grey 10 * (x + 3y)
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) src.setPixel(x, y, Grey(uint8_t(10 * (x + 3 * y))));
    struct Case {
        int angle;
        bool clockwise;
    } cases[] = {{1, true}, {90, true}, {0, false}, {-90, false}};
    for (const Case& c : cases) {
        Raster dest(7, 7);
        QuarterTurn(c.angle, src, dest);
        ASSERT_EQ(dest.width(), 2);
        ASSERT_EQ(dest.height(), 3);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const int dx = c.clockwise ? 1 - y : y, dy = c.clockwise ? x : 2 - x;
                EXPECT_EQ(dest.pixel(dx, dy), src.pixel(x, y)) << c.angle;
            }
    }
}

TEST(StampBrushStrokes, ReturnsAtOnceOnASetCancelRequest) {
    PaintFixture f;
    f.engine.art.brushSheet = test::BrushSheet();
    f.sliders(20, {50, 25, 70, 85, 215});
    f.host.cancel = true;
    f.engine.random.setSeed(77);
    const Raster src = NoiseRaster(60, 60);
    Raster dest = src;
    StampBrushStrokes(f.ctx, src, dest, 30, 10, 120, 1);
    EXPECT_EQ(dest, src);
    EXPECT_EQ(f.engine.random.seed(), 77u);  // not even re-seeded
}

TEST(StampBrushStrokes, ABrushWithoutInkChangesNothing) {
    PaintFixture f;  // the empty brush sheet gives a blank brush
    f.sliders(20, {50, 255, 70, 85, 215});
    const Raster src = NoiseRaster(60, 60);
    Raster dest = src;
    StampBrushStrokes(f.ctx, src, dest, 20, 10, 161, 1);
    EXPECT_EQ(dest, src);
}

TEST(StampBrushStrokes, IsSeededByTheSlidersAndPaintsWithTheBrush) {
    Raster first, second;
    for (uint32_t seed : {1u, 99u}) {
        PaintFixture f;
        f.engine.art.brushSheet = test::BrushSheet();
        f.sliders(20, {50, 255, 70, 85, 215});
        f.engine.random.setSeed(seed);
        const Raster src = test::GradientRaster(90, 70);
        Raster dest = src;
        StampBrushStrokes(f.ctx, src, dest, 20, 10, 161, 1);
        EXPECT_NE(dest, src);
        (seed == 1 ? first : second) = dest;
    }
    EXPECT_EQ(first, second);
}

// The drawing panel follows the outline layer: the edge strokes every 20 rows, the brush stamps
// every 45 rows of their pass; nothing while the parameters window previews, and a retouch keeps
// the drawing it works on from the stamp pass on.
TEST(PaintStrokeWalk, DrawingPanelFollowsTheOutlineLayer) {
    struct ShowingHost : QuietHost {
        void showDrawingInProgress(const Raster&) override { ++shown; }
        int shown = 0;
    };
    struct Case {
        bool preview, retouch;
        int shown;  // 4 edge rows (20, 40, 60, 80) and 3 stamp rows (0, 45, 90) of 100
    };
    for (const Case c : {Case{false, false, 4 + 3}, Case{false, true, 4}, Case{true, false, 0}}) {
        EngineParts engine;
        ShowingHost host;
        host.previewMode = c.preview;
        host.retouch = c.retouch;
        EffectContext ctx{engine.params, engine.frame,        engine.art,  engine.tables,
                          engine.random, engine.paperTexture, engine.mean, host};
        engine.params.selectStyle(4);
        int n = 1;
        for (int v : {90, 110, 1, 127, 0}) engine.params.setSlider(n++, v);
        Raster dest;
        PaintStrokeWalk(ctx, test::GradientRaster(60, 100), dest);
        EXPECT_EQ(host.shown, c.shown) << c.preview << c.retouch;
    }
}

TEST(PaintStrokeWalk, CancelStopsTheWalkBeforeTheFinishingSteps) {
    PaintFixture f;
    test::FillTextureTables(f.engine.tables);
    f.sliders(4, {90, 5, 3, 255, 255});  // strong brightness and texture, no outline layer
    f.host.cancel = true;                // seen after the first walk step
    const Raster src = NoiseRaster(40, 40);
    Raster dest;
    PaintStrokeWalk(f.ctx, src, dest);
    int changed = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) changed += !(dest.pixel(x, y) == src.pixel(x, y));
    EXPECT_LE(changed, 2);  // one step paints at most two pixels
}

}  // namespace
}  // namespace ink
