#pragma once
// Artwork may be missing (an empty picture) or smaller than the layout a style cuts it by. Such
// a picture is read as white paper of the documented size, so a style still runs, draws its
// random numbers in the same order and simply lays no texture.

#include "raster.h"

namespace ink {

// picture when it is at least width x height, otherwise `white` sized and filled white.
inline const Raster& ArtOrWhite(const Raster& picture, int width, int height, Raster& white) {
    if (picture.width() >= width && picture.height() >= height) return picture;
    white = Raster(width, height);
    return white;
}

}  // namespace ink
