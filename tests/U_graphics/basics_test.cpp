/*
 * Google Test checks of the basic graphics helpers: rounding and scaled division, the Lcg
 * generator's recurrence and repeatability, Raster resizing, stretching and clipped drawing, and
 * how ReportProgress turns passes and steps into progress bar events on an effect host.
 */
#include <gtest/gtest.h>

#include "U_graphics/arithmetic.h"
#include "U_graphics/effect_host.h"
#include "U_graphics/lcg.h"
#include "U_graphics/progress.h"
#include "U_graphics/raster.h"

namespace ink {
namespace {

TEST(Arithmetic, RoundIsHalfToEvenAndMulDivHalfAwayFromZero) {
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(-3.5), -4);
    EXPECT_EQ(MulDiv(1, 3, 2), 2);    // 1.5 -> 2
    EXPECT_EQ(MulDiv(-1, 3, 2), -2);  // -1.5 -> -2
    EXPECT_EQ(MulDiv(5, 65536, 10), 32768);
    EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000);  // 64-bit intermediate
    EXPECT_EQ(Clamp255(-3), 0);
    EXPECT_EQ(Clamp255(300), 255);
}

TEST(Lcg, FollowsTheStatedRecurrenceAndRepeats) {
    Lcg a(1969), b(1969);
    // The next seed is seed times 134775813 plus 1, wrapping at 2^32, and Random(n) takes the top
    // 32 bits of the 64-bit product of that seed and n, so its result lies in 0 .. n - 1.
    const uint32_t next = 1969u * 134775813u + 1u;
    EXPECT_EQ(a.Random(1000), static_cast<int>((uint64_t{next} * 1000) >> 32));
    EXPECT_EQ(a.seed(), next);
    // One call on b, whatever its range, puts it on the same seed as a after a's first call.
    b.Random(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Random(i + 1), b.Random(i + 1));
    // With n = 1 the product is below 2^32, so the result is always 0.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Random(1), 0);
}

TEST(Raster, SetSizeKeepsOverlapAndWhitensNewPixels) {
    Raster r(2, 2, kBlack);
    r.setSize(3, 3);
    EXPECT_EQ(r.pixel(1, 1), kBlack);
    EXPECT_EQ(r.pixel(2, 0), kWhite);
    EXPECT_EQ(r.pixel(0, 2), kWhite);
}

TEST(Raster, CopyRectStretchesNearestAndClips) {
    Raster src(2, 1);
    src.setPixel(0, 0, {1, 2, 3});
    src.setPixel(1, 0, {4, 5, 6});
    Raster dst(4, 2, kBlack);
    // Stretching 2 x 1 into 4 x 2 makes each source pixel cover a 2 x 2 block of the destination.
    dst.copyRect({0, 0, 4, 2}, src, {0, 0, 2, 1});
    EXPECT_EQ(dst.pixel(0, 0), (Bgr{1, 2, 3}));
    EXPECT_EQ(dst.pixel(1, 1), (Bgr{1, 2, 3}));
    EXPECT_EQ(dst.pixel(2, 0), (Bgr{4, 5, 6}));
    EXPECT_EQ(dst.pixel(3, 1), (Bgr{4, 5, 6}));
    Raster small(2, 2, kBlack);
    small.draw(src, 1, 1);  // clipped to one pixel
    EXPECT_EQ(small.pixel(1, 1), (Bgr{1, 2, 3}));
    EXPECT_EQ(small.pixel(0, 1), kBlack);
}

struct RecordingHost : QuietHost {
    // Begin is logged as -1 and end as -2; other entries are bar positions.
    void progressBegin() override { events.push_back(-1); }
    void progressUpdate(int p) override { events.push_back(p); }
    void progressEnd() override { events.push_back(-2); }
    std::vector<int> events;
};

TEST(ReportProgress, MapsPassesOntoTheBarAndEndsOnTheLastStep) {
    RecordingHost host;
    ReportProgress(host, 0, 100, 1, 1);
    EXPECT_TRUE(host.events.empty()) << "nothing while the busy flag is clear";
    host.busyFlag = true;
    ReportProgress(host, 0, 100, 1, 3);
    ReportProgress(host, 50, 100, 2, 3);
    ReportProgress(host, 100, 100, 3, 3);
    ReportProgress(host, 5, 10, 1, 0);  // stepCount 0: ignored
    // Step 1 begins the bar and reports 0, step 2 reports 50, and the last step at full ends the
    // bar instead of reporting 100.
    EXPECT_EQ(host.events, (std::vector<int>{-1, 0, 50, -2}));
    EXPECT_EQ(ProgressBarPosition(101, 100, 1, 1), 102);  // clamped by the bar, not here
}

}  // namespace
}  // namespace ink
