#include "U_graphics/mean_colour.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(ComputeMeanColour, TruncatesPerChannelMeans) {
    Raster raster(2, 1);
    raster.setPixel(0, 0, Bgr{10, 20, 30});
    raster.setPixel(1, 0, Bgr{11, 21, 33});
    EXPECT_EQ(ComputeMeanColour(raster),
              (MeanColour{31, 20, 10}));  // red 31.5, green 20.5, blue 10.5
}

TEST(ComputeMeanColour, SumsLargePicturesIn64Bits) {
    // 9 million white pixels sum to more than 2^31 per channel.
    EXPECT_EQ(ComputeMeanColour(Raster(3000, 3000, Bgr{255, 254, 253})),
              (MeanColour{253, 254, 255}));
}

TEST(ComputeMeanColour, EmptyPictureGivesZeros) {
    EXPECT_EQ(ComputeMeanColour(Raster()), (MeanColour{0, 0, 0}));
}

}  // namespace
}  // namespace ink
