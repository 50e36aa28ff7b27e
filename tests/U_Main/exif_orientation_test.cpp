/*
 * Checks EXIF orientation end to end with the fixtures of exif_fixtures.h. The tag must be read
 * from JPEGs in both byte orders, falling back to 1, and OrientUpright must undo each of the eight
 * stored layouts. Every loader must show the picture upright, and a quarter turn changes which
 * JFIF density is taken.
 */
#include <gtest/gtest.h>

#include "U_Main/files/download.h"
#include "U_Main/pipeline/picture_commands.h"
#include "U_graphics/orientation.h"
#include "exif_fixtures.h"
#include "picture_test_support.h"

namespace ink {
namespace {

// Width and height differ, so the layouts that swap axes (5 to 8) also swap the stored size, and a
// missed swap shows.
constexpr int kW = 48, kH = 32;

TEST(ExifOrientation, EveryTagIsReadInBothByteOrders) {
    // The stored pixels are the same for every tag below; only the tag value written into the EXIF
    // block changes.
    const Raster stored = test::StoredFor(test::UprightQuarters(kW, kH), 6);
    for (bool bigEndian : {false, true})
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(ReadExifOrientation(test::JpegWithOrientation(stored, n, bigEndian)), n);
    EXPECT_EQ(ReadExifOrientation(EncodeJpeg(stored, 90)), 1);                // no EXIF block
    EXPECT_EQ(ReadExifOrientation(test::JpegWithOrientation(stored, 9)), 1);  // out of range
    EXPECT_EQ(ReadExifOrientation(Bytes{0xFF, 0xD8, 0xFF, 0xE1, 0x00}), 1);   // cut short
}

TEST(ExifOrientation, OrientUprightUndoesEachStoredLayout) {
    const Raster upright = test::UprightQuarters(7, 5);
    for (int n = 1; n <= 8; ++n) {
        // StoredFor lays the upright picture out as tag n stores it, so turning it back must give
        // the exact pixels, with no JPEG step in between.
        Raster r = test::StoredFor(upright, n);
        OrientUpright(r, n);
        EXPECT_EQ(r, upright) << "orientation " << n;
    }
}

class ExifLoading : public ::testing::TestWithParam<int> {
  protected:
    std::string Write(const char* name) {
        const int n = GetParam();
        test::WriteBytes(dir.path(name), test::JpegWithOrientation(
                                             test::StoredFor(test::UprightQuarters(kW, kH), n), n));
        return dir.path(name);
    }
    test::ScratchDir dir;
};

TEST_P(ExifLoading, EveryLoaderShowsThePictureUpright) {
    const std::string file = Write("photo.jpg");
    std::optional<Raster> byExtension = LoadPictureByExtension(file);
    ASSERT_TRUE(byExtension);
    EXPECT_TRUE(test::ShowsUprightQuarters(*byExtension, kW, kH));

    MeanColour mean;
    History history(mean);
    MainState state;
    ASSERT_TRUE(
        OpenPicture(state, history, QString::fromStdString(file), QString::fromStdString(file)));
    EXPECT_TRUE(test::ShowsUprightQuarters(state.source, kW, kH));
    EXPECT_EQ(state.SourceWidth, kW);

    // A picture fetched from the web goes through the decoder of its kind.
    EXPECT_TRUE(
        test::ShowsUprightQuarters(DecodePicture(ReadWholeFile(file), PictureKind::Jpeg), kW, kH));
}

// Range's end is exclusive, so this runs orientations 1 through 8.
INSTANTIATE_TEST_SUITE_P(AllEight, ExifLoading, ::testing::Range(1, 9));

TEST(ExifOrientation, AQuarterTurnTakesTheDensityOfTheAxisThatBecomesHorizontal) {
    const Raster stored = test::StoredFor(test::UprightQuarters(kW, kH), 6);
    Bytes jpeg = test::JpegWithOrientation(stored, 6);
    WriteJpegDensity(jpeg, 300);
    // Units dots per inch, 300 across the stored rows and 150 down its columns.
    // SOI, the APP0 marker and length, "JFIF\0", the version, units; then X and Y density.
    ASSERT_EQ(jpeg[6], 'J');
    // Overwrites the Y density with 150, as high byte 0 and low byte 150, and leaves X at 300.
    jpeg[16] = 0;
    jpeg[17] = 150;
    EXPECT_EQ(ReadJpegDensity(jpeg), 300);
    // Orientation 6 is a quarter turn, so the stored column axis becomes horizontal and its 150 is
    // taken; the half turn of 3 keeps the axes and gives 300.
    EXPECT_EQ(ReadJpegDensity(jpeg, 6), 150);
    EXPECT_EQ(ReadJpegDensity(jpeg, 3), 300);
}

}  // namespace
}  // namespace ink
