// Every painting style through the conversion pipeline, full conversion and preview.

#include <gtest/gtest.h>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/files/picture_files.h"
#include "U_graphics/painting_fixtures.h"

namespace ink {
namespace {

// Both tests run exactly these styles. Convert builds a fresh engine for every call, so one run
// leaves no state for the next.
constexpr int kPaintStyles[] = {4, 5, 6, 7, 8, 9, 17, 20};
// Styles whose routines re-seed the generator themselves.
bool SeedIndependent(int style) {
    // For these three the first test also converts with a second seed and expects the same
    // picture.
    return style == 5 || style == 6 || style == 20;
}

// Reports the parameters window as visible only in preview mode, and only then hands the
// conversion its 200 x 200 preview raster; otherwise previewPicture returns null.
struct PreviewHost : QuietConversionHost {
    bool preview = false;
    Raster previewRaster{200, 200};
    bool parametersWindowVisible() const override { return preview; }
    Raster* previewPicture() override { return preview ? &previewRaster : nullptr; }
};

// Decoded once into a static and returned by value, so callers each get their own copy.
Raster Photo() {
    static const Raster photo =
        DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/chelsea.png"));
    return photo;
}

Raster Cut(const Raster& photo, int w, int h) {
    Raster cut(w, h);
    cut.copyRect({0, 0, w, h}, photo, {100, 50, 100 + w, 50 + h});
    return cut;
}

// Sets up the test brush sheet and texture tables, selects the style and seeds the generator, then
// runs a single timer tick, which must finish the conversion, clear the busy flag and leave effect
// at 0.
Raster Convert(int style, const Raster& source, uint32_t seed, bool preview) {
    EngineState engine;
    engine.art.brushSheet = test::BrushSheet();
    test::FillTextureTables(engine.tables);
    engine.params.selectStyle(style);
    engine.random.setSeed(seed);
    MainState state;
    state.setSourcePicture(source);
    PreviewHost host;
    host.preview = preview;
    Conversion c(engine, state, host);
    EXPECT_TRUE(c.Timer1Timer());
    EXPECT_FALSE(host.busyFlag);
    EXPECT_EQ(host.effect, 0);
    return state.drawing;
}

TEST(PaintStyles, ConvertAPhotoRepeatablyInBothModes) {
    const Raster photo = Photo();
    ASSERT_FALSE(photo.empty());
    for (bool preview : {false, true}) {
        // In preview mode the source is a 200 x 200 cut, the same size as the host's preview
        // raster.
        const Raster source = preview ? Cut(photo, 200, 200) : photo;
        for (int style : kPaintStyles) {
            SCOPED_TRACE(testing::Message() << "style " << style << (preview ? " preview" : ""));
            const Raster a = Convert(style, source, 1234, preview);
            EXPECT_EQ(a.width(), source.width());
            EXPECT_EQ(a.height(), source.height());
            // The drawing must differ from the source, so the style really painted something.
            EXPECT_NE(a, source);
            // The same seed must give the same picture again.
            EXPECT_EQ(Convert(style, source, 1234, preview), a);
            if (SeedIndependent(style)) EXPECT_EQ(Convert(style, source, 98765, preview), a);
        }
    }
}

TEST(PaintStyles, RunOnTinyAndThinPictures) {
    const Raster photo = Photo();
    // A single pixel, a 3 x 3 square and one-row or one-column strips, each in both modes; only
    // the output size is checked.
    for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 300}, {300, 5}}) {
        const Raster source = Cut(photo, w, h);
        for (int style : kPaintStyles)
            for (bool preview : {false, true}) {
                SCOPED_TRACE(testing::Message() << "style " << style << " " << w << "x" << h);
                const Raster d = Convert(style, source, 3, preview);
                EXPECT_EQ(d.width(), w);
                EXPECT_EQ(d.height(), h);
            }
    }
}

}  // namespace
}  // namespace ink
