// Rules of the photo, mosaic, polygon and random-brushstroke styles, on small hand-made pictures.

#include <gtest/gtest.h>

#include "U_graphics/arithmetic.h"
#include "U_graphics/mosaic.h"
#include "U_graphics/photo_styles.h"
#include "U_graphics/polygons.h"
#include "U_graphics/random_strokes.h"
#include "engine_fixture.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::GradientRaster;
using test::Grey;
using test::NoiseRaster;

// Selects one style and sets busyFlag. Tests then check that a finished effect clears the flag,
// and that an early return or a cancel leaves it set.
struct StyleFixture : EngineFixture {
    explicit StyleFixture(int style) {
        engine.params.selectStyle(style);
        host.busyFlag = true;
    }
    // Sliders are numbered from 1, so the list's first value goes to slider 1, the second to
    // slider 2, and so on.
    void sliders(std::initializer_list<int> values) {
        int n = 1;
        for (int v : values) engine.params.setSlider(n++, v);
    }
};

// --- style 12 ---

TEST(VivifyPhoto, ContrastBoostStartsAtSliderFiveEqualTwo) {
    // Only slider 5 varies. The values 0 and 1 must give identical output, and 2 must differ.
    auto run = [](int s5) {
        StyleFixture f(12);
        f.sliders({40, 135, 50, 140, s5});
        Raster source = NoiseRaster(24, 18), dest;
        VivifyPhoto(f.ctx, source, dest);
        return dest;
    };
    EXPECT_EQ(run(0), run(1));
    EXPECT_NE(run(0), run(2));
}

TEST(VivifyPhoto, LastColumnAndRowCarryOnlyTheShift) {
    StyleFixture f(12);
    f.sliders({0, 255, 50, 160, 0});  // every other pixel is an edge
    const Raster original = NoiseRaster(9, 7);
    Raster source = original, dest;
    VivifyPhoto(f.ctx, source, dest);
    // The last column and row must show only this: each channel of the original raised by 33 and
    // clamped to 255.
    auto shifted = [&](int x, int y) {
        const Bgr c = original.pixel(x, y);
        return Bgr{Clamp255(c.b + 33), Clamp255(c.g + 33), Clamp255(c.r + 33)};
    };
    // Column 8 and row 6 are the last of the 9 x 7 picture.
    for (int y = 0; y < 7; ++y) EXPECT_EQ(dest.pixel(8, y), shifted(8, y)) << y;
    for (int x = 0; x < 9; ++x) EXPECT_EQ(dest.pixel(x, 6), shifted(x, 6)) << x;
    EXPECT_FALSE(f.host.busyFlag);
}

// --- style 19 ---

struct AgeRun : StyleFixture {
    AgeRun() : StyleFixture(19) { host.previewMode = true; }  // no vignette
    Raster run(const Raster& picture) {
        Raster source = picture, dest;
        AgePhoto(ctx, source, dest);
        return dest;
    }
};

TEST(AgePhoto, WithoutDefectsThePaperHasNoInfluence) {
    // The two runs differ only in oldPaper, so equal outputs show the paper had no influence.
    AgeRun a, b;
    a.sliders({255, 127, 0, 220, 140});
    b.sliders({255, 127, 0, 220, 140});
    a.engine.art.oldPaper = NoiseRaster(7, 5, 1);
    b.engine.art.oldPaper = NoiseRaster(7, 5, 2);
    EXPECT_EQ(a.run(GradientRaster(20, 12)), b.run(GradientRaster(20, 12)));
}

TEST(AgePhoto, PaperRepeatsOnePixelShortOfItsSize) {
    AgeRun f;
    f.sliders({255, 0, 10, 0, 127});
    // A 5 x 4 paper must repeat every 4 columns and every 3 rows.
    f.engine.art.oldPaper = NoiseRaster(5, 4);
    const Raster d = f.run(Raster(13, 10, Grey(60)));  // a flat picture stays flat when blurred
    // The loops stop where x + 4 or y + 3 would leave the 13 x 10 result.
    for (int y = 0; y + 3 < 10; ++y)
        for (int x = 0; x + 4 < 13; ++x) {
            EXPECT_EQ(d.pixel(x, y), d.pixel(x + 4, y)) << x << "," << y;
            EXPECT_EQ(d.pixel(x, y), d.pixel(x, y + 3)) << x << "," << y;
        }
    EXPECT_NE(d.pixel(0, 0), d.pixel(1, 0));  // the paper does show
}

