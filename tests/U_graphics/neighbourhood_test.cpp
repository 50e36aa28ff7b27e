/*
 * Tests the neighbourhood filters SharpenImage, BlurImage, SoftenImage and EnhanceDetail on small
 * grey pictures. Each test checks that uniform areas stay unchanged, that border pixels are left
 * alone, and exact worked values. EnhanceDetail is also run in place to show that its windows read
 * pixels it has already rewritten.
 */
#include <gtest/gtest.h>

#include "U_graphics/filters.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;
using test::NoiseRaster;

// Returns whether a and b agree on every pixel within ring pixels of any edge, ignoring the
// interior. b is read at a's coordinates.
bool BorderEqual(const Raster& a, const Raster& b, int ring) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inBorder =
                x < ring || y < ring || x >= a.width() - ring || y >= a.height() - ring;
            if (inBorder && a.pixel(x, y) != b.pixel(x, y)) return false;
        }
    return true;
}

TEST(SharpenImage, UniformStaysBorderNeverChangesAndWorkedValues) {
    // A uniform v gives a centre of 5v - 8v shr 3 = 4v, and shr 2 brings it back to v. At 0 and
    // 255 the result must neither wrap nor clip.
    for (uint8_t v : {0, 1, 77, 254, 255}) {
        Raster r(6, 5, Grey(v));
        SharpenImage(r);
        EXPECT_EQ(r, Raster(6, 5, Grey(v))) << int(v);
    }
    const Raster noise = NoiseRaster(9, 7);
    Raster r = noise;
    SharpenImage(r);
    // The one-pixel border must keep the input while the noisy interior changes.
    EXPECT_TRUE(BorderEqual(r, noise, 1));
    EXPECT_NE(r, noise);

    struct Case {
        uint8_t centre, background, outCentre, outNeighbour;
    };
    // Centre 5c - (N shr 3), then shr 2 or 255 from 1024; the neighbour sees 7b + c.
    const Case cases[] = {{100, 0, 125, 0}, {255, 0, 255, 0}, {0, 200, 0, 206}, {60, 61, 59, 61}};
    // Take centre 0 on 200: its neighbour computes 5 * 200 - (7 * 200 + 0) shr 3 = 825, which shr
    // 2 gives 206. Centre 255 on 0 gives 1275, past 1024, and so saturates to 255.
    for (const Case& c : cases) {
        Raster one(5, 5, Grey(c.background));
        one.setPixel(2, 2, Grey(c.centre));
        SharpenImage(one);
        EXPECT_EQ(one.pixel(2, 2), Grey(c.outCentre)) << int(c.centre) << "/" << int(c.background);
        EXPECT_EQ(one.pixel(1, 2), Grey(c.outNeighbour))
            << int(c.centre) << "/" << int(c.background);
    }
}

TEST(BlurImage, BoxMeanInsideBorderUnchanged) {
    Raster r(5, 5, Grey(0));
    r.setPixel(2, 2, Grey(90));
    r.setPixel(0, 0, Grey(200));
    // (1, 1) becomes 290 div 9 = 32, yet (2, 2) and (3, 3) still give 90 div 9 = 10. So every mean
    // must be read from the unblurred input.
    BlurImage(r);
    EXPECT_EQ(r.pixel(2, 2), Grey(10));
    EXPECT_EQ(r.pixel(1, 1), Grey((90 + 200) / 9));
    EXPECT_EQ(r.pixel(3, 3), Grey(10));
    EXPECT_EQ(r.pixel(0, 0), Grey(200));
    EXPECT_EQ(r.pixel(4, 2), Grey(0));
}

