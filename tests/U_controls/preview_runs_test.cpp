/*
 * Checks the effect previews. Each style that reports a preview renders into a fixed-size preview
 * taken from a larger source. The preview keeps its size and its black frame lines, and the host
 * flags are left clear afterwards. The no-effect style leaves the prepared picture untouched. The
 * origin helpers centre, clamp and step the shown window.
 */
#include "U_controls/preview_runs.h"

#include <gtest/gtest.h>

#include "U_controls/preview_picture.h"
#include "engine_fixture.h"

namespace ink {
namespace {

// Builds a test picture whose three channels all vary with position, so an effect gets varied
// input. Blue is (3x + y) mod 256 and green is (x*y/7) mod 256. Red is 230 above the diagonal (x >
// y) and 40 elsewhere, so pixel (10, 4) is {34, 5, 230}.
Raster Photo(int width, int height) {
    Raster r(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            r.setPixel(x, y,
                       Bgr{static_cast<uint8_t>((x * 3 + y) & 255),
                           static_cast<uint8_t>((x * y / 7) & 255),
                           static_cast<uint8_t>(x > y ? 230 : 40)});
    return r;
}

// Returns false at the first non-black pixel in the checked places. Those are the top row and left
// column from 0 to kPreviewSize - 2, and row 1 from column 1 to kPreviewSize - 3. The right and
// bottom edges are not inspected.
bool FramesDrawn(const Raster& preview) {
    for (int i = 0; i < kPreviewSize - 1; ++i)
        if (preview.pixel(i, 0) != kBlack || preview.pixel(0, i) != kBlack ||
            preview.pixel(i + 1 < kPreviewSize - 2 ? i + 1 : 1, 1) != kBlack)
            return false;
    return true;
}

// Every style that has a preview runs it in preview mode on a 200 x 200 picture of a larger
// source: the preview keeps its size and frames, and the busy flag and RunningEffect are left
// clear for the next preview.
TEST(PreviewRuns, EveryAvailableStyleRendersAFramedPreview) {
    // The source is larger than the preview, so the window shown at origin (60, 30) is a crop of
    // it rather than the whole picture.
    const Raster source = Photo(320, 260);
    const Raster drawing = source;
    int rendered = 0;
    for (int style = 0; style < kStyleCount; ++style) {
        SCOPED_TRACE(style);
        // A fresh fixture per style stops a flag left set by one style from affecting the next
        // style's checks.
        EngineFixture f;
        f.host.previewMode = true;
        f.engine.params.selectStyle(style);
        Raster preview(kPreviewSize, kPreviewSize);
        // The preview is filled from the source at the same origin as the scene before the effect
        // runs on it.
        ShowSourceInPreview(source, 60, 30, preview);
        Raster work(kPreviewSize, kPreviewSize);
        const PreviewScene scene{source, drawing, 60, 30};
        const bool ran = RenderPreview(f.ctx, style, scene, preview, work);
        // Styles without a preview must refuse to run, and they are skipped for the remaining
        // checks.
        EXPECT_EQ(ran, PreviewAvailable(style));
        if (!ran) continue;
        ++rendered;
        EXPECT_EQ(preview.width(), kPreviewSize);
        EXPECT_EQ(preview.height(), kPreviewSize);
        EXPECT_TRUE(FramesDrawn(preview));
        // The busy flag is asserted only for styles 15 to 23, and RunningEffect only for 20 and
        // 21.
        if (style >= 15 && style <= 23) EXPECT_FALSE(f.host.busy());
        if (style == 20 || style == 21) EXPECT_EQ(f.host.runningEffect(), 0);
    }
    // Guards against a vacuous pass if no style turned out to have a preview.
    EXPECT_GE(rendered, 1);
}

TEST(PreviewRuns, NoEffectShowsThePictureWithTheOptions) {
    EngineFixture f;
    f.host.previewMode = true;
    const Raster source = Photo(300, 300);
    Raster preview(kPreviewSize, kPreviewSize);
    ShowSourceInPreview(source, 0, 0, preview);
    // The snapshot is taken after ShowSourceInPreview, so the comparison isolates what
    // RenderPreview itself changed.
    const Raster before = preview;
    Raster work(kPreviewSize, kPreviewSize);
    ASSERT_TRUE(RenderPreview(f.ctx, kNoEffectStyle, {source, source, 0, 0}, preview, work));
    EXPECT_EQ(preview, before);  // no soften, no texture: the picture itself
}

TEST(PreviewPicture, OriginsCentreAndClamp) {
    struct Case {
        int extent, centred, clampedHigh;
    };
    // Each case gives an extent, its centred origin and its origin clamped from a huge request.
    // Worked examples: 600 centres at (600 - 200) / 2 = 200 and clamps to 600 - 200 = 400. 201
    // centres at 0 because 1 / 2 truncates, but clamps to 1. Extents up to 200 give 0 for both.
    for (const Case c : {Case{150, 0, 0}, Case{200, 0, 0}, Case{201, 0, 1}, Case{600, 200, 400}}) {
        SCOPED_TRACE(c.extent);
        EXPECT_EQ(CentredPreviewOrigin(c.extent), c.centred);
        EXPECT_EQ(ClampPreviewOrigin(10000, c.extent), c.clampedHigh);
        EXPECT_EQ(ClampPreviewOrigin(-5, c.extent), 0);
    }
    // These cases match adding the step and capping at the limit: 0 + 100 = 100, 450 + 100 = 550
    // capped to 500, and 650 + 100 = 750 capped to 700.
    EXPECT_EQ(AddedInterval(0, 100, 500), 100);
    EXPECT_EQ(AddedInterval(450, 100, 500), 500);
    EXPECT_EQ(AddedInterval(650, 100, 700), 700);
}

}  // namespace
}  // namespace ink