TEST(AgePhoto, WithoutStrengthAndFullColouringTheResultIsTheShiftedBlur) {
    AgeRun f;
    f.sliders({0, 0, 0, 255, 150});
    const Raster d = f.run(Raster(6, 5, Bgr{10, 100, 200}));
    // A flat colour blurs to itself and then gains 23 per channel: 10 gives 33, 100 gives 123, 200
    // gives 223.
    EXPECT_EQ(d.pixel(3, 2), (Bgr{33, 123, 223}));
}

TEST(AddVignette, DarkensTowardTheCornersAndLeavesSinglePixels) {
    Raster one(1, 1, Grey(200));
    // A single pixel must come back unchanged.
    AddVignette(one);
    EXPECT_EQ(one.pixel(0, 0), Grey(200));
    Raster white(40, 30, kWhite);
    AddVignette(white);
    EXPECT_EQ(white.pixel(20, 15), Grey(254));  // 255 * 255 >> 8
    EXPECT_LT(white.pixel(0, 0).r, 128);
    EXPECT_LT(white.pixel(0, 0).r, white.pixel(5, 5).r);
}

// --- style 13 ---

TEST(MergeWithDrawing, SlidersSelectSourceDrawingOrProduct) {
    struct Case {
        int s1, s2, s3;
        const char* expect;  // "source", "drawing" or "product"
    } cases[] = {{0, 0, 50, "source"}, {255, 0, 77, "drawing"}, {0, 255, 50, "product"}};
    // Different seeds make source, drawing and product distinguishable from one another.
    const Raster source = NoiseRaster(8, 6, 3), drawing = NoiseRaster(8, 6, 4);
    for (const Case& c : cases) {
        StyleFixture f(13);
        f.sliders({c.s1, c.s2, c.s3});
        Raster d = drawing;
        MergeWithDrawing(f.ctx, source, d);
        Raster product(8, 6);
        // The product per byte is drawing times source divided by 255, capped at 255. Eight BGR
        // pixels give 24 bytes per row.
        for (int y = 0; y < 6; ++y)
            for (int i = 0; i < 24; ++i)
                product.scanLine(y)[i] = static_cast<uint8_t>(
                    std::min(255, drawing.scanLine(y)[i] * source.scanLine(y)[i] / 255));
        const std::string e = c.expect;
        EXPECT_EQ(d, e == "source" ? source : e == "drawing" ? drawing : product) << e;
        EXPECT_FALSE(f.host.busyFlag);
    }
}

TEST(MergeWithDrawing, DifferentSizesLeaveTheDrawingAndAnOutOfRangeSliderIsClamped) {
    StyleFixture f(13);
    Raster d = NoiseRaster(5, 4);
    const Raster before = d;
    // A 5 x 5 source against a 5 x 4 drawing: the sizes differ, so nothing changes.
    MergeWithDrawing(f.ctx, NoiseRaster(5, 5), d);
    EXPECT_EQ(d, before);
    EXPECT_TRUE(f.host.busyFlag);  // returned at once

    // Slider 3 above 100 (from a file) darkens no further than 100 would.
    auto merged = [&](int s3) {
        StyleFixture g(13);
        g.sliders({0, 255, 0});
        // Index 2 of style 13's stored sliders is slider 3. The style is selected again after the
        // write, before the run.
        g.engine.params.CurrentParams[13][2] = s3;
        g.engine.params.selectStyle(13);
        Raster out = NoiseRaster(5, 4, 9);
        MergeWithDrawing(g.ctx, NoiseRaster(5, 4, 8), out);
        return out;
    };
    EXPECT_EQ(merged(255), merged(100));
}

// --- styles 10 and 11 ---

TEST(PaintSquares, MinimumAboveMaximumIsMovedDown) {
    StyleFixture f(10);
    f.sliders({65, 100, 55, 255, 0});
    Raster dest;
    PaintSquares(f.ctx, GradientRaster(30, 20), dest);
    // Slider 4 at 255 was above slider 5 at 0, so it is lowered to 0.
    EXPECT_EQ(f.engine.params.slider(4), 0);
}

