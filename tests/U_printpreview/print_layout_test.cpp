#include "U_printpreview/print_layout.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

// US Letter at 300 dpi, landscape and portrait.
const PrintPage kLandscape{3300, 2550, 300, 300};
const PrintPage kPortrait{2550, 3300, 300, 300};

TEST(PrintLayout, PrinterPixelsPerDrawingPixelAreWholeRatios) {
    EXPECT_EQ(ResolutionRatio(300, 96), 3);
    EXPECT_EQ(ResolutionRatio(600, 96), 6);
    EXPECT_EQ(ResolutionRatio(1200, 96), 12);
    // A printer coarser than the screen still prints the drawing, one dot per pixel.
    EXPECT_EQ(ResolutionRatio(72, 96), 1);
}

TEST(PrintLayout, CentredDrawingPrintsAt94PercentOfThePreviewSize) {
    const PlacementRect r = PrintTarget(kLandscape, 168, 130, 1000, 800, 3, 3, {100, 0, 0});
    EXPECT_EQ(r, (PlacementRect{(3300 - 2820) / 2, (2550 - 2256) / 2, 2820, 2256}));
    // Twice the scale, twice the size.
    const PlacementRect big = PrintTarget(kLandscape, 168, 130, 1000, 800, 3, 3, {200, 0, 0});
    EXPECT_EQ(big.width, 5640);
    EXPECT_EQ(big.left, (3300 - 5640) / 2);
}

TEST(PrintLayout, OffsetsMoveThePrintByTheirShareOfThePreview) {
    // 20 preview pixels on a 130-pixel-wide preview move the print by 20/130 of the page width.
    const PlacementRect centred = PrintTarget(kPortrait, 130, 168, 800, 1000, 3, 3, {100, 0, 0});
    const PlacementRect moved = PrintTarget(kPortrait, 130, 168, 800, 1000, 3, 3, {100, 20, -20});
    EXPECT_EQ(moved.left - centred.left, 2550 * 20 / 130);
    EXPECT_EQ(moved.top - centred.top, -(3300 * 20 / 168));
    EXPECT_EQ(moved.width, centred.width);
}

TEST(PrintLayout, FullPageLeavesFivePercentBelowTheLongSide) {
    struct Case {
        PrintPage page;
        int width, height, expected;
    };
    const Case cases[] = {
        // Wider than tall: the width decides (3300 x 100 / 3000 = 110).
        {kLandscape, 1000, 800, 105},
        // Taller than wide: the height (3300 x 100 / 3000 = 110).
        {kPortrait, 800, 1000, 105},
        // Square counts as wide.
        {kPortrait, 500, 500, 2550 * 100 / 1500 - 5},
        // Far larger than the page: the smallest scale the box holds.
        {kPortrait, 30000, 10000, kScaleMin},
        // A thumbnail: the largest.
        {kPortrait, 2, 2, kScaleMax},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullPageScale(c.page, c.width, c.height, 3, 3), c.expected)
            << c.width << " x " << c.height;
}

TEST(PrintLayout, PagePreviewKeepsThePageProportion) {
    // Portrait: 130 wide; landscape: 130 high. Centred right of the 180-pixel control column.
    const PlacementRect portrait = PagePreview(kPortrait, false, 480, 330);
    EXPECT_EQ(portrait.width, 130);
    EXPECT_EQ(portrait.height, 129 * 130 / 100);  // p = 3300 x 100 div 2550 = 129
    EXPECT_EQ(portrait.left, (480 - 130 - 180) / 2 + 180);
    EXPECT_EQ(portrait.top, (330 - portrait.height) / 2);
    const PlacementRect landscape = PagePreview(kLandscape, true, 480, 330);
    EXPECT_EQ(landscape.height, 130);
    EXPECT_EQ(landscape.width, 130 * 100 / 77);  // p = 2550 x 100 div 3300 = 77
}

TEST(PrintLayout, PreviewPlacesTheDrawingAtItsPrinterSize) {
    // 168 x 130 preview of the landscape page; sx = 330, sy = 318.
    const PlacementRect r = PreviewDrawing(kLandscape, 168, 130, 1000, 800, 3, 3, {100, 0, 0});
    EXPECT_EQ(r, (PlacementRect{(168 - 150) / 2, (130 - 120) / 2, 150, 120}));
    const PlacementRect moved = PreviewDrawing(kLandscape, 168, 130, 1000, 800, 3, 3, {50, 7, -3});
    EXPECT_EQ(moved, (PlacementRect{(168 - 75) / 2 + 7, (130 - 60) / 2 - 3, 75, 60}));
}

TEST(PrintLayout, DegenerateSizesDivideByNothing) {
    const PrintPage tiny{1, 1, 300, 300};
    EXPECT_NO_FATAL_FAILURE(PagePreview(tiny, true, 480, 330));
    EXPECT_GE(PreviewDrawing(tiny, 130, 130, 32768, 15001, 3, 3, {1000, 0, 0}).width, 0);
    EXPECT_EQ(PrintTarget(kPortrait, 0, 0, 1, 1, 3, 3, {100, 200, 200}).width, 2);
}

}  // namespace
}  // namespace ink
