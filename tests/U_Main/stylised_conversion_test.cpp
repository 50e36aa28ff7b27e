// The photo, mosaic, polygon and random-brushstroke styles run through the whole conversion.

#include <gtest/gtest.h>

#include <string>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/files/startup_pictures.h"

namespace ink {
namespace {

// A conversion host whose parameters window can be shown, for the preview's paths.
class StyleHost : public QuietConversionHost {
  public:
    // The preview path is chosen only through this visibility answer.
    bool parametersWindowVisible() const override { return preview; }
    bool preview = false;
};

// The shipped brushes and old paper, loaded once.
const Artwork& ShippedArtwork() {
    // Runs once: resources load into a throwaway EngineState and only its artwork is kept.
    static const Artwork art = [] {
        EngineState e;
        LoadEngineResources(e);
        return e.art;
    }();
    return art;
}

struct StyleRun {
    StyleRun(int style, const Raster& picture, bool preview, uint32_t seed = 7) {
        // Each run gets its own copy of the artwork.
        engine.art = ShippedArtwork();
        engine.random.setSeed(seed);
        // Both runs in the repeatability test use seed 7 with pinned set, so their drawings can be
        // compared.
        engine.random.pinned = true;
        state.setSourcePicture(picture);
        engine.params.selectStyle(style);
        host.preview = preview;
    }
    // Each StyleRun is converted once here; run does not reset the drawing first.
    const Raster& run() {
        Conversion c(engine, state, host);
        EXPECT_TRUE(c.Timer1Timer());
        return state.drawing;
    }
    EngineState engine;
    MainState state;
    StyleHost host;
};

const Raster& Chelsea() {
    static const Raster photo =
        DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/chelsea.png"));
    return photo;
}

// A 200 x 200 cut, as the preview renders.
Raster PreviewCut(const Raster& photo) {
    Raster cut(200, 200);
    // Copies the region from (100, 50) to (300, 250), which needs a photo at least 300 x 250.
    cut.copyRect({0, 0, 200, 200}, photo, {100, 50, 300, 250});
    return cut;
}

Raster Gradient(int w, int h) {
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(x, y,
                       {static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 5),
                        static_cast<uint8_t>((x * y) % 256)});
    return r;
}

class StylisedStyle : public ::testing::TestWithParam<int> {};

TEST_P(StylisedStyle, FullConversionAndPreviewAreRepeatableAndChangeThePicture) {
    const int style = GetParam();
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "full conversion");
        const Raster picture = preview ? PreviewCut(Chelsea()) : Chelsea();
        // Two independent runs with the same seed; their drawings must be identical.
        StyleRun first(style, picture, preview), second(style, picture, preview);
        const Raster a = first.run();
        const Raster b = second.run();
        EXPECT_EQ(a.width(), picture.width());
        EXPECT_EQ(a.height(), picture.height());
        EXPECT_TRUE(a == b) << "same seed, different drawing";
        EXPECT_FALSE(a == picture) << "the drawing is the source";
        EXPECT_FALSE(first.host.busyFlag);
        EXPECT_FALSE(first.host.cancel);
    }
}

TEST_P(StylisedStyle, TinyAndThinPicturesConvert) {
    const int style = GetParam();
    // Includes single-pixel and five-pixel-thin pictures in both orientations.
    const int sizes[][2] = {{1, 1}, {2, 2}, {3, 3}, {5, 300}, {300, 5}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s[0]) + " x " + std::to_string(s[1]));
        for (bool preview : {false, true}) {
            StyleRun run(style, Gradient(s[0], s[1]), preview);
            const Raster& d = run.run();
            EXPECT_EQ(d.width(), s[0]);
            EXPECT_EQ(d.height(), s[1]);
        }
    }
}

TEST(StylisedConversion, EmergencesOwnStopStillGetsTheFrame) {
    // A black picture: every tested shape is rejected and the effect stops itself.
    for (int style : {22, 25}) {
        // A 40 x 30 black picture with sliders 1 and 2 at zero; the frame must still widen it
        // beyond 40.
        StyleRun run(style, Raster(40, 30, kBlack), false);
        run.engine.params.setSlider(1, 0);
        run.engine.params.setSlider(2, 0);
        run.engine.params.finishing.addFrame = true;
        const Raster& d = run.run();
        EXPECT_GT(d.width(), 40) << style;
        EXPECT_FALSE(run.host.cancel) << style;
    }
}

// Each style below runs both tests, named e.g. style22.
INSTANTIATE_TEST_SUITE_P(Styles, StylisedStyle, ::testing::Values(10, 11, 12, 13, 15, 19, 22, 25),
                         [](const auto& info) { return "style" + std::to_string(info.param); });

}  // namespace
}  // namespace ink
