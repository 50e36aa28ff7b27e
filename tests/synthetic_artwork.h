#pragma once
// Stand-ins for the shipped pencil and ink pictures, of the documented sizes and layouts, so
// that the styles lay real texture in tests even before the artwork is drawn.

#include <cstdint>
#include <cstdlib>

#include "U_graphics/artwork.h"

namespace ink::test {

inline uint8_t Level(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Diagonal hatching at a density that falls as `lightness` (0..255) rises.
inline uint8_t Hatch(int x, int y, int lightness) {
    const int gap = 2 + lightness / 24;
    return ((x + y) % gap == 0) ? Level(lightness / 3) : Level(lightness + 40);
}

inline Raster PencilStrip() {  // 512 x 166, dark left to white right
    Raster r(512, 166);
    for (int y = 0; y < 166; ++y)
        for (int x = 0; x < 512; ++x) {
            const uint8_t v = Level(x / 2 + ((x + 3 * y) % 7) - 3);
            r.setPixel(x, y, {v, v, v});
        }
    return r;
}

inline Raster Scribble() {  // 500 x 500, a dark diagonal band on white
    Raster r(500, 500);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            if (std::abs(x - y) < 120 && (x + 2 * y) % 9 < 5) r.setPixel(x, y, {40, 40, 40});
    return r;
}

inline Raster Stroke(bool curved) {  // 100 x 100, a line through the centre
    Raster r(100, 100);
    for (int x = 10; x < 90; ++x) {
        const int y = curved ? 50 - (x - 50) * (x - 50) / 160 + 5 : 50;
        for (int t = -1; t <= 1; ++t) r.setPixel(x, y + t, {60, 60, 60});
    }
    return r;
}

// A sheet of columns x rows tiles of w x h whose hatching lightens with the tile number.
inline Raster ToneSheet(int columns, int rows, int w, int h) {
    Raster r(columns * w, rows * h);
    const int count = columns * rows;
    for (int t = 0; t < count; ++t)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t v = Hatch(x, y, 20 + t * 235 / (count - 1));
                r.setPixel((t % columns) * w + x, (t / columns) * h + y, {v, v, v});
            }
    return r;
}

inline void FillPencilAndInkArtwork(Artwork& art) {
    art.pencilStrip = PencilStrip();
    art.pencilScribble = Scribble();
    art.pencilStroke = Stroke(false);
    art.pencilStroke2 = Stroke(true);
    art.pencilTones = ToneSheet(5, 2, 256, 205);
    art.inkTones = ToneSheet(3, 3, 100, 200);
}

}  // namespace ink::test
