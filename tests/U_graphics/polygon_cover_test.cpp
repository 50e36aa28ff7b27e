#include "U_graphics/polygon_cover.h"

#include <gtest/gtest.h>

#include "U_graphics/canvas.h"
#include "U_graphics/lcg.h"

namespace ink {
namespace {

// Random four-cornered polygons (crossed, flat, with corners on the box's edges, some wider
// than a few 64-pixel words): the cover holds exactly the pixels Canvas::Polygon paints, and
// reports them as separate runs within the columns asked for.
TEST(PolygonCover, HoldsExactlyThePixelsThePolygonPaints) {
    Lcg random(3);
    PolygonCover cover;
    for (int t = 0; t < 600; ++t) {
        const int w = 1 + random.Random(t % 3 == 0 ? 200 : 40), h = 1 + random.Random(30);
        Point points[4];
        for (Point& p : points) p = {random.Random(w), random.Random(h)};
        if (t % 10 == 0) points[1].y = points[0].y;  // a flat edge
        Raster drawn(w, h);
        Canvas canvas(drawn);
        canvas.penColor = canvas.brushColor = kBlack;
        canvas.Polygon(points);
        cover.take(points, w, h);
        const int from = random.Random(w), to = from + random.Random(w - from + 1);
        for (int y = 0; y < h; ++y) {
            std::vector<bool> covered(w, false);
            int previousLast = -1;
            cover.forEachRun(y, from, to, [&](int first, int last) {
                ASSERT_TRUE(from <= first && first < last && last <= to);
                ASSERT_GT(first, previousLast);  // left to right, never touching
                previousLast = last;
                for (int x = first; x < last; ++x) covered[x] = true;
            });
            for (int x = from; x < to; ++x)
                EXPECT_EQ(covered[x], drawn.pixel(x, y) == kBlack) << t << ": " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace ink
