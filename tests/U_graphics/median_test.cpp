#include <gtest/gtest.h>

#include <vector>

#include "U_graphics/byte_sums.h"
#include "U_graphics/filters.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;
using test::NoiseRaster;

// The window median exactly as described: gather the clipped window, counting-sort it, take the
// middle sample or the rounded-down mean of the two middle ones. The filter's sliding histogram
// must agree with it bit for bit.
Raster SortedWindowMedian(const Raster& src, int size) {
    const int r = size / 2;
    Raster out(src.width(), src.height());
    std::vector<uint8_t> samples[3];
    for (int x = 0; x < src.width(); ++x)
        for (int y = 0; y < src.height(); ++y) {
            for (auto& s : samples) s.clear();
            for (int j = -r; j <= r; ++j)
                for (int k = -r; k <= r; ++k)
                    if (src.contains(x + j, y + k)) {
                        const Bgr p = src.pixel(x + j, y + k);
                        samples[0].push_back(p.b);
                        samples[1].push_back(p.g);
                        samples[2].push_back(p.r);
                    }
            uint8_t m[3];
            for (int ch = 0; ch < 3; ++ch) {
                SortBytes(samples[ch], true);
                const size_t n = samples[ch].size();
                m[ch] =
                    n % 2 ? samples[ch][n / 2]
                          : static_cast<uint8_t>((samples[ch][n / 2 - 1] + samples[ch][n / 2]) / 2);
            }
            out.setPixel(x, y, {m[0], m[1], m[2]});
        }
    return out;
}

// Inner rows of windows from 5 x 5 on take the rank search: sixteen-byte steps (13 x 9, 17 x
// 15), 32-byte ones where the processor has them (30 x 20, 40 x 14, 28 x 13), and both paths;
// 3 x 3 rows go sixteen bytes at a time with a byte-by-byte rest (41 x 6).
TEST(MedianFilter, MatchesTheSortedWindowOnNoiseAndThinPictures) {
    struct Case {
        int w, h, size;
    };
    const Case cases[] = {{13, 9, 3},  {13, 9, 4},   {13, 9, 5}, {17, 15, 11},
                          {1, 12, 3},  {12, 1, 5},   {4, 3, 11}, {30, 20, 7},
                          {40, 14, 5}, {28, 13, 11}, {2, 5, 3},  {3, 3, 3},
                          {5, 2, 3},   {3, 40, 3},   {6, 9, 5},  {41, 6, 3}};
    for (bool avx2 : {true, false}) {
        SCOPED_TRACE(UseAvx2WhereAvailable(avx2) ? "AVX2" : "SSE2");
        for (const Case& c : cases) {
            const Raster src = NoiseRaster(c.w, c.h, 11 + c.size);
            EXPECT_EQ(MedianFilter(src, c.size), SortedWindowMedian(src, c.size))
                << c.w << "x" << c.h << " size " << c.size;
        }
    }
    UseAvx2WhereAvailable(true);
    // Few distinct values: long runs of equal samples around the middle.
    Raster coarse = NoiseRaster(25, 19, 3);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 25; ++x) {
            const Bgr p = coarse.pixel(x, y);
            coarse.setPixel(
                x, y, {static_cast<uint8_t>(p.b & 0xC0), static_cast<uint8_t>(p.g & 0x80), p.r});
        }
    EXPECT_EQ(MedianFilter(coarse, 5), SortedWindowMedian(coarse, 5));
}

TEST(MedianFilter, SizesZeroAndOneCopyAndTheInputStays) {
    const Raster src = NoiseRaster(6, 5);
    EXPECT_EQ(MedianFilter(src, 0), src);
    EXPECT_EQ(MedianFilter(src, 1), src);
    EXPECT_EQ(MedianFilter(src, -3), src);
    const Raster before = src;
    MedianFilter(src, 3);
    EXPECT_EQ(src, before);
}

TEST(MedianFilter, SingleOddPixelDisappears) {
    Raster r(7, 7, Grey(80));
    r.setPixel(3, 3, {255, 0, 17});
    EXPECT_EQ(MedianFilter(r, 3), Raster(7, 7, Grey(80)));
}

TEST(MedianFilter, CornerWindowIsClippedNotPadded) {
    // The corner sees (r + 1)^2 = 4 samples: 10, 20, 31, 40 -> (20 + 31) div 2 = 25.
    Raster r(3, 3, Grey(200));
    r.setPixel(0, 0, Grey(10));
    r.setPixel(1, 0, Grey(20));
    r.setPixel(0, 1, Grey(31));
    r.setPixel(1, 1, Grey(40));
    EXPECT_EQ(MedianFilter(r, 3).pixel(0, 0), Grey(25));
}

TEST(SortBytes, SortsBothWays) {
    std::vector<uint8_t> bytes{5, 255, 0, 5, 17};
    SortBytes(bytes, true);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 5, 5, 17, 255}));
    SortBytes(bytes, false);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{255, 17, 5, 5, 0}));
    std::vector<uint8_t> none;
    SortBytes(none, true);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace ink
