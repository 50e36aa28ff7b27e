/*
 * Tests the histogram helpers: counting each channel, the inclusive running sum of weights, and
 * equalisation. Equalisation is checked with exact outputs on two-value pictures. On a gradient it
 * is checked for several exponents: each channel's mapping must never reverse the order of values
 * and must lift the brightest input to 254 or more.
 */
#include <gtest/gtest.h>

#include "U_graphics/filters.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::GradientRaster;
using test::Grey;

// Pixels are written blue, green, red, so all three reds are 3 and the blues are 1, 1 and 7.
// Filling red with 99 first shows that ComputeHistograms clears its outputs: red[0] must come back
// 0.
TEST(ComputeHistograms, CountsEachChannelAfterClearing) {
    Raster r(3, 1);
    r.setPixel(0, 0, {1, 2, 3});
    r.setPixel(1, 0, {1, 9, 3});
    r.setPixel(2, 0, {7, 2, 3});
    Histogram red, green, blue;
    red.fill(99);
    ComputeHistograms(r, red, green, blue);
    EXPECT_EQ(red[3], 3);
    EXPECT_EQ(red[0], 0);
    EXPECT_EQ(green[2], 2);
    EXPECT_EQ(green[9], 1);
    EXPECT_EQ(blue[1], 2);
    EXPECT_EQ(blue[7], 1);
}

// Each out[i] sums w[0..i], so empty bins repeat the previous sum: 1.5, then 3.5 from index 2,
// then 3.75 at 255. These fractions add exactly in float, so EXPECT_EQ is safe to use.
TEST(CumulateHistogram, InclusiveRunningSums) {
    HistogramWeights w{}, out{};
    w[0] = 1.5f;
    w[2] = 2.0f;
    w[255] = 0.25f;
    CumulateHistogram(w, out);
    EXPECT_EQ(out[0], 1.5f);
    EXPECT_EQ(out[1], 1.5f);
    EXPECT_EQ(out[2], 3.5f);
    EXPECT_EQ(out[254], 3.5f);
    EXPECT_EQ(out[255], 3.75f);
}

TEST(EqualizeHistogram, WorkedTwoValuePicture) {
    Raster r(2, 2, Grey(50));
    r.setPixel(1, 0, Grey(100));
    r.setPixel(1, 1, Grey(100));
    EqualizeHistogram(r, 1.0f);
    EXPECT_EQ(r.pixel(0, 0), Grey(127));  // Trunc(255 / 2 * 1)
    EXPECT_EQ(r.pixel(1, 0), Grey(255));
}

TEST(EqualizeHistogram, KeepsTheOrderAndLiftsTheTopToWhite) {
    for (float exponent : {1.0f, 0.3f, 0.2f}) {
        Raster r = GradientRaster(64, 48);
        const Raster before = r;
        EqualizeHistogram(r, exponent);
        uint8_t maxBefore[3] = {0, 0, 0}, maxAfter[3] = {0, 0, 0};
        // For each channel the mapping is one table: sort pixels by input and check outputs.
        for (int ch = 0; ch < 3; ++ch) {
            // mapped[v] holds the output seen for input v, or -1 where v never occurs. Because one
            // table maps the whole channel, later pixels with the same input overwrite it with the
            // same value.
            int mapped[256];
            std::fill(std::begin(mapped), std::end(mapped), -1);
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x) {
                    const uint8_t in = before.scanLine(y)[3 * x + ch];
                    const uint8_t out = r.scanLine(y)[3 * x + ch];
                    mapped[in] = out;
                    maxBefore[ch] = std::max(maxBefore[ch], in);
                    maxAfter[ch] = std::max(maxAfter[ch], out);
                }
            // Walking the inputs upward, each output must be at least the previous one, so
            // equalisation never swaps the order of two values.
            int last = -1;
            for (int v = 0; v < 256; ++v)
                if (mapped[v] >= 0) {
                    EXPECT_GE(mapped[v], last) << "exponent " << exponent << " value " << v;
                    last = mapped[v];
                }
            // The test allows the top value to fall one short of 255.
            EXPECT_GE(mapped[maxBefore[ch]], 254) << "exponent " << exponent;
        }
    }
}

// The middle pixel is also 10, so the three pixels map to 127, 127 and 255. Values absent from the
// picture must add nothing, even though pow(0, 0) is 1.
TEST(EqualizeHistogram, ZeroCountsWeighNothingEvenWithExponentZero) {
    // Exponent 0 weighs every value present as 1: two values present map to 127 and 255.
    Raster r(3, 1, Grey(10));
    r.setPixel(2, 0, Grey(200));
    EqualizeHistogram(r, 0.0f);
    EXPECT_EQ(r.pixel(0, 0), Grey(127));
    EXPECT_EQ(r.pixel(2, 0), Grey(255));
}

}  // namespace
}  // namespace ink
