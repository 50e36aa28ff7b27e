#include "U_Main/windows/view_geometry.h"

#include <gtest/gtest.h>

#include "U_Main/settings/command_line.h"
#include "U_graphics/crop.h"

namespace ink {
namespace {

TEST(MainLayout, PanelsAndSplitterForAClientSizeAndOffset) {
    // 1001 x 700 client, splitter 40 pixels left of the centre.
    const MainLayout l = ComputeMainLayout(1001, 700, 40);
    EXPECT_EQ(l.splitter, (Box{500 - 40 - 4, 50, 8, 700 - 50 - 10 - kStatusStripHeight}));
    EXPECT_EQ(l.leftPanel, (Box{4, 58, 500 - 40 - 7, 700 - 50 - 21 - kStatusStripHeight}));
    EXPECT_EQ(l.rightPanel, (Box{500 - 40 + 3, 58, 500 + 40 - 7 + 1, l.leftPanel.height}));
    EXPECT_EQ(l.statusStrip, (Box{4, l.leftPanel.bottom() + 5, 993, kStatusStripHeight}));
    EXPECT_EQ(l.iconBar, (Box{4, 3, 993, 50}));
    EXPECT_EQ(l.icon17Left, 993 - 37);
    EXPECT_EQ(l.icon15Left, 993 - 37 - 76);
    // Slate's right panel is two pixels narrower.
    EXPECT_EQ(ComputeMainLayout(1001, 700, 40, true).rightPanel.width, l.rightPanel.width - 2);
}

TEST(MainLayout, SplitterOffsetIsClampedTenPixelsFromEitherEdge) {
    EXPECT_EQ(ComputeMainLayout(800, 600, 5000).splitterOffset, 390);
    EXPECT_EQ(ComputeMainLayout(800, 600, -5000).splitterOffset, -390);
    EXPECT_EQ(ComputeMainLayout(800, 600, kSplitterResetPending).leftPanel.width, 400 - 390 - 7);
}

TEST(IconBar, PressPositionMapsToIconNumber) {
    const int icon15 = 800;
    EXPECT_EQ(IconAt(9, icon15), 1);
    EXPECT_EQ(IconAt(5 + 38 * 13 + 20, icon15), 14);
    EXPECT_EQ(IconAt(icon15 + 4, icon15), 15);
    EXPECT_EQ(IconAt(icon15 + 40, icon15), 16);
    EXPECT_EQ(IconAt(icon15 + 80, icon15), 17);
}

TEST(Zoom, WheelStopsAtFivePercentAndAThousand) {
    EXPECT_EQ(WheelZoom(10, -120), 5);
    EXPECT_EQ(WheelZoom(5, -120), 5);
    EXPECT_EQ(WheelZoom(100, 120), 105);
    EXPECT_EQ(WheelZoom(1000, 120), 1000);
    EXPECT_EQ(Zoomed(100, 5), 5);  // a 100 x 100 picture at 5 % shows 5 x 5
}

// Each click of zoom + or zoom - moves one rung of the ladder; the ends stay put.
TEST(Zoom, ClicksStepAlongTheLadder) {
    const struct {
        int z;
        ZoomDirection direction;
        int next;
    } cases[] = {{100, ZoomDirection::In, 125},   {100, ZoomDirection::Out, 75},
                 {197, ZoomDirection::Out, 150},  {197, ZoomDirection::In, 200},
                 {5, ZoomDirection::Out, 5},      {6, ZoomDirection::Out, 5},
                 {1000, ZoomDirection::In, 1000}, {999, ZoomDirection::In, 1000},
                 {120, ZoomDirection::None, 120}};
    for (const auto& c : cases) EXPECT_EQ(NextZoom(c.z, c.direction), c.next) << c.z;
    // Held at the even pace, the whole range takes seconds, not a blink.
    int z = 197, steps = 0;
    while (z > kZoomMin) z = NextZoom(z, ZoomDirection::Out), ++steps;
    EXPECT_GE(kZoomRepeatDelayMs + (steps - 1) * kZoomRepeatIntervalMs, 1500);
}

TEST(Zoom, RightClickStepsAndFit) {
    EXPECT_EQ(StepZoomOut(250), 150);
    EXPECT_EQ(StepZoomOut(100), 90);
    EXPECT_EQ(StepZoomOut(14), 14);
    EXPECT_EQ(StepZoomIn(900), 1000);
    EXPECT_EQ(StepZoomIn(901), 901);
    // The smaller of the two ratios; beyond 100 % when the picture is small.
    EXPECT_EQ(FitZoom(600, 400, 1200, 600), 50);
    EXPECT_EQ(FitZoom(600, 400, 100, 100), 400);
    EXPECT_EQ(FitZoom(600, 400, 30000, 100), 5);
}

TEST(Panels, CentredAndBoundedPositions) {
    EXPECT_EQ(CentredPosition(501, 200), 150);
    EXPECT_EQ(BoundedPosition(-30, 500, 200), 0);  // smaller: inside the panel
    EXPECT_EQ(BoundedPosition(400, 500, 200), 300);
    EXPECT_EQ(BoundedPosition(20, 500, 800), 0);  // larger: covering it
    EXPECT_EQ(BoundedPosition(-400, 500, 800), -300);
}

TEST(Crop, RightToLeftDragCropsTheSameAreaAsLeftToRight) {
    const CropRect forward = CropSelection(10, 20, 50, 60, 200, 100);
    EXPECT_EQ(forward, (CropRect{10, 20, 51, 61}));
    EXPECT_EQ(CropSelection(50, 60, 10, 20, 200, 100), forward);
    EXPECT_EQ(CropSelection(50, 20, 10, 60, 200, 100), forward);
}

TEST(Crop, SelectionBeyondThePictureIsClamped) {
    EXPECT_EQ(CropSelection(150, 50, 400, 300, 200, 100), (CropRect{150, 50, 199, 99}));
    EXPECT_EQ(CropSelection(20, 30, -40, -10, 200, 100), (CropRect{0, 0, 21, 31}));
    // A click on the last column leaves nothing to crop.
    EXPECT_TRUE(CropSelection(199, 10, 199, 40, 200, 100).empty());

    Raster r(200, 100);
    r.setPixel(150, 50, kBlack);
    const CropRect c = CropSelection(150, 50, 400, 300, 200, 100);
    CropBitmap(r, c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(r.width(), 49);
    EXPECT_EQ(r.height(), 49);
    EXPECT_EQ(r.pixel(0, 0), kBlack);
}

// The preview is as large as the screen allows with the picture's own proportions, centred.
TEST(FullScreen, PlacementKeepsTheAspectRatio) {
    const struct {
        int pw, ph, sw, sh;
        Box expected;
    } cases[] = {
        {500, 500, 1920, 1080, {420, 0, 1080, 1080}},   // square on a wide screen
        {1500, 1000, 1920, 1200, {60, 0, 1800, 1200}},  // 3:2 on 16:10: not stretched
        {1700, 1000, 1920, 1080, {42, 0, 1836, 1080}},  // close to the screen's ratio
        {3000, 1000, 1920, 1080, {0, 220, 1920, 640}},  // wider than the screen
        {625, 1000, 1920, 1080, {622, 0, 675, 1080}},   // portrait
        {1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},   // the screen's own ratio
        {30000, 1, 1920, 1080, {0, 539, 1920, 1}},      // never less than a pixel
    };
    for (const auto& c : cases)
        EXPECT_EQ(FullScreenPlacement(c.pw, c.ph, c.sw, c.sh), c.expected) << c.pw << " x " << c.ph;
}

TEST(Pan, InertiaNeedsBothComponentsAboveTheThreshold) {
    // Velocity is twice the last movement: 12 and 4 pixels give 24 and 8.
    EXPECT_FALSE(InertiaStarts(24, 8, kInertiaThresholdSource));
    EXPECT_TRUE(InertiaStarts(24, 8, kInertiaThresholdDrawing));
    EXPECT_TRUE(InertiaStarts(-22, 12, kInertiaThresholdSource));
    EXPECT_FALSE(InertiaStarts(10, 40, kInertiaThresholdSource));
    EXPECT_EQ(InertiaDecay(24), 20);
    EXPECT_EQ(InertiaDecay(-24), -20);
    EXPECT_TRUE(InertiaLastTick(1, -1));
    EXPECT_FALSE(InertiaLastTick(2, 0));
}

TEST(Startup, MenuFontFollowsScreenResolution) {
    EXPECT_EQ(MenuFontPoints(96), 10);
    EXPECT_EQ(MenuFontPoints(120), 8);
    EXPECT_EQ(MenuFontPoints(144), 7);
}

TEST(CommandLine, FirstArgumentTable) {
    const struct {
        const char* argument;
        CommandLineAction action;
    } cases[] = {
        {"", CommandLineAction::None},
        {"HTTP://example.org/cat", CommandLineAction::WebPicture},
        {"http://example.org/cat.gif", CommandLineAction::WebPicture},
        {"https://example.org/cat.jpg", CommandLineAction::Picture},
        {"https://example.org/cat", CommandLineAction::None},
        {"/photos/CAT.JPEG", CommandLineAction::Picture},
        {"a.Png", CommandLineAction::Picture},
        {"a.bmp", CommandLineAction::Picture},
        {"a.gif", CommandLineAction::None},
        {"styles.IKP", CommandLineAction::ParameterFile},
        {"-silent", CommandLineAction::Silent},
        {"-SILENT", CommandLineAction::None},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassifyCommandLine(c.argument), c.action) << c.argument;
}

}  // namespace
}  // namespace ink
