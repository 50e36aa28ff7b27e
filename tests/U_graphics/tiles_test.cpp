#include "U_graphics/tiles.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(CopyTile, CopiesTheTileAtColumnAndRowToTheTopLeftCorner) {
    // A 2 x 2 sheet of 3 x 2 tiles, each filled with its own colour.
    Raster sheet(6, 4);
    const Bgr colours[2][2] = {{{1, 1, 1}, {2, 2, 2}}, {{3, 3, 3}, {4, 4, 4}}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            sheet.fillRect({col * 3, row * 2, col * 3 + 3, row * 2 + 2}, colours[row][col]);
    Raster dest(5, 5, kBlack);
    CopyTile(sheet, dest, 3, 2, 0, 0);
    EXPECT_EQ(dest.pixel(0, 0), colours[0][0]);
    EXPECT_EQ(dest.pixel(2, 1), colours[0][0]);
    CopyTile(sheet, dest, 3, 2, 1, 1);
    ASSERT_EQ(dest.width(), 5);
    ASSERT_EQ(dest.height(), 5);
    EXPECT_EQ(dest.pixel(0, 0), colours[1][1]);
    EXPECT_EQ(dest.pixel(2, 1), colours[1][1]);
    EXPECT_EQ(dest.pixel(3, 0), kBlack);  // outside the tile: untouched
    EXPECT_EQ(dest.pixel(0, 2), kBlack);
}

}  // namespace
}  // namespace ink
