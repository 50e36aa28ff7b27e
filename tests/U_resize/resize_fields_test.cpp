/*
 * Tests ResizeFields, the text and scroll values behind the resize dialog, with no widgets.
 * activate() loads a source size at 100 %. Edits to pixel or percent text go through pixelsEdited
 * or percentEdited, which rewrite the other fields, cap values at their limits and return a
 * ResizeCorrection. Desktop size and keep ratio switch each other off. On OK, resetUnlessNumbers
 * and chosenWidth/chosenHeight read the two sides.
 */
#include "U_resize/resize_fields.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

// Returns fields already activated with the given source size, which every test starts from.
ResizeFields Activated(int w, int h) {
    ResizeFields f;
    f.activate(w, h);
    return f;
}

TEST(ResizeFields, ActivationShowsTheSourceAtOneHundredPercent) {
    const ResizeFields f = Activated(640, 480);
    EXPECT_EQ(f.width, "640");
    EXPECT_EQ(f.heightPercent, "100");
    EXPECT_EQ(f.widthScroll, 640);
    // The largest width is three times the source width (640 gives 1920), but never more than
    // 32768.
    EXPECT_EQ(f.maxWidth(), 1920);
    EXPECT_TRUE(f.keepRatio);
    EXPECT_FALSE(f.desktopSize);
    EXPECT_EQ(Activated(20000, 9000).maxWidth(), 32768);  // never past the largest picture
}

TEST(ResizeFields, TheOtherSideFollowsWhileTheRatioIsKept) {
    ResizeFields f = Activated(1000, 750);
    f.width = "500";
    EXPECT_EQ(f.pixelsEdited(ResizeSide::Width), ResizeCorrection::None);
    EXPECT_EQ(f.height, "375");
    EXPECT_EQ(f.widthPercent, "50");
    EXPECT_EQ(f.heightPercent, "50");
    EXPECT_EQ(f.heightScroll, 375);

    f.heightPercent = "200";
    f.percentEdited(ResizeSide::Height);
    EXPECT_EQ(f.height, "1500");
    EXPECT_EQ(f.width, "2000");

    f.keepRatio = false;
    f.width = "10";
    f.pixelsEdited(ResizeSide::Width);
    EXPECT_EQ(f.height, "1500");
}

// Each case starts from 1000 x 750 with desktop size on, and any edit must turn it off. A
// non-number, including "-5", restores 1000 and 100 %. Too large a value is capped at 300 %, which
// is 3000. A "0" percent gives width 1, the scroll bar's minimum, while the percent text stays
// "0".
TEST(ResizeFields, TypedTextIsCorrectedAsTheBoxesAllow) {
    struct Case {
        const char* typed;
        bool percent;
        const char* width;
        const char* widthPercent;
        ResizeCorrection correction;
    };
    const Case cases[] = {
        {"abc", false, "1000", "100", ResizeCorrection::NotANumber},
        {"-5", false, "1000", "100", ResizeCorrection::NotANumber},
        {"", false, "0", "0", ResizeCorrection::None},
        {"99999999999999", false, "3000", "300", ResizeCorrection::Capped},
        {"0", true, "1", "0", ResizeCorrection::None},  // the scroll bar's minimum
        {"301", true, "3000", "300", ResizeCorrection::Capped},
        {"x", true, "1000", "100", ResizeCorrection::NotANumber},
        {"25", true, "250", "25", ResizeCorrection::None},
    };
    for (const Case& c : cases) {
        ResizeFields f = Activated(1000, 750);
        f.desktopSize = true;
        (c.percent ? f.widthPercent : f.width) = c.typed;
        EXPECT_EQ(
            c.percent ? f.percentEdited(ResizeSide::Width) : f.pixelsEdited(ResizeSide::Width),
            c.correction)
            << c.typed;
        EXPECT_EQ(f.width, c.width) << c.typed;
        EXPECT_EQ(f.widthPercent, c.widthPercent) << c.typed;
        EXPECT_FALSE(f.desktopSize);
    }
}

// 1920 / 960 is 200 % and 1080 / 720 is 150 %. Desktop size turns keep ratio off. Turning keep
// ratio back on sets the height from the width, 1920 * 720 / 960 = 1440, and clears desktop size.
TEST(ResizeFields, DesktopSizeGivesItsPercentagesAndDropsTheRatio) {
    ResizeFields f = Activated(960, 720);
    f.desktopSizeSwitchedOn(1920, 1080);
    EXPECT_EQ(f.width, "1920");
    EXPECT_EQ(f.height, "1080");
    EXPECT_EQ(f.widthPercent, "200");
    EXPECT_EQ(f.heightPercent, "150");
    EXPECT_FALSE(f.keepRatio);
    f.keepRatioSwitchedOn();
    EXPECT_EQ(f.height, "1440");
    EXPECT_FALSE(f.desktopSize);
}

// A non-number in either box resets both sides to the source size. An over-long number makes
// chosenWidth return 32769, one past the largest picture.
TEST(ResizeFields, OkTakesBothSidesOrResetsBoth) {
    ResizeFields f = Activated(400, 300);
    f.width = "12a";
    f.height = "80";
    f.resetUnlessNumbers();
    EXPECT_EQ(f.chosenWidth(), 400);
    EXPECT_EQ(f.chosenHeight(), 300);
    f.width = "99999999999";
    EXPECT_EQ(f.chosenWidth(), 32769);  // beyond the limit, refused by the resampling
}

}  // namespace
}  // namespace ink
