#include "U_About/cylinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace ink {
namespace {

TEST(Cylinder, TableRunsFromFrontToBack) {
    const CylinderTable c = MakeCylinderTable();
    EXPECT_EQ(c[0], 112);
    EXPECT_EQ(c[360], -112);
    EXPECT_EQ(c[120], 56);  // the angle 120 x 0.008726646 is a hair below pi / 3
    EXPECT_EQ(c[179], 0);
    EXPECT_EQ(c[181], -1);
    for (int i = 1; i <= 360; ++i) EXPECT_LE(c[i], c[i - 1]) << i;
}

// A strip whose column x has the grey x mod 256, in blue only so that the channels stay apart.
Raster NumberedStrip() {
    Raster strip(kLogoStripWidth, 2, Bgr{0, 0, 0});
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) strip.scanLine(y)[3 * x] = x % 256;
    return strip;
}

// Several i land on one column; i runs from 360 down, so the smallest of them is drawn last.
int LastWriter(const CylinderTable& c, int column) {
    for (int i = 0; i <= 360; ++i)
        if (c[i] + 117 == column) return i;
    return -1;
}

TEST(Cylinder, MiddleIsTheStripBrightestAndSidesDarkened) {
    const Raster strip = NumberedStrip();
    const CylinderTable c = MakeCylinderTable();
    Raster picture(kAboutPictureWidth, 2);
    const int k = 100;
    RotateCylinderFrame(strip, k, c, picture);
    // Columns 0..4 and 230..234 are not covered.
    EXPECT_EQ(picture.scanLine(0)[0], 255);
    EXPECT_EQ(picture.scanLine(0)[3 * 234], 255);
    // The strip column under i is k + 360 - i; the shade |c[i]| div 2.
    struct Case {
        int column, shade;
    };
    for (const Case& e : {Case{117, 0}, Case{229, 56}, Case{5, 56}, Case{60, 28}}) {
        const int i = LastWriter(c, e.column);
        ASSERT_GE(i, 0) << e.column;
        EXPECT_EQ(std::abs(c[i]) / 2, e.shade) << e.column;
        EXPECT_EQ(picture.scanLine(1)[3 * e.column], std::max(0, (k + 360 - i) % 256 - e.shade))
            << e.column;
        EXPECT_EQ(picture.scanLine(1)[3 * e.column + 2], 0);
    }
    EXPECT_EQ(LastWriter(c, 229), 0);
    EXPECT_EQ(LastWriter(c, 117), 179);
}

TEST(Cylinder, TurningWrapsAroundTheStrip) {
    const Raster strip = NumberedStrip();
    const CylinderTable c = MakeCylinderTable();
    Raster a(kAboutPictureWidth, 2), b(kAboutPictureWidth, 2);
    RotateCylinderFrame(strip, kLogoStripWidth - 1, c, a);
    RotateCylinderFrame(strip, -1, c, b);
    EXPECT_EQ(a, b);
    // Column 117 (i = 179) shows strip column (1224 + 181) mod 1225 = 180.
    EXPECT_EQ(a.scanLine(0)[3 * 117], 180);
}

}  // namespace
}  // namespace ink
