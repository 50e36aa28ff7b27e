/*
 * Checks that LoadTextureTables copies each picture's red channel into a 1025 × 769 table stored
 * column by column. Cells outside the picture stay zero. The mean is taken over 1024 × 768 pixels
 * whatever the picture's size, and the host processes messages once per picture row.
 */
#include "U_graphics/texture_tables.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

// Counts processMessages calls so the test can match them against the rows loaded.
struct CountingHost : QuietHost {
    void processMessages() override { ++pumped; }
    int pumped = 0;
};

TEST(LoadTextureTables, StoresRedByColumnThenRowWithNominalMean) {
    Artwork art;
    art.watercolorTexture = Raster(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            art.watercolorTexture.edit().setPixel(x, y,
                                                  {7, 9, static_cast<uint8_t>((x + 3 * y) % 256)});
    art.impastoTexture = Raster(10, 4, Bgr{0, 0, 200});  // smaller than its table
    EngineTables tables;
    CountingHost host;
    LoadTextureTables(art, tables, host);

    ASSERT_EQ(tables.WatercolorTextureMap.size(), 1025u * 769u);
    EXPECT_EQ(tables.watercolor(5, 2), (5 + 6) % 256);
    // Index x * 769 + y: for (5, 2) that is 3847, holding (5 + 3 * 2) % 256 = 11.
    EXPECT_EQ(tables.WatercolorTextureMap[5 * 769 + 2], (5 + 6) % 256);  // [x][y], 769 per column
    EXPECT_EQ(tables.watercolor(1024, 0), 0);                            // beyond the picture
    EXPECT_EQ(tables.watercolor(0, 768), 0);
    int64_t sum = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) sum += (x + 3 * y) % 256;
    EXPECT_EQ(tables.WatercolorTextureMean, sum / 786432);

    EXPECT_EQ(tables.impasto(9, 3), 200);
    EXPECT_EQ(tables.impasto(10, 3), 0);
    // 10 * 4 * 200 = 8000, which integer division by 786432 turns into 0.
    EXPECT_EQ(tables.ImpastoTextureMean, 10 * 4 * 200 / 786432);  // divides by 1024 x 768 anyway
    EXPECT_EQ(host.pumped, 768 + 4);                              // once per row
}

TEST(LoadTextureTables, MissingPicturesGiveZeroTables) {
    Artwork art;
    EngineTables tables;
    QuietHost host;
    LoadTextureTables(art, tables, host);
    EXPECT_EQ(tables.WatercolorTextureMap.size(), 1025u * 769u);
    EXPECT_EQ(tables.ImpastoTextureMean, 0);
    EXPECT_EQ(tables.impasto(512, 384), 0);
}

}  // namespace
}  // namespace ink
