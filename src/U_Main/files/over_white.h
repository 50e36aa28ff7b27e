#pragma once
// Compositing of transparent pixels onto the white paper every picture is drawn on.

#include <cstdint>

namespace ink {

// c * a + 255 * (1 - a), rounded to nearest.
inline uint8_t OverWhite(uint8_t channel, uint8_t alpha) {
    return static_cast<uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

// One row of B, G, R, A pixels into B, G, R.
inline void BgraRowOverWhite(const uint8_t* bgra, uint8_t* bgr, int width) {
    for (int x = 0; x < width; ++x, bgra += 4, bgr += 3) {
        bgr[0] = OverWhite(bgra[0], bgra[3]);
        bgr[1] = OverWhite(bgra[1], bgra[3]);
        bgr[2] = OverWhite(bgra[2], bgra[3]);
    }
}

}  // namespace ink