TEST(PaintSquares, NoShapesMeansTwoTriesPerSizeAndTheirDrawsOnly) {
    // Slider 2 at 0: one try plus one per size (tripled plus one in the preview), two draws each.
    for (bool busy : {true, false}) {
        StyleFixture f(10);
        f.host.busyFlag = busy;
        f.sliders({65, 0, 50, 0, 0});  // sizes 3 and 2
        // The expected generator makes 2 sizes x tries x 2 draws of Random(2): 8 in a full run, 16
        // in a preview. Equal seeds afterwards mean the effect drew exactly that many.
        f.engine.random.setSeed(11);
        Raster dest;
        PaintCircles(f.ctx, GradientRaster(40, 30), dest);
        Lcg expected(11);
        const int tries = busy ? 2 : 4;
        for (int i = 0; i < 2 * tries * 2; ++i) expected.Random(2);
        EXPECT_EQ(f.engine.random.seed(), expected.seed()) << (busy ? "full" : "preview");
    }
}

TEST(PaintSquares, FirstShapeOnTheBlankCanvasTakesTheWindowsMeanColour) {
    StyleFixture f(10);
    f.sliders({65, 0, 50, 0, 0});
    Raster dest;
    // On a flat source every window's mean is the source colour, so each pixel is either white
    // canvas or that colour.
    PaintSquares(f.ctx, Raster(20, 20, Bgr{30, 60, 90}), dest);
    int painted = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const Bgr p = dest.pixel(x, y);
            EXPECT_TRUE(p == kWhite || p == (Bgr{30, 60, 90})) << x << "," << y;
            painted += p == kWhite ? 0 : 1;
        }
    EXPECT_GT(painted, 0);
}

// --- styles 22 and 25 ---

// A host that records what the effect does with the cancel request.
struct CancelLog : QuietHost {
    // The base host's state is still updated, while raises and clears are counted separately.
    void setCancelRequested(bool on) override {
        QuietHost::setCancelRequested(on);
        (on ? raised : cleared)++;
    }
    void showParametersWindow() override { ++shown; }
    int raised = 0, cleared = 0, shown = 0;
};

struct EmergenceRun {
    explicit EmergenceRun(int style) {
        engine.params.selectStyle(style);
        engine.params.setSlider(1, 0);  // every position qualifies from count 256 on
        engine.params.setSlider(2, 0);
        host.busyFlag = true;
    }
    EngineParts engine;
    CancelLog host;
    EffectContext ctx{engine.params, engine.frame,        engine.art,  engine.tables,
                      engine.random, engine.paperTexture, engine.mean, host};
};

TEST(Emergence, ItsOwnStopIsClearedButTheUsersCancelStays) {
    // A black picture on the black canvas: no tested shape can improve it.
    struct Case {
        int style;
        void (*paint)(EffectContext&, Raster&, Raster&);
        bool userCancel;
    } cases[] = {{22, &PaintRandomPolygons, false},
                 {25, &PaintShadedTriangles, false},
                 {22, &PaintRandomPolygons, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + (c.userCancel ? " cancelled" : ""));
        EmergenceRun r(c.style);
        r.host.cancel = c.userCancel;
        // Source and canvas start identical and black.
        Raster source(40, 30, kBlack), dest = source;
        c.paint(r.ctx, source, dest);
        // A stop set by the user beforehand survives. Otherwise the effect raises its own stop
        // once, clears it once and shows the parameters window once.
        EXPECT_EQ(r.host.cancel, c.userCancel);
        EXPECT_EQ(r.host.raised, c.userCancel ? 0 : 1);
        EXPECT_EQ(r.host.cleared, c.userCancel ? 0 : 1);
        EXPECT_EQ(r.host.shown, c.userCancel ? 0 : 1);
        // Style 25's triangles are expected to report effect 22 as well.
        EXPECT_EQ(r.host.effect, 22);
    }
}

TEST(Emergence, MaximumBelowMinimumIsRaisedAndResultsRepeat) {
    auto run = [](uint32_t seed) {
        EmergenceRun r(22);
        // Slider 5 at 10 lies below slider 4 at 40, so it must come back raised to 40.
        r.engine.params.setSlider(4, 40);
        r.engine.params.setSlider(5, 10);
        r.engine.random.setSeed(seed);
        Raster source = GradientRaster(50, 40), dest = source;
        PaintRandomPolygons(r.ctx, source, dest);
        EXPECT_EQ(r.engine.params.slider(5), 40);
        return dest;
    };
    const Raster a = run(1);
    EXPECT_EQ(a, run(99));  // re-seeded with 1969
    EXPECT_NE(a, Raster(50, 40, kBlack));
}

