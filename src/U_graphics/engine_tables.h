#pragma once
// Tables the engine fills once and reads in many styles.

#include <cstdint>
#include <vector>

namespace ink {

struct EngineTables {
    EngineTables();

    // Stroke angle for gradient (i, j), i and j in -255..255.
    double direction(int i, int j) const { return DirectionTable[(i + 255) * 511 + (j + 255)]; }
    std::vector<double> DirectionTable;  // 511 x 511, [i + 255][j + 255]

    // Red channel of the watercolour and impasto textures, filled by LoadTextureTables.
    static constexpr int kTextureColumns = 1025, kTextureRows = 769;
    uint8_t watercolor(int x, int y) const { return WatercolorTextureMap[x * kTextureRows + y]; }
    uint8_t impasto(int x, int y) const { return ImpastoTextureMap[x * kTextureRows + y]; }
    std::vector<uint8_t> WatercolorTextureMap;  // [x][y], x 0..1024, y 0..768; empty until loaded
    std::vector<uint8_t> ImpastoTextureMap;
    uint8_t WatercolorTextureMean = 0;
    uint8_t ImpastoTextureMean = 0;
};

// ArcTan(j / i) + 1.5707, or 3.14159 when i = 0 (the literal constants, not full-precision pi).
void FillDirectionTable(std::vector<double>& table);

}  // namespace ink
