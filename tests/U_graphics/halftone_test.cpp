#include "U_graphics/halftone.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;

// Lines of slider 1 at 12: cells of b = 10, bands at e = 0, 10, 20 ... centred on yc = e + 15.
Raster Lines(const Raster& source, int colourIntensity = 100) {
    EngineFixture f;
    f.engine.params.selectStyle(26);
    f.engine.params.setSlider(1, 12);
    f.engine.params.setSlider(3, colourIntensity);
    Raster dest(source.width(), source.height());
    DrawHalftoneLines(f.ctx, source, dest);
    return dest;
}

// First and last non-white row of column x.
std::pair<int, int> InkedRows(const Raster& r, int x) {
    int first = -1, last = -1;
    for (int y = 0; y < r.height(); ++y)
        if (r.pixel(x, y) != kWhite) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

TEST(DrawHalftoneLines, LineSwellsOnBlackWithAGrowingStep) {
    // Thickness 0, 1.1, 1.37, 1.71, 2.12, 2.6, 3.15, ... reaching 10.07 at the fifteenth column.
    // A thickness v inks rows yc - Ceil(v / 2) .. yc + Ceil(v / 2) - 1; yc = 15.
    const Raster r = Lines(Raster(60, 26, kBlack));
    const struct {
        int column, first, last;
    } cases[] = {{0, 14, 15}, {1, 14, 15}, {2, 14, 15}, {3, 14, 15}, {4, 13, 16},
                 {5, 13, 16}, {6, 13, 16}, {14, 9, 20}, {20, 9, 20}, {35, 9, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(InkedRows(r, c.column), std::make_pair(c.first, c.last)) << c.column;
    // Edge tones mix the pen (black) with white by the fractional part and with the last mix:
    // (0 + 255 + 255) / 3, then a = 230, 161, 74 for v = 1.1, 1.37, 1.71.
    const uint8_t tones[] = {170, (230 + 255) / 3, (161 + 230) / 3, (74 + 161) / 3};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(r.pixel(x, 14), Grey(tones[x])) << x;
}

TEST(DrawHalftoneLines, WhitePictureKeepsTheThinnestLine) {
    // Grey lines (colour intensity 0: pen 100 * 255 div 165 = 154) of two edge pixels.
    const Raster r = Lines(Raster(60, 26), 0);
    for (int x : {1, 10, 33}) EXPECT_EQ(InkedRows(r, x), std::make_pair(14, 15)) << x;
}

TEST(DrawHalftoneLines, PictureTooSmallForABandStaysWhite) {
    // e = 0 must be below H - b - h - 1 = H - 16; narrower than b + h has no cell either.
    EXPECT_EQ(Lines(Raster(60, 16, kBlack)), Raster(60, 16));
    EXPECT_NE(Lines(Raster(60, 17, kBlack)), Raster(60, 17));
    EXPECT_EQ(Lines(Raster(14, 40, kBlack)), Raster(14, 40));
}

TEST(DrawHalftoneLines, ColourIntensityZeroGivesGreyLines) {
    EngineFixture f;
    f.engine.params.selectStyle(26);
    f.engine.params.setSlider(3, 0);
    const Raster source(80, 60, Bgr{30, 160, 220});
    Raster dest(80, 60);
    DrawHalftoneLines(f.ctx, source, dest);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const Bgr p = dest.pixel(x, y);
            ASSERT_TRUE(p.b == p.g && p.g == p.r) << x << "," << y;
        }
}

}  // namespace
}  // namespace ink
