/*
 * Copies the red channel of the watercolour and impasto textures into column-major tables and
 * stores each picture's mean red. EnsureTextureTables fills them only while the loaded flag is
 * unset, with a QuietHost.
 */
#include "texture_tables.h"

#include <algorithm>
#include <cstdint>

namespace ink {
namespace {

// 1024 x 768: the divisor of the mean is the picture's nominal pixel count, whatever it holds.
constexpr int64_t kTexturePixels = 786432;

uint8_t FillTable(const Raster& picture, std::vector<uint8_t>& table, EffectHost& host) {
    // Zeroing first leaves the cells beyond a smaller picture at 0.
    table.assign(size_t(EngineTables::kTextureMapColumns) * EngineTables::kTextureMapRows, 0);
    const int w = std::min(picture.width(), EngineTables::kTextureMapColumns);
    const int h = std::min(picture.height(), EngineTables::kTextureMapRows);
    int64_t sum = 0;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = picture.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const uint8_t red = row[3 * x + 2];
            // Column-major: entry (x, y) sits at x * kTextureMapRows + y.
            table[size_t(x) * EngineTables::kTextureMapRows + y] = red;
            sum += red;
        }
        host.processMessages();
    }
    // A 512 x 384 picture wholly inside the table, all red 200, sums 39,321,600 and gives a mean
    // of 50, not 200.
    return static_cast<uint8_t>(sum / kTexturePixels);
}

}  // namespace

void LoadTextureTables(const Artwork& art, EngineTables& tables, EffectHost& host) {
    tables.WatercolorTextureMean =
        FillTable(art.watercolorTexture, tables.WatercolorTextureMap, host);
    tables.ImpastoTextureMean = FillTable(art.impastoTexture, tables.ImpastoTextureMap, host);
    tables.textureTablesLoaded = true;
}

void EnsureTextureTables(const Artwork& art, EngineTables& tables) {
    if (tables.textureTablesLoaded) return;
    QuietHost quiet;
    LoadTextureTables(art, tables, quiet);
}

}  // namespace ink
