/*
 * Copies tile (column, row) of a sheet of equal tiles to dest's top-left; 32 x 32 tile (2, 1)
 * spans (64, 32) to (96, 64).
 */
#include "tiles.h"

namespace ink {

void CopyTile(const Raster& sheet, Raster& dest, int tileWidth, int tileHeight, int column,
              int row) {
    const Rect from{column * tileWidth, row * tileHeight, (column + 1) * tileWidth,
                    (row + 1) * tileHeight};
    dest.copyRect({0, 0, tileWidth, tileHeight}, sheet, from);
}

}  // namespace ink
