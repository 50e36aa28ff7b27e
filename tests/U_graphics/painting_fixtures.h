/*
 * Builds artwork for painting tests. The sheet is a 5 x 8 grid of 250-pixel tiles, each holding a
 * filled grey horizontal ellipse. Two texture maps hold repeating diagonal ramps, and their means
 * are stored alongside.
 */
#pragma once
// Stand-ins for the painting styles' artwork: a brush sheet with an elongated dab in every tile
// and texture tables with a fine diagonal grain.

#include "U_graphics/artwork.h"
#include "U_graphics/canvas.h"
#include "U_graphics/engine_tables.h"

namespace ink::test {

inline Raster BrushSheet() {
    Raster sheet(1250, 2000);
    Canvas canvas(sheet);
    canvas.penColor = Bgr{40, 40, 40};
    canvas.brushColor = Bgr{40, 40, 40};
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col)
            canvas.Ellipse({col * 250 + 20, row * 250 + 95, col * 250 + 230, row * 250 + 155});
    return sheet;
}

inline void FillTextureTables(EngineTables& tables) {
    const int cols = EngineTables::kTextureMapColumns, rows = EngineTables::kTextureMapRows;
    tables.WatercolorTextureMap.assign(size_t(cols) * rows, 0);
    tables.ImpastoTextureMap.assign(size_t(cols) * rows, 0);
    long long sumW = 0, sumI = 0;
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y) {
            // w stays within 100..159 and i within 90..169, so neither wraps in uint8_t.
            const uint8_t w = static_cast<uint8_t>(100 + (x * 7 + y * 3) % 60);
            const uint8_t i = static_cast<uint8_t>(90 + (x * 5 + y * 11) % 80);
            // The maps are stored column by column, at index x * rows + y.
            tables.WatercolorTextureMap[size_t(x) * rows + y] = w;
            tables.ImpastoTextureMap[size_t(x) * rows + y] = i;
            // Only the top-left 1024 x 768 cells enter the means. 786432 is 1024 * 768, that
            // area's cell count when the map covers it.
            if (x < 1024 && y < 768) {
                sumW += w;
                sumI += i;
            }
        }
    tables.WatercolorTextureMean = static_cast<uint8_t>(sumW / 786432);
    tables.ImpastoTextureMean = static_cast<uint8_t>(sumI / 786432);
    tables.textureTablesLoaded = true;
}

}  // namespace ink::test
