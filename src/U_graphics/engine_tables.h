#pragma once
// State the engine keeps between calls: tables filled once and read by many styles, the stroke
// brush cache, and the brush pictures of the brushstroke styles.

#include <array>
#include <cstdint>
#include <vector>

#include "raster.h"

namespace ink {

// 511 x 511 stroke angles, [i + 255][j + 255]; filled on first use, since most styles never
// read it.
const std::vector<double>& DirectionTable();

struct EngineTables {
    // Stroke angle for gradient (i, j), i and j in -255..255.
    double direction(int i, int j) const { return DirectionTable()[(i + 255) * 511 + (j + 255)]; }

    // Red values of the watercolour and impasto textures, 1025 x 769 indexed [x][y] as
    // x * kTextureMapRows + y, and their means; filled once by LoadTextureTables.
    static constexpr int kTextureMapColumns = 1025, kTextureMapRows = 769;
    std::vector<uint8_t> WatercolorTextureMap, ImpastoTextureMap;
    uint8_t WatercolorTextureMean = 0, ImpastoTextureMean = 0;
    bool textureTablesLoaded = false;
    uint8_t watercolor(int x, int y) const { return WatercolorTextureMap[x * kTextureMapRows + y]; }
    uint8_t impasto(int x, int y) const { return ImpastoTextureMap[x * kTextureMapRows + y]; }

    // Style 23's 360 turned strokes, built on first use and kept.
    std::vector<Raster> strokeBrushCache;

    // The brush of the current brushstroke call (250 x 250) and the user's own brush picture.
    Raster BrushImage{250, 250};
    Raster CustomBrush;
};

// ArcTan(j / i) + 1.5707, or 3.14159 when i = 0 (the literal constants, not full-precision pi).
void FillDirectionTable(std::vector<double>& table);

}  // namespace ink
