#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "U_graphics/effect_host.h"
#include "U_graphics/lcg.h"
#include "U_graphics/parallel_rows.h"
#include "U_graphics/photo_styles.h"

namespace ink {
namespace {

// The blur as defined, pixel by pixel in place: the interior top down and left to right, then
// the top and bottom rows, then the left and right columns; corners stay.
void ReferenceBlur(Raster& r, int a, int n) {
    const int w = r.width(), h = r.height();
    auto at = [&](int x, int y, int c) -> uint8_t& { return r.scanLine(y)[3 * x + c]; };
    for (int pass = 0; pass < n; ++pass) {
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                for (int c = 0; c < 3; ++c) {
                    int s = a * at(x, y, c);
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (dx || dy) s += at(x + dx, y + dy, c);
                    at(x, y, c) = static_cast<uint8_t>(s / (a + 8));
                }
        auto edge = [&](int x, int y, int c, int s) {
            at(x, y, c) = static_cast<uint8_t>((s + a * at(x, y, c)) / (a + 5));
        };
        if (h >= 2)
            for (int y : {0, h - 1})
                for (int x = 1; x < w - 1; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const int j = y == 0 ? 1 : h - 2;
                        edge(x, y, c,
                             at(x - 1, y, c) + at(x + 1, y, c) + at(x - 1, j, c) + at(x, j, c) +
                                 at(x + 1, j, c));
                    }
        if (w >= 2)
            for (int x : {0, w - 1})
                for (int y = 1; y < h - 1; ++y)
                    for (int c = 0; c < 3; ++c) {
                        const int j = x == 0 ? 1 : w - 2;
                        edge(x, y, c,
                             at(x, y - 1, c) + at(x, y + 1, c) + at(j, y - 1, c) + at(j, y, c) +
                                 at(j, y + 1, c));
                    }
    }
}

struct LoggingHost : QuietHost {
    void processMessages() override { log.push_back(-100); }
    void progressBegin() override { log.push_back(-1); }
    void progressUpdate(int p) override { log.push_back(p); }
    void progressEnd() override { log.push_back(-2); }
    std::vector<int> log;
};

Raster Noise(int w, int h) {
    Lcg random(static_cast<uint32_t>(w * 31 + h));
    Raster r(w, h);
    for (size_t i = 0; i < r.byteSize(); ++i)
        r.bits()[i] = static_cast<uint8_t>(random.Random(256));
    return r;
}

// Small and odd shapes run the passes one after another; the large one on two threads, a pass
// following the one before it. Every case gives the defined pixels, and the host hears of the
// passes in order, as from one thread.
TEST(BlurPasses, GiveTheDefinedPixelsAndReportPassesInOrder) {
    struct Case {
        int w, h, a, n;
    };
    const Case cases[] = {{3, 3, 128, 13},     {4, 7, 1, 3},      {7, 3, 255, 2},
                          {2, 5, 128, 2},      {5, 2, 128, 2},    {1, 1, 128, 1},
                          {640, 400, 128, 13}, {640, 400, 40, 2}, {600, 500, 200, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " a " << c.a << " n " << c.n);
        Raster expected = Noise(c.w, c.h);
        Raster actual = expected, alone = expected;
        ReferenceBlur(expected, c.a, c.n);
        LoggingHost threaded, single;
        BlurPasses(threaded, true, actual, c.a, c.n);
        SetRowThreadLimit(1);
        BlurPasses(single, true, alone, c.a, c.n);
        SetRowThreadLimit(0);
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(alone, expected);
        EXPECT_EQ(threaded.log, single.log);
        EXPECT_EQ(static_cast<int>(std::count(single.log.begin(), single.log.end(), -100)), c.n);
    }
}

}  // namespace
}  // namespace ink
