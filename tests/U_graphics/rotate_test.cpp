#include "U_graphics/rotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "U_graphics/arithmetic.h"
#include "U_graphics/effect_host.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::NoiseRaster;

TEST(Rotate90, ClockwiseMovesTheTopLeftCornerToTheTopRightAndBackRestores) {
    const Raster original = NoiseRaster(5, 3);
    Raster r = original;
    Rotate90(r, 90);
    ASSERT_EQ(r.width(), 3);
    ASSERT_EQ(r.height(), 5);
    EXPECT_EQ(r.pixel(2, 0), original.pixel(0, 0));
    EXPECT_EQ(r.pixel(0, 4), original.pixel(4, 2));
    Rotate90(r, -90);
    EXPECT_EQ(r, original);
    Rotate90(r, 0);  // any angle but 90 turns counter-clockwise
    EXPECT_EQ(r.pixel(0, 4), original.pixel(0, 0));
    Rotate90(r, 90);
    EXPECT_EQ(r, original);
}

TEST(RotateBitmap, ZeroDegreesDropsTheOuterRing) {
    QuietHost host;
    const Raster src = NoiseRaster(7, 6);
    Raster dst;
    RotateBitmap(host, src, dst, 0);
    ASSERT_EQ(dst.width(), 5);
    ASSERT_EQ(dst.height(), 4);
    for (int r = 0; r < 4; ++r)
        for (int q = 0; q < 5; ++q) ASSERT_EQ(dst.pixel(q, r), src.pixel(q + 1, r + 1));
}

TEST(RotateBitmap, DestinationSizes) {
    struct Case {
        int w, h, angle, expectW, expectH;
    };
    // 30 degrees on odd sizes needs sin 30 = -0.5 exactly: Round(-1.5) = -2, Round(-2.5) = -2.
    const Case cases[] = {{7, 6, 0, 5, 4},   {7, 4, 90, 2, 5}, {7, 4, -90, 2, 5},
                          {3, 3, 30, 3, 3},  {5, 5, 30, 4, 4}, {10, 10, 45, 12, 12},
                          {1, 1, 0, -1, -1}, {2, 2, 0, 0, 0},  {6, 3, 180, 4, 1}};
    for (const Case& c : cases) {
        const RotatedSize size = RotatedBitmapSize(c.w, c.h, c.angle);
        EXPECT_EQ(size.width, c.expectW) << c.w << "x" << c.h << " at " << c.angle;
        EXPECT_EQ(size.height, c.expectH) << c.w << "x" << c.h << " at " << c.angle;
        QuietHost host;
        Raster dst(3, 3);
        RotateBitmap(host, Raster(c.w, c.h, kBlack), dst, c.angle);
        EXPECT_EQ(dst.width(), std::max(c.expectW, 0));
        EXPECT_EQ(dst.height(), std::max(c.expectH, 0));
    }
}

// The rule as written, pixel by pixel with Round; the routine must agree at every angle, ties
// included (at 30 degrees s * A lands on halves).
Raster RotatedByTheRule(const Raster& src, int angle) {
    const long double theta = -angle * 3.14159265358979323846264338327950288L / 180.0L;
    const double s = static_cast<double>(std::sin(theta)), c = static_cast<double>(std::cos(theta));
    const int w = src.width(), h = src.height();
    const int dw = std::abs(Round(h * s)) + std::abs(Round(w * c)) - 2;
    const int dh = std::abs(Round(w * s)) + std::abs(Round(h * c)) - 2;
    Raster out(dw, dh);
    for (int r = 0; r < dh; ++r)
        for (int q = 0; q < dw; ++q) {
            const int a = 2 * (r - (dh - h) / 2 - h / 2) + 1;
            const int e = 2 * (q - (dw - w) / 2 - w / 2) + 1;
            const int sx = w / 2 + (Round(c * e - s * a) - 1) / 2;
            const int sy = h / 2 + (Round(s * e + c * a) - 1) / 2;
            out.setPixel(q, r, src.contains(sx, sy) ? src.pixel(sx, sy) : kWhite);
        }
    return out;
}

TEST(RotateBitmap, AgreesWithTheRuleAtEveryAngle) {
    QuietHost host;
    const Raster src = NoiseRaster(17, 12);
    for (int angle : {30, -30, 40, -40, 45, 60, 90, 135, 180, 270, 333}) {
        Raster dst;
        RotateBitmap(host, src, dst, angle);
        EXPECT_EQ(dst, RotatedByTheRule(src, angle)) << angle;
    }
}

TEST(RotateBitmap, CornersOutsideTheSourceAreWhite) {
    QuietHost host;
    Raster dst;
    RotateBitmap(host, Raster(40, 30, kBlack), dst, 45);
    EXPECT_EQ(dst.pixel(0, 0), kWhite);
    EXPECT_EQ(dst.pixel(dst.width() - 1, dst.height() - 1), kWhite);
    EXPECT_EQ(dst.pixel(dst.width() / 2, dst.height() / 2), kBlack);
}

TEST(RotateBitmap, PositiveAnglesTurnClockwise) {
    QuietHost host;
    Raster src(21, 21);
    src.fillRect({0, 0, 10, 10}, kBlack);  // top-left quarter
    Raster dst;
    RotateBitmap(host, src, dst, 90);
    EXPECT_EQ(dst.pixel(dst.width() - 3, 2), kBlack);  // now top-right
    EXPECT_EQ(dst.pixel(2, 2), kWhite);
}

