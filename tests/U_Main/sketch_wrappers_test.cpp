// The pencil, pen-and-ink and halftone styles run through the conversion pipeline.

#include "U_Main/pipeline/sketch_wrappers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/files/picture_files.h"
#include "U_graphics/raster_fixtures.h"
#include "synthetic_artwork.h"

namespace ink {
namespace {

// Style numbers passed to selectStyle; the parameterised suite runs each one in both preview and
// full mode, giving twenty cases.
constexpr int kSketchStyles[] = {0, 1, 2, 3, 16, 18, 21, 23, 24, 26};

// A host whose parameters window can be shown, with the preview picture it then owns.
class PipelineHost : public QuietConversionHost {
  public:
    // The preview flag is reported only through the parameters window's visibility, so setting it
    // is what puts a run into preview mode.
    bool parametersWindowVisible() const override { return preview; }
    // A fixed 200 x 200 raster held by the host, returned by address so the conversion draws into
    // the host's own picture.
    Raster* previewPicture() override { return &previewRaster; }
    // Read by the colour-ink test, which expects the parameters window to be asked back only while
    // this is false.
    bool batchWindowVisible() const override { return batchVisible; }
    bool preview = false;
    bool batchVisible = false;
    Raster previewRaster{200, 200};
};

struct Pipeline {
    // With withArtwork false, engine.art is left as constructed; the missing-artwork test relies
    // on that.
    explicit Pipeline(const Raster& photo, bool withArtwork = true) {
        if (withArtwork) test::FillPencilAndInkArtwork(engine.art);
        engine.selectTexture(0);
        state.setSourcePicture(photo);
    }
    // Runs `style` with its default sliders from a given seed; returns the drawing.
    const Raster& run(int style, uint32_t seed) {
        engine.params.selectStyle(style);
        engine.random.setSeed(seed);
        // Each run starts from the source again, so one Pipeline can run several styles or the
        // same style twice and compare the results.
        state.drawing = state.source;
        host.effect = 0;  // the idle moment between conversions clears it (style 23 leaves it)
        Conversion c(engine, state, host);
        // The whole conversion is expected to finish within this single timer call and leave the
        // host no longer busy.
        EXPECT_TRUE(c.Timer1Timer());
        EXPECT_FALSE(host.busyFlag);
        // The reference aliases state.drawing, so the next run overwrites it; callers that compare
        // two runs copy the first result.
        return state.drawing;
    }
    EngineState engine;
    MainState state;
    PipelineHost host;
};

const Raster& Chelsea() {
    // Decoded once and shared by every test in this file; INK_TEST_DATA_DIR comes from the build.
    static const Raster photo =
        DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/chelsea.png"));
    return photo;
}

TEST(SketchStyles, EveryStyleHasItsWrapper) {
    for (int style : kSketchStyles) EXPECT_TRUE(StyleAvailable(style)) << style;
}

class SketchStyleRun : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(SketchStyleRun, DrawsARepeatableDrawingOfTheSourceSize) {
    const auto [style, preview] = GetParam();
    Pipeline p(Chelsea());
    p.host.preview = preview;
    const Raster first = p.run(style, 4242);
    ASSERT_EQ(first.width(), Chelsea().width());
    ASSERT_EQ(first.height(), Chelsea().height());
    EXPECT_NE(first, Chelsea());
    // A default-sized raster of the same size is used as the blank picture that a drawing must
    // differ from.
    EXPECT_NE(first, Raster(first.width(), first.height())) << "blank drawing";
    EXPECT_EQ(p.run(style, 4242), first) << "same seed, different drawing";
}

INSTANTIATE_TEST_SUITE_P(AllSketchStyles, SketchStyleRun,
                         ::testing::Combine(::testing::ValuesIn(kSketchStyles), ::testing::Bool()),
                         [](const auto& info) {
                             // Names cases such as Style16Preview or Style0Full.
                             return "Style" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Preview" : "Full");
                         });

TEST(SketchStyles, StylesThatReseedIgnoreTheSeed) {
    Pipeline p(Chelsea());
    // For these styles a drawing from seed 1 must equal one from seed 987654321.
    for (int style : {0, 3, 18, 21, 23, 26}) {
        const Raster first = p.run(style, 1);
        EXPECT_EQ(p.run(style, 987654321), first) << "style " << style;
    }
}

TEST(SketchStyles, TinyAndThinPicturesKeepTheirSize) {
    const Raster pictures[] = {Raster(1, 1, {10, 90, 200}), test::NoiseRaster(3, 3),
                               test::NoiseRaster(5, 300), test::NoiseRaster(300, 5)};
    // One Pipeline per picture, reused across all styles because run resets the drawing each time.
    for (const Raster& picture : pictures) {
        Pipeline p(picture);
        for (int style : kSketchStyles) {
            const Raster& drawing = p.run(style, 7);
            EXPECT_EQ(drawing.width(), picture.width()) << "style " << style;
            EXPECT_EQ(drawing.height(), picture.height()) << "style " << style;
        }
    }
}

TEST(SketchStyles, MissingArtworkDrawsWithoutTexture) {
    Pipeline p(Chelsea(), /*withArtwork=*/false);
    for (int style : kSketchStyles) {
        const Raster& drawing = p.run(style, 3);
        EXPECT_EQ(drawing.width(), Chelsea().width()) << "style " << style;
    }
}

TEST(SketchStyles, ColourInkAsksToReopenTheParametersOnlyOutsideABatch) {
    Pipeline p(Chelsea());
    // Cleared before each run so a true left over from an earlier run cannot make the check pass.
    p.state.ReopenParameters = false;
    p.run(18, 1);
    EXPECT_TRUE(p.state.ReopenParameters);
    p.host.batchVisible = true;
    p.state.ReopenParameters = false;
    p.run(18, 1);
    EXPECT_FALSE(p.state.ReopenParameters);
}

}  // namespace
}  // namespace ink
