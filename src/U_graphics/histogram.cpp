// Histograms and histogram equalisation with an exponent on the counts.

#include <algorithm>
#include <cmath>

#include "arithmetic.h"
#include "filters.h"

namespace ink {

void ComputeHistograms(const Raster& raster, Histogram& red, Histogram& green, Histogram& blue) {
    // The counts are cleared first, so callers may pass histograms that still hold earlier values.
    red.fill(0);
    green.fill(0);
    blue.fill(0);
    const int w = raster.width();
    for (int y = 0; y < raster.height(); ++y) {
        const uint8_t* p = raster.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            // Pixels are stored blue, green, red, so byte 0 is counted toward blue.
            ++blue[p[0]];
            ++green[p[1]];
            ++red[p[2]];
        }
    }
}

void CumulateHistogram(const HistogramWeights& weights, HistogramWeights& cumulated) {
    cumulated[0] = weights[0];
    for (int i = 1; i < 256; ++i) cumulated[i] = cumulated[i - 1] + weights[i];
}

namespace {

// The mapping of one channel: Trunc(255 / total * cdf[v]) over the weighted counts.
std::array<uint8_t, 256> EqualizingTable(const Histogram& counts, float exponent) {
    HistogramWeights weights{};
    float total = 0.0f;
    for (int v = 0; v < 256; ++v) {
        // A value that no pixel has adds no weight; without this test, pow(0, 0) would count as 1
        // when the exponent is 0.
        weights[v] = counts[v] == 0
                         ? 0.0f
                         : static_cast<float>(std::pow(static_cast<long double>(counts[v]),
                                                       static_cast<long double>(exponent)));
        total += weights[v];
    }
    HistogramWeights cdf;
    CumulateHistogram(weights, cdf);
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        // Example: with exponent 1 and a channel of four pixels, two at 0 and two at 255, the
        // total is 4. Value 0 maps to 255 / 4 * 2 = 127.5, truncated to 127, and value 255 maps to
        // 255.
        const double mapped = 255.0 / total * cdf[v];
        // Values no pixel has can be NaN (an empty channel) and are never looked up.
        table[v] = std::isfinite(mapped) ? Clamp255(Trunc(std::clamp(mapped, -1.0, 256.0))) : 0;
    }
    return table;
}

}  // namespace

void EqualizeHistogram(Raster& raster, float exponent) {
    Histogram red, green, blue;
    ComputeHistograms(raster, red, green, blue);
    // Each channel gets its own table from its own counts, so the channels are stretched
    // independently and hues can shift.
    const auto mapB = EqualizingTable(blue, exponent);
    const auto mapG = EqualizingTable(green, exponent);
    const auto mapR = EqualizingTable(red, exponent);
    const int w = raster.width();
    for (int y = 0; y < raster.height(); ++y) {
        uint8_t* p = raster.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            p[0] = mapB[p[0]];
            p[1] = mapG[p[1]];
            p[2] = mapR[p[2]];
        }
    }
}

}  // namespace ink
