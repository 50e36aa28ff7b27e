/*
 * Builds a deterministic photo-like picture from three sine and cosine gradients over normalised
 * coordinates, a solid red disc, a darkened rectangle and fixed-seed grain, each channel clamped
 * into a byte.
 */
#include "bench_pictures.h"

#include <algorithm>
#include <cmath>

#include "U_graphics/lcg.h"

namespace ink {

Raster SyntheticPhoto(int w, int h) {
    Raster r(w, h);
    // The fixed seed gives every call the same grain, so runs compare like with like.
    Lcg random(1969);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = r.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
            double red = 120 + 90 * std::sin(6.0 * u + 2.0 * v);
            double green = 110 + 80 * std::cos(4.0 * v - 3.0 * u);
            double blue = 90 + 60 * std::sin(9.0 * u * v + 1.0);
            const double dx = u - 0.6, dy = v - 0.4;
            // dx² + dy² < 0.04 is a radius of 0.2 in normalised units around (0.6, 0.4), so on a
            // non-square picture the disc is an ellipse in pixels.
            if (dx * dx + dy * dy < 0.04) red = 230, green = 60, blue = 40;  // a disc
            if (u > 0.1 && u < 0.3 && v > 0.55 && v < 0.9) red *= 0.4, green *= 0.5;
            const int grain = random.Random(25) - 12;
            // Bytes go blue, green, red; clamping keeps sums such as the disc's 230 red plus grain
            // from wrapping in the cast.
            p[0] = static_cast<uint8_t>(std::clamp(blue + grain, 0.0, 255.0));
            p[1] = static_cast<uint8_t>(std::clamp(green + grain, 0.0, 255.0));
            p[2] = static_cast<uint8_t>(std::clamp(red + grain, 0.0, 255.0));
        }
    }
    return r;
}

}  // namespace ink
