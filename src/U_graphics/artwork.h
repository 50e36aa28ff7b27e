#pragma once
// The pictures that ship with the program, as the engine reads them. Filled once at start-up
// by whoever owns the program's resources; a routine whose picture is missing gets it empty.

#include "raster.h"

namespace ink {

struct Artwork {
    Raster paperTextures;  // 1280 x 512: ten 256 x 256 paper textures, five columns, two rows
};

}  // namespace ink