TEST(SoftenImage, LineSpreadsIntoItsNeighboursAndCornersStay) {
    // A vertical line of 90 at column 2 across a black 5 x 5 picture, corners marked.
    Raster r(5, 5, Grey(0));
    for (int y = 0; y < 5; ++y) r.setPixel(2, y, Grey(90));
    r.setPixel(0, 0, Grey(33));
    r.setPixel(4, 4, Grey(66));
    // Interior pixels become (own + 2 * 3 x 3 mean) div 3. Non-corner edge pixels average the
    // three pixels along their edge, and the corners are copied.
    SoftenImage(r);
    EXPECT_EQ(r.pixel(2, 2), Grey(50));  // (90 + 2 * (270 div 9)) div 3
    EXPECT_EQ(r.pixel(1, 2), Grey(20));  // (0 + 2 * 30) div 3
    EXPECT_EQ(r.pixel(3, 3), Grey(24));  // the corner's 66 joins: (0 + 2 * (336 div 9)) div 3
    EXPECT_EQ(r.pixel(2, 0), Grey(30));  // top row: along the row
    EXPECT_EQ(r.pixel(1, 4), Grey(30));  // bottom row
    EXPECT_EQ(r.pixel(0, 1), Grey(11));  // left column: along the column, (33 + 0 + 0) div 3
    EXPECT_EQ(r.pixel(4, 3), Grey(22));  // right column: (0 + 0 + 66) div 3
    EXPECT_EQ(r.pixel(0, 0), Grey(33));
    EXPECT_EQ(r.pixel(4, 4), Grey(66));
    EXPECT_EQ(r.pixel(4, 0), Grey(0));
}

// Only steps with neighbours on both sides run. In 2 x 3 the middle row holds edge pixels averaged
// down their column: (0 + 90 + 30) div 3 = 40 and (30 + 60 + 0) div 3 = 30.
TEST(SoftenImage, ThinPicturesRunOnlyTheStepsWithNeighbours) {
    struct Case {
        int w, h;
        std::vector<uint8_t> in, out;
    };
    const Case cases[] = {
        {3, 1, {0, 90, 30}, {0, 40, 30}},          // one row: along it, ends kept
        {1, 3, {0, 90, 30}, {0, 40, 30}},          // one column: along it, ends kept
        {2, 2, {9, 90, 30, 60}, {9, 90, 30, 60}},  // only corners
        {1, 1, {42}, {42}},
        {2, 3, {0, 30, 90, 60, 30, 0}, {0, 30, 40, 30, 30, 0}},
    };
    for (const Case& c : cases) {
        Raster r(c.w, c.h);
        for (int i = 0; i < c.w * c.h; ++i) r.setPixel(i % c.w, i / c.w, Grey(c.in[i]));
        SoftenImage(r);
        for (int i = 0; i < c.w * c.h; ++i)
            EXPECT_EQ(r.pixel(i % c.w, i / c.w), Grey(c.out[i]))
                << c.w << "x" << c.h << " pixel " << i;
    }
}

TEST(EnhanceDetail, UniformStaysAndTheTwoPixelBorderIsNeverWritten) {
    Raster uniform(9, 8, Grey(120));
    // The output starts black, so any pixel written inside or outside the two-pixel border shows
    // up.
    Raster out(9, 8, kBlack);
    EnhanceDetail(uniform, out, 200);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool written = x >= 2 && x <= 6 && y >= 2 && y <= 5;
            EXPECT_EQ(out.pixel(x, y), written ? Grey(120) : kBlack) << x << "," << y;
        }
}

TEST(EnhanceDetail, DeviationIsAmplifiedAndInPlaceWindowsSeeEarlierResults) {
    Raster src(6, 5, Grey(100));
    src.setPixel(2, 2, Grey(160));
    Raster out(6, 5, kBlack);
    EnhanceDetail(src, out, 196);  // divisor 60
    // m = 100, d = |3 * 60| div 3 = 60: 160 + 60 * 60 div 60 = 220.
    EXPECT_EQ(out.pixel(2, 2), Grey(220));

    Raster apart(6, 5);
    EnhanceDetail(src, apart, 255);
    // With the same raster as input and output, the centre is already 255 when (3, 2)'s window
    // reads it, which changes that pixel's mean and deviation.
    Raster inPlace = src;
    EnhanceDetail(inPlace, inPlace, 255);
    // (3, 2) reads the centre's 255 in place: m = 2555 div 24 = 106, d = 6, 100 - 36 = 64;
    // from the unchanged source: m = 102, d = 2, 100 - 4 = 96.
    EXPECT_EQ(apart.pixel(3, 2), Grey(96));
    EXPECT_EQ(inPlace.pixel(3, 2), Grey(64));
}

}  // namespace
}  // namespace ink
