#pragma once
// Tiles cut from a sheet of equally sized pictures (textures, brush and stroke samples).

#include "raster.h"

namespace ink {

// Copies the tile at (column, row) of the sheet onto the top-left corner of dest; dest keeps
// its size (the caller sizes it).
void CopyTile(const Raster& sheet, Raster& dest, int tileWidth, int tileHeight, int column,
              int row);

}  // namespace ink
