/*
 * Sums each channel over every pixel, reading bytes as blue, green, red, then divides each sum by
 * the pixel count.
 */
#include "mean_colour.h"

namespace ink {

MeanColour ComputeMeanColour(const Raster& raster) {
    // An empty raster gives zeros, not the struct's defaults, and never reaches the division by
    // zero pixels.
    if (raster.empty()) return {0, 0, 0};
    int64_t blue = 0, green = 0, red = 0;
    for (int y = 0; y < raster.height(); ++y) {
        const uint8_t* p = raster.scanLine(y);
        for (int x = 0; x < raster.width(); ++x, p += 3) {
            blue += p[0];
            green += p[1];
            red += p[2];
        }
    }
    const int64_t pixels = static_cast<int64_t>(raster.width()) * raster.height();
    return {red / pixels, green / pixels, blue / pixels};
}

}  // namespace ink
