#pragma once
// A small picture whose every pixel differs from its neighbours, for window tests.

#include <cstdint>

#include "U_graphics/raster.h"

inline ink::Raster Picture(int w, int h, int seed = 0) {
    ink::Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(x, y, {uint8_t(x * 7 + seed), uint8_t(y * 5), uint8_t((x + y) * 3)});
    return r;
}
