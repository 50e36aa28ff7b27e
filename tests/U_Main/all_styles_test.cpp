// Every style of the build, the way a user meets it: full conversion and preview on a real photo
// with the shipped artwork, and full conversions of the pictures where arithmetic breaks first.

#include <gtest/gtest.h>

#include "U_Main/files/picture_files.h"
#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/conversion.h"

namespace ink {
namespace {

// The preview mode of a conversion: the parameters window is visible and has its picture.
struct PreviewHost : QuietConversionHost {
    PreviewHost() { previewMode = true; }
    Raster* previewPicture() override { return &preview; }
    Raster preview{200, 200};
};

// Loaded once: the artwork is large. Each conversion starts from fresh parameters.
EngineState& LoadedEngine() {
    static EngineState* engine = [] {
        auto* e = new EngineState;
        LoadEngineResources(*e);
        return e;
    }();
    return *engine;
}

Raster Convert(int style, const Raster& picture, ConversionHost& host, uint32_t seed) {
    EngineState& engine = LoadedEngine();
    engine.params = ParameterStore();
    engine.mean = MeanColour();
    engine.random.setSeed(seed);
    engine.random.pinned = true;
    engine.params.selectStyle(style);
    MainState state;
    state.setSourcePicture(picture);
    Conversion c(engine, state, host);
    EXPECT_TRUE(c.Timer1Timer());
    EXPECT_FALSE(host.busy()) << "style " << style;
    return state.drawing;
}

class EveryStyle : public ::testing::TestWithParam<int> {};

TEST_P(EveryStyle, ConvertsAPhotoRepeatablyInBothModes) {
    const int style = GetParam();
    ASSERT_TRUE(StyleAvailable(style)) << "style " << style << " has no wrapper in the dispatch";
    const Raster photo = DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/chelsea.png"));
    QuietConversionHost full;
    const Raster a = Convert(style, photo, full, 7);
    EXPECT_EQ(a.width(), photo.width());
    EXPECT_EQ(a.height(), photo.height());
    QuietConversionHost again;
    EXPECT_TRUE(Convert(style, photo, again, 7) == a) << "style " << style << " is not repeatable";
    if (style != 14) EXPECT_FALSE(a == photo) << "style " << style << " left the photo as it was";

    PreviewHost preview;
    Raster cut(200, 200);
    cut.copyRect({0, 0, 200, 200}, photo, {120, 50, 320, 250});
    const Raster p = Convert(style, cut, preview, 7);
    EXPECT_EQ(p.width(), 200);
    EXPECT_EQ(p.height(), 200);
}

TEST_P(EveryStyle, RunsOnTinyAndThinPictures) {
    const int style = GetParam();
    ASSERT_TRUE(StyleAvailable(style)) << "style " << style << " has no wrapper in the dispatch";
    for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 300}, {300, 5}}) {
        Raster picture(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixel(x, y,
                                 {static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 11),
                                  static_cast<uint8_t>((x ^ y) * 5)});
        QuietConversionHost host;
        const Raster out = Convert(style, picture, host, 1);
        EXPECT_EQ(out.width(), w) << "style " << style;
        EXPECT_EQ(out.height(), h) << "style " << style;
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, EveryStyle, ::testing::Range(0, kStyleCount));

}  // namespace
}  // namespace ink
