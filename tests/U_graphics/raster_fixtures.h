#pragma once
// Small pictures the engine tests build by hand.

#include <cstdint>

#include "U_graphics/lcg.h"
#include "U_graphics/raster.h"

namespace ink::test {

inline Bgr Grey(uint8_t v) {
    return {v, v, v};
}

// A deterministic noisy picture: every channel of every pixel drawn from the generator.
inline Raster NoiseRaster(int w, int h, uint32_t seed = 7) {
    Lcg random(seed);
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(
                x, y,
                {static_cast<uint8_t>(random.Random(256)), static_cast<uint8_t>(random.Random(256)),
                 static_cast<uint8_t>(random.Random(256))});
    return r;
}

// A smooth gradient with a little texture, closer to a photo than noise.
inline Raster GradientRaster(int w, int h) {
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(x, y,
                       {static_cast<uint8_t>((x * 7 + y) % 256),
                        static_cast<uint8_t>((y * 5) % 256), static_cast<uint8_t>((x * y) % 256)});
    return r;
}

}  // namespace ink::test
