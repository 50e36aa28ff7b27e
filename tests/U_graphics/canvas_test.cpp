#include "U_graphics/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

const Bgr kRed{0, 0, 255}, kBlue{255, 0, 0};

int Count(const Raster& r, Bgr c) {
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) n += r.pixel(x, y) == c;
    return n;
}

TEST(Canvas, LineToExcludesTheEndPointAndMovesThePen) {
    Raster r(10, 10);
    Canvas c(r);
    c.MoveTo(1, 1);
    c.LineTo(5, 1);
    EXPECT_EQ(Count(r, kBlack), 4);
    EXPECT_EQ(r.pixel(5, 1), kWhite);
    c.LineTo(5, 4);  // continues from (5, 1), which it now draws
    EXPECT_EQ(r.pixel(5, 1), kBlack);
    EXPECT_EQ(r.pixel(5, 4), kWhite);
    c.MoveTo(3, 3);
    c.LineTo(3, 3);  // a zero-length line draws nothing
    EXPECT_EQ(r.pixel(3, 3), kWhite);
}

TEST(Canvas, EllipseStaysInsideItsRectangleWithOutlineAndFill) {
    Raster r(20, 20);
    Canvas c(r);
    c.penColor = kRed;
    c.brushColor = kBlue;
    c.Ellipse({2, 3, 13, 12});  // 11 x 9
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (x < 2 || x >= 13 || y < 3 || y >= 12) EXPECT_EQ(r.pixel(x, y), kWhite);
    EXPECT_EQ(r.pixel(7, 3), kRed);  // touches the middle of each side
    EXPECT_EQ(r.pixel(2, 7), kRed);
    EXPECT_EQ(r.pixel(12, 7), kRed);
    EXPECT_EQ(r.pixel(7, 11), kRed);
    EXPECT_EQ(r.pixel(7, 7), kBlue);
    EXPECT_EQ(r.pixel(2, 3), kWhite);  // corners stay outside
    // Symmetric coverage.
    for (int y = 3; y < 12; ++y)
        for (int x = 2; x < 13; ++x) EXPECT_EQ(r.pixel(x, y), r.pixel(14 - x, y)) << x << "," << y;
}

TEST(Canvas, TinyEllipsesCoverTheirBox) {
    struct Case {
        Rect box;
        int pixels;
    } cases[] = {{{0, 0, 1, 1}, 1}, {{0, 0, 2, 2}, 4}, {{0, 0, 3, 1}, 3}, {{0, 0, 0, 5}, 0}};
    for (const Case& k : cases) {
        Raster r(5, 5);
        Canvas c(r);
        c.Ellipse(k.box);
        EXPECT_EQ(Count(r, kBlack), k.pixels);
    }
}

TEST(Canvas, PolygonFillsTheInteriorAndOutlinesTheEdges) {
    Raster r(12, 12);
    Canvas c(r);
    c.penColor = kRed;
    c.brushColor = kRed;
    const Point square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    c.Polygon(square);
    EXPECT_EQ(Count(r, kRed), 49);  // 7 x 7: the outline closes the lower and right edges
    EXPECT_EQ(r.pixel(1, 1), kWhite);
    EXPECT_EQ(r.pixel(9, 9), kWhite);
    Raster t(12, 12);
    Canvas ct(t);
    ct.brushColor = kBlue;
    ct.penColor = kRed;
    const Point triangle[] = {{1, 1}, {10, 1}, {1, 10}};
    ct.Polygon(triangle);
    EXPECT_EQ(t.pixel(3, 3), kBlue);
    EXPECT_EQ(t.pixel(1, 5), kRed);
    EXPECT_EQ(t.pixel(9, 9), kWhite);
}

