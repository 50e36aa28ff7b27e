#include "U_graphics/pending_polygons.h"

#include <gtest/gtest.h>

#include "U_graphics/canvas.h"
#include "U_graphics/lcg.h"

namespace ink {
namespace {

// Runs of large, crossed and flat four-cornered polygons, some reaching past the canvas: every
// pixel read between them and the canvas laid at the end are those of drawing each at once.
TEST(PendingPolygons, ReadAndLaidAsIfEachWereDrawnAtOnce) {
    Lcg random(7);
    PendingPolygons pending;
    for (int round = 0; round < 40; ++round) {
        const int w = 1 + random.Random(60), h = 1 + random.Random(50);
        Raster drawn(w, h, Bgr{9, 9, 9}), kept(w, h, Bgr{9, 9, 9});
        const int count = 1 + random.Random(30);
        for (int i = 0; i < count; ++i) {
            Point corners[4];
            for (Point& p : corners)
                p = {std::clamp(random.Random(2 * w) - w / 2, 0, w - 1),
                     std::clamp(random.Random(2 * h) - h / 2, 0, h - 1)};
            if (i % 5 == 0) corners[2].y = corners[1].y;
            const Bgr colour{static_cast<uint8_t>(random.Random(256)),
                             static_cast<uint8_t>(random.Random(256)), static_cast<uint8_t>(i)};
            Canvas canvas(drawn);
            canvas.brushColor = canvas.penColor = colour;
            canvas.Polygon(corners);
            pending.add(corners, colour, w, h);
            for (int q = 0; q < 20; ++q) {
                const int x = random.Random(w), y = random.Random(h);
                const uint8_t* p = pending.pixel(kept, x, y);
                ASSERT_EQ((Bgr{p[0], p[1], p[2]}), drawn.pixel(x, y))
                    << "round " << round << ", polygon " << i << " at " << x << "," << y;
            }
        }
        pending.lay(kept);
        EXPECT_TRUE(pending.empty());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(kept.pixel(x, y), drawn.pixel(x, y)) << round << ": " << x << "," << y;
    }
}

}  // namespace
}  // namespace ink
