/*
 * Checks AdjustSourcePicture against the same filters called directly, on a 23 x 17 noise raster.
 * Each test builds its expected raster step by step: median first, then brightness, contrast and
 * saturation, then the blur and sharpen passes. The results must match exactly, so a change in the
 * order or the parameters of any step fails.
 */
#include "U_retouch/source_adjustments.h"

#include <gtest/gtest.h>

#include "U_graphics/effect_host.h"
#include "U_graphics/filters.h"
#include "U_graphics/mean_colour.h"
#include "U_graphics/raster_fixtures.h"

namespace ink {
namespace {

struct AdjustFixture : ::testing::Test {
    // Works on a copy, so photo stays the same input for every comparison.
    Raster Adjusted(const Raster& picture, const SourceAdjustments& a) {
        Raster result = picture;
        AdjustSourcePicture(host, mean, result, a);
        return result;
    }
    QuietHost host;
    MeanColour mean;
    Raster photo = test::NoiseRaster(23, 17);
};

TEST_F(AdjustFixture, AllSlidersAtZeroLeaveThePictureUnchanged) {
    EXPECT_EQ(Adjusted(photo, {}), photo);
}

// The passes come back as a string: B blurs, O softens, S sharpens. Values beyond 5 either way act
// as 5, and -5 gives two blurs and then three softens.
TEST(BlurSharpenPasses, NegativeValuesBlurFirstThenSoften) {
    const std::pair<int, const char*> cases[] = {
        {-5, "BBOOO"}, {-4, "BOOO"}, {-3, "OOO"},  {-2, "OO"},   {-1, "O"},
        {0, ""},       {1, "S"},     {5, "SSSSS"}, {9, "SSSSS"}, {-9, "BBOOO"},
    };
    for (const auto& [value, passes] : cases) EXPECT_EQ(BlurSharpenPasses(value), passes) << value;
}

TEST_F(AdjustFixture, BlurSharpenRunsItsPassesInOrder) {
    Raster expected = photo;
    BlurImage(expected);
    for (int i = 0; i < 3; ++i) SoftenImage(expected);
    EXPECT_EQ(Adjusted(photo, {.blurSharpen = -4}), expected);

    expected = photo;
    SharpenImage(expected);
    SharpenImage(expected);
    EXPECT_EQ(Adjusted(photo, {.blurSharpen = 2}), expected);
}

// The median window is the slider value plus two, so the test below uses 4 for a slider of 2. The
// inequality shows that sizes 9 and 11 give different results on this picture, so the equality
// checks can tell them apart.
TEST_F(AdjustFixture, SimplificationIsAMedianTwoWiderThanTheSlider) {
    // 1 gives the 3 x 3 median, 9 the 11 x 11 one.
    EXPECT_EQ(Adjusted(photo, {.simplification = 1}), MedianFilter(photo, 3));
    EXPECT_EQ(Adjusted(photo, {.simplification = 9}), MedianFilter(photo, 11));
    EXPECT_NE(MedianFilter(photo, 11), MedianFilter(photo, 9));
}

TEST_F(AdjustFixture, StepsRunMedianBrightnessContrastSaturationThenSharpen) {
    const SourceAdjustments a{
        .brightness = 20, .contrast = -30, .saturation = 40, .blurSharpen = 1, .simplification = 2};
    Raster expected = MedianFilter(photo, 4);
    AdjustBrightness(expected, 20);
    // A negative contrast is applied by AdjustContrast with 127 and the slider's own value.
    AdjustContrast(expected, 127, -30);
    AdjustSaturation(host, expected, 40);
    SharpenImage(expected);
    EXPECT_EQ(Adjusted(photo, a), expected);

    // A positive contrast boosts against the neighbourhood and the mean colour, at twice the
    // slider's value.
    expected = photo;
    IncreaseContrast(host, mean, expected, 50);
    EXPECT_EQ(Adjusted(photo, {.contrast = 25}), expected);
}

}  // namespace
}  // namespace ink