// The fill's spans in rows 0 .. height - 1 as the crossings' floating-point positions give them
// (each edge's x at the row, sorted, ceiling and floor with a 1e-9 slack), one span per line.
std::vector<std::string> FloatingPointSpans(std::span<const Point> p, int height) {
    std::vector<std::string> spans;
    for (int y = 0; y < height; ++y) {
        std::vector<double> xs;
        for (size_t i = 0; i < p.size(); ++i) {
            const Point& a = p[i];
            const Point& b = p[(i + 1) % p.size()];
            if (a.y == b.y) continue;
            const Point& lo = a.y < b.y ? a : b;
            const Point& hi = a.y < b.y ? b : a;
            if (y < lo.y || y >= hi.y) continue;
            xs.push_back(lo.x + static_cast<double>(y - lo.y) * (hi.x - lo.x) / (hi.y - lo.y));
        }
        std::stable_sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int x0 = static_cast<int>(std::ceil(xs[i] - 1e-9));
            const int x1 = static_cast<int>(std::floor(xs[i + 1] + 1e-9));
            if (x0 <= x1)
                spans.push_back(std::to_string(y) + ":" + std::to_string(x0) + "-" +
                                std::to_string(x1));
        }
    }
    return spans;
}

// Crossed, flat, thin, large and off-picture polygons of three to nine corners: the fill steps
// its crossings exactly and gives the spans the floating-point rule gives.
TEST(Canvas, PolygonFillSpansFollowTheFloatingPointCrossings) {
    Lcg random(11);
    for (int t = 0; t < 2000; ++t) {
        const int size = t % 4 == 0 ? 4000 : 60, height = size / 2;
        std::vector<Point> points(3 + random.Random(7));
        for (Point& p : points)
            p = {random.Random(size) - size / 4, random.Random(size) - size / 4};
        if (t % 7 == 0) points[1].y = points[0].y;
        if (t == 1) points = {{-(1 << 21), 3}, {1 << 21, 40}, {5, 20}};  // beyond the exact range
        std::vector<std::string> spans;
        PolygonFillSpans(points, height, [&](int y, int x0, int x1) {
            spans.push_back(std::to_string(y) + ":" + std::to_string(x0) + "-" +
                            std::to_string(x1));
        });
        ASSERT_EQ(spans, FloatingPointSpans(points, height)) << "polygon " << t;
    }
}

TEST(Canvas, FloodFillStopsAtTheBorderAndNeverLoopsOnItsOwnColour) {
    Raster r(10, 10);
    Canvas c(r);
    c.penColor = kRed;
    c.brushClear = true;
    c.Rectangle({2, 2, 8, 8});
    c.brushClear = false;
    c.brushColor = kBlue;
    c.FloodFillBorder(4, 4, kRed);
    EXPECT_EQ(Count(r, kBlue), 16);  // the 4 x 4 inside
    c.brushColor = kWhite;           // same as the surface
    c.FloodFillSurface(0, 0, kWhite);
    EXPECT_EQ(Count(r, kBlue), 16);
}

TEST(Canvas, StretchDrawScalesThePictureOntoTheRectangle) {
    Raster pic(2, 2);
    pic.setPixel(1, 1, kRed);
    Raster r(8, 8);
    Canvas c(r);
    c.StretchDraw({0, 0, 4, 4}, pic);
    EXPECT_EQ(Count(r, kRed), 4);
    EXPECT_EQ(r.pixel(3, 3), kRed);
    EXPECT_EQ(r.pixel(1, 1), kWhite);
}

// A wide pen's dot is the disc inscribed in its pen-sized square, wherever it lands (the disc is
// worked out once and shifted): dots along a line across the picture and past its edges, for
// every pen width up to 12, against discs filled span by span where each dot is.
TEST(Canvas, WidePenDotsAreTheDiscWhereverTheyLand) {
    for (int pen = 2; pen <= 12; ++pen) {
        Raster drawn(90, 40), expected(90, 40);
        Canvas c(drawn);
        c.penWidth = pen;
        c.penColor = kRed;
        c.MoveTo(-7, -5);
        c.LineTo(96, 45);
        LinePixels(-7, -5, 96, 45, [&](int x, int y) {
            const int half = pen / 2;
            const Rect disc{x - half, y - half, x - half + pen, y - half + pen};
            for (int row = disc.top; row < disc.bottom; ++row) {
                int x0, x1;
                if (EllipseSpan(disc, row, x0, x1))
                    expected.fillRect({x0, row, x1 + 1, row + 1}, kRed);
            }
        });
        EXPECT_EQ(drawn, expected) << "pen " << pen;
    }
}

}  // namespace
}  // namespace ink
