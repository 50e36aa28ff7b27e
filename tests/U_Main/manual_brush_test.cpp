// The retouch brush's render: every style painted into a stamp's area of a drawing.

#include "U_Main/pipeline/manual_brush.h"

#include <gtest/gtest.h>

#include "U_Main/files/picture_files.h"
#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/conversion.h"
#include "U_graphics/raster_fixtures.h"

namespace ink {
namespace {

EngineState& LoadedEngine() {
    static EngineState* engine = [] {
        auto* e = new EngineState;
        LoadEngineResources(*e);
        return e;
    }();
    return *engine;
}

struct Retouch {
    explicit Retouch(int style, Raster source, Raster drawing) {
        EngineState& engine = LoadedEngine();
        engine.params = ParameterStore();
        engine.random.setSeed(11);
        engine.random.pinned = true;
        engine.params.selectStyle(style);
        state.setSourcePicture(std::move(source));
        state.drawing = std::move(drawing);
        state.DrawingWidth = state.drawing.width();
        state.DrawingHeight = state.drawing.height();
        host.retouch = true;
        host.busyFlag = true;
        mask.reset(state.drawing.width(), state.drawing.height());
    }
    // One click at (x, y): a stamp, then the release's render.
    std::optional<Rect> Click(int x, int y, int size = 21, int strength = 100) {
        const Raster clean = state.drawing;
        StampOnDrawing(MakeBrushShape(), strength, size, state.drawing, mask, x, y);
        EffectContext ctx = LoadedEngine().context(host);
        return RenderRetouchedArea(ctx, state, clean, mask, ox, oy);
    }

    QuietConversionHost host;
    MainState state;
    RetouchMask mask;
    int ox = 0, oy = 0;
};

// Pixels outside the box, compared.
bool SameOutside(const Raster& a, const Raster& b, const Rect& box) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
            if (!inside && !(a.pixel(x, y) == b.pixel(x, y))) return false;
        }
    return true;
}

class EveryStyleBrush : public ::testing::TestWithParam<int> {};

TEST_P(EveryStyleBrush, PaintsTheStyleOnlyAroundASingleClick) {
    const int style = GetParam();
    const Raster photo = DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/chelsea.png"));
    Raster source(120, 90);
    source.copyRect({0, 0, 120, 90}, photo, {100, 60, 220, 150});
    const Raster drawing(120, 90, Bgr{30, 200, 90});
    Retouch r(style, source, drawing);
    const std::optional<Rect> box = r.Click(60, 45);
    ASSERT_TRUE(box);
    // Within the stamp (22 pixels from (49, 34)) widened by 10 pixels.
    EXPECT_GE(box->left, 39);
    EXPECT_GE(box->top, 24);
    EXPECT_LE(box->right, 81);
    EXPECT_LE(box->bottom, 66);
    EXPECT_TRUE(SameOutside(r.state.drawing, drawing, *box)) << "style " << style;
    EXPECT_NE(r.state.drawing.pixel(60, 45), drawing.pixel(60, 45)) << "style " << style;
    EXPECT_EQ(r.state.drawing.pixel(41, 26), drawing.pixel(41, 26));  // the shape's white corner
    EXPECT_EQ(r.mask.at(60, 45), 255);  // the mask is reset for the next stroke
}

INSTANTIATE_TEST_SUITE_P(All27, EveryStyleBrush, ::testing::Range(0, kStyleCount));

TEST(ManualBrush, OnAFramedDrawingTheAreaComesFromTheSourceShiftedByTheMargin) {
    const Raster source = test::GradientRaster(80, 60);
    Raster framed(120, 100, kBlack);
    framed.draw(source, 20, 20);
    Retouch r(14, source, framed);  // no effect: the area is the source itself
    r.ox = 20;
    r.oy = 20;
    r.Click(50, 45);
    // Where the brush's full weight fell, the drawing shows the source 20 pixels up and left.
    for (const auto& [x, y] : {std::pair{50, 45}, {48, 47}, {53, 42}})
        EXPECT_EQ(r.state.drawing.pixel(x, y), source.pixel(x - 20, y - 20)) << x << "," << y;

    Retouch unshifted(14, source, framed);
    unshifted.Click(50, 45);
    EXPECT_EQ(unshifted.state.drawing.pixel(50, 45), source.pixel(50, 45));
}

TEST(ManualBrush, NothingPaintedRemovesTheTintAndChangesNothing) {
    const Raster drawing = test::NoiseRaster(40, 30);
    Retouch r(1, test::GradientRaster(40, 30), drawing);
    r.state.drawing.fill(kBlack);  // a tint that the release takes away
    EffectContext ctx = LoadedEngine().context(r.host);
    EXPECT_FALSE(RenderRetouchedArea(ctx, r.state, drawing, r.mask, 0, 0));
    EXPECT_EQ(r.state.drawing, drawing);
}

TEST(ManualBrush, AWeakBrushChangesTheDrawingOnlySlightly) {
    const Raster drawing(60, 60, Bgr{200, 200, 200});
    Retouch r(14, Raster(60, 60, kBlack), drawing);
    r.Click(30, 30, 21, 5);
    // Weight at least 242 of 255 for the drawing: a black source moves it by at most 5 %.
    const Bgr centre = r.state.drawing.pixel(30, 30);
    EXPECT_GE(centre.r, 200 * 242 / 255);
    EXPECT_LT(centre.r, 200);
}

}  // namespace
}  // namespace ink