struct CountingHost : QuietHost {
    void processMessages() override {
        ++messageRuns;
        if (cancelAfter >= 0 && messageRuns > cancelAfter) cancel = true;
    }
    void progressBegin() override { events.push_back(-1); }
    void progressUpdate(int p) override { events.push_back(p); }
    void progressEnd() override { events.push_back(-2); }
    int messageRuns = 0;
    int cancelAfter = -1;
    std::vector<int> events;
};

TEST(RotateBitmap, LetsMessagesRunEveryTenRowsOnlyInAFullConversion) {
    CountingHost full;
    Raster dst;
    RotateBitmap(full, Raster(32, 27), dst, 0);  // rows 24 .. 0: 20, 10, 0
    EXPECT_EQ(full.messageRuns, 3);
    CountingHost preview;
    preview.previewMode = true;
    RotateBitmap(preview, Raster(32, 27), dst, 0);
    EXPECT_EQ(preview.messageRuns, 0);
}

TEST(RotateBitmap, CancelStopsBeforeTheRemainingRows) {
    CountingHost host;
    host.cancelAfter = 0;  // the first message run (row 20) raises the request
    Raster dst;
    RotateBitmap(host, Raster(32, 27, kBlack), dst, 0);
    ASSERT_EQ(dst.height(), 25);
    EXPECT_EQ(dst.pixel(3, 21), kBlack);  // produced before the request
    EXPECT_EQ(dst.pixel(3, 20), kWhite);  // never produced: the fresh destination's white
}

TEST(RotateBitmapWithProgress, ReportsPassOneForwardAndPassThreeBack) {
    CountingHost forward;
    forward.busyFlag = true;
    Raster dst;
    RotateBitmapWithProgress(forward, Raster(12, 12), dst, 40);
    ASSERT_FALSE(forward.events.empty());
    EXPECT_EQ(forward.events.front(), -1);
    EXPECT_EQ(forward.events.back(), 33);  // (100 * 101 div 100 + 0) div 3: pass 1 complete
    CountingHost back;
    back.busyFlag = true;
    RotateBitmapWithProgress(back, Raster(12, 12), dst, -40);
    EXPECT_EQ(back.events.front(), 66);  // pass 3 starts two thirds along
    EXPECT_EQ(back.events.back(), -2);   // the last step of the last pass hides the bar
}

// The centre turn must give exactly what turning the whole raster and cutting its centre gives,
// including the rows a cancel leaves unmade (they show the previous raster or white) and the
// same message runs and progress events.
TEST(RotateCentreWithProgress, MatchesTurningEverythingAndCuttingTheCentre) {
    struct Case {
        int sourceW, sourceH, destW, destH, previousW, previousH, angle, cancelAfter;
    };
    const Case cases[] = {
        {41, 30, 31, 22, 50, 47, -40, -1},  // style 0 shape: a turned sketch back to the photo
        {41, 30, 31, 22, 50, 47, -40, 1},   // cancelled after the second message run
        {40, 31, 30, 21, 10, 12, -45, 2},   // previous smaller than the turned raster
        {33, 33, 40, 40, 60, 60, -30, -1},  // destination wider than the turned raster
        {25, 20, 23, 18, 23, 18, 0, 0},     // same size as before: setSize keeps everything
        {2, 2, 1, 1, 5, 5, 0, -1},          // turned raster empty: nothing drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sourceW << "x" << c.sourceH << " angle " << c.angle
                                          << " cancel " << c.cancelAfter);
        const Raster source = NoiseRaster(c.sourceW, c.sourceH);
        const Raster previous = NoiseRaster(c.previousW, c.previousH, 11);
        const Raster start = NoiseRaster(c.destW, c.destH, 23);

        CountingHost wholeHost;
        wholeHost.busyFlag = true;
        wholeHost.cancelAfter = c.cancelAfter;
        Raster turned = previous, expected = start;
        RotateBitmapWithProgress(wholeHost, source, turned, c.angle);
        expected.draw(turned, -((turned.width() - expected.width()) / 2),
                      -((turned.height() - expected.height()) / 2));

        CountingHost centreHost;
        centreHost.busyFlag = true;
        centreHost.cancelAfter = c.cancelAfter;
        Raster actual = start;
        RotateCentreWithProgress(centreHost, source, previous, actual, c.angle);

        EXPECT_EQ(actual, expected);
        EXPECT_EQ(centreHost.messageRuns, wholeHost.messageRuns);
        EXPECT_EQ(centreHost.events, wholeHost.events);
    }
}

// The host-free centre turn builds brushes: white, then the turned raster drawn centred.
TEST(RotateIntoCentre, MatchesTurningEverythingAndDrawingItCentredOnWhite) {
    struct Case {
        int sourceW, sourceH, destW, destH, angle;
    };
    const Case cases[] = {
        {100, 100, 100, 100, 45},  // turned raster wider than the brush
        {100, 100, 100, 100, 0},   // narrower: a white ring stays
        {17, 12, 21, 9, 333},      // odd sizes, wider and lower than the turned raster
        {2, 2, 3, 3, 0},           // turned raster empty: all white
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sourceW << "x" << c.sourceH << " angle " << c.angle);
        const Raster source = NoiseRaster(c.sourceW, c.sourceH);
        QuietHost host;
        Raster turned, expected(c.destW, c.destH);
        RotateBitmap(host, source, turned, c.angle);
        expected.draw(turned, (c.destW - turned.width()) / 2, (c.destH - turned.height()) / 2);

        Raster actual = NoiseRaster(c.destW, c.destH, 23);
        RotateIntoCentre(source, actual, c.angle);
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
}  // namespace ink