TEST(ShadeTriangle, FlatTrianglesDrawNothingAndTheBottomRowAndRightEndAreLeftOut) {
    // Vertices are x, y, then red, green and blue. The colour (200, 100, 50) appears as Bgr{50,
    // 100, 200}.
    const ShadedVertex a{0, 0, 200, 100, 50}, b{10, 0, 200, 100, 50}, c{0, 10, 200, 100, 50};
    Raster flat(12, 12);
    // All three corners lie on row 0, so nothing is filled, yet the call still returns true.
    EXPECT_TRUE(ShadeTriangle(flat, {a, b, ShadedVertex{5, 0, 0, 0, 0}}));
    EXPECT_EQ(flat, Raster(12, 12));

    Raster r(12, 12);
    EXPECT_TRUE(ShadeTriangle(r, {a, b, c}));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Corners (0,0), (10,0) and (0,10): row y fills x 0 .. 9 - y, so row 10 and each row's
            // right end stay white.
            const bool inside = y < 10 && x < 10 - y;
            EXPECT_EQ(r.pixel(x, y), inside ? (Bgr{50, 100, 200}) : kWhite) << x << "," << y;
        }
}

TEST(ShadeTriangle, ColoursRunBetweenTheCorners) {
    Raster r(20, 20);
    // Red grows toward the corner at (19, 0), and blue grows toward the one at (0, 19).
    ShadeTriangle(r, {ShadedVertex{0, 0, 0, 0, 0}, ShadedVertex{19, 0, 190, 0, 0},
                      ShadedVertex{0, 19, 0, 0, 190}});
    EXPECT_EQ(r.pixel(0, 0), (Bgr{0, 0, 0}));
    EXPECT_GT(r.pixel(15, 0).r, r.pixel(5, 0).r);
    EXPECT_GT(r.pixel(0, 15).b, r.pixel(0, 5).b);
}

// --- style 15 ---

TEST(PaintRandomStrokes, EndsWhenNoPositionCanQualify) {
    // Red 255 everywhere on the off-white canvas (red 255): with precision below 246 no pixel
    // differs enough to take a stroke.
    StyleFixture f(15);
    f.engine.random.pinned = true;
    Raster source(30, 20, Bgr{0, 0, 255}), dest(30, 20);
    PaintRandomStrokes(f.ctx, source, dest, 10, 30, 50, 0, 100);
    // Returning at all shows the loop ended. The canvas keeps the source width, and busyFlag is
    // cleared.
    EXPECT_EQ(dest.width(), 30);
    EXPECT_FALSE(f.host.busyFlag);
}

TEST(PaintRandomStrokes, PreviewOfTheFrameBorderChangesNothing) {
    StyleFixture f(15);
    f.host.previewMode = true;
    f.host.framing = true;
    // A preview with framing on must leave both the 4 x 4 black canvas and the source untouched.
    Raster source = GradientRaster(10, 10), dest(4, 4, kBlack);
    PaintRandomStrokes(f.ctx, source, dest, 10, 30, 50, 30, 190);
    EXPECT_EQ(dest, Raster(4, 4, kBlack));
    EXPECT_EQ(source, GradientRaster(10, 10));
}

TEST(PaintRandomStrokes, CancelLeavesTheCanvasAsPaintedAndBusySet) {
    StyleFixture f(15);
    f.host.cancel = true;
    Raster source = GradientRaster(30, 20), dest;
    PaintRandomStrokes(f.ctx, source, dest, 10, 30, 50, 30, 190);
    // With cancel set from the start, only the initial fill Bgr{245, 255, 255} is left, and
    // busyFlag stays set.
    EXPECT_EQ(dest, Raster(30, 20, Bgr{245, 255, 255}));
    EXPECT_TRUE(f.host.busyFlag);
}

TEST(PaintRandomStrokes, OtherCallersStartOnTheFrameFillColour) {
    StyleFixture f(14);
    // Style 14 starts from FrameFillColor: RgbColour(10, 20, 30) is red 10, green 20, blue 30,
    // which reads as Bgr{30, 20, 10}.
    f.engine.frame.FrameFillColor = RgbColour(10, 20, 30);
    f.host.cancel = true;
    Raster source = GradientRaster(8, 8), dest;
    PaintRandomStrokes(f.ctx, source, dest, 10, 30, 50, 0, 190);
    EXPECT_EQ(dest, Raster(8, 8, Bgr{30, 20, 10}));
}

}  // namespace
}  // namespace ink
