/*
 * Checks the window style functions without any window. Stepping with NextWindowStyle from
 * Charcoal visits Obsidian, then Slate, then wraps back. Names and skin numbers map to styles and
 * back, and captions depend on the language name. ThemeFor gives each style a distinct window
 * colour with readable text contrast.
 */
#include "U_Main/settings/window_styles.h"

#include <gtest/gtest.h>

#include "U_Main/settings/window_theme.h"

namespace ink {
namespace {

// Four steps give three names and then the first again, so the cycle has three styles. The name
// round trip must hold for every entry of kWindowStyles, and a name that matches no style gives an
// empty result.
TEST(WindowStyles, InsertCyclesCharcoalObsidianSlate) {
    WindowStyle style = WindowStyle::Charcoal;
    std::vector<std::string_view> names;
    for (int i = 0; i < 4; ++i) {
        names.push_back(WindowStyleName(style));
        style = NextWindowStyle(style);
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"Charcoal Dark Slate", "Obsidian",
                                                    "Slate Classico", "Charcoal Dark Slate"}));
    for (WindowStyle s : kWindowStyles) EXPECT_EQ(WindowStyleNamed(WindowStyleName(s)), s);
    EXPECT_FALSE(WindowStyleNamed("Windows"));
}

// The skin numbers are 1 Charcoal, 2 Slate and 3 Obsidian, which is not the cycle order.
// StyleOfSkinNumber gives nothing for 1 and for 0, so only 2 and 3 change the style.
TEST(WindowStyles, SkinNumbersFollowTheSettingsFile) {
    EXPECT_EQ(SkinNumberOf(WindowStyle::Charcoal), 1);
    EXPECT_EQ(SkinNumberOf(WindowStyle::Slate), 2);
    EXPECT_EQ(SkinNumberOf(WindowStyle::Obsidian), 3);
    EXPECT_EQ(StyleOfSkinNumber(2), WindowStyle::Slate);
    EXPECT_EQ(StyleOfSkinNumber(3), WindowStyle::Obsidian);
    EXPECT_FALSE(StyleOfSkinNumber(1));  // Charcoal is already the start-up style
    EXPECT_FALSE(StyleOfSkinNumber(0));
}

// Only the language string "Japanese" selects translated captions; any other string, known or not,
// gets the English caption.
TEST(WindowStyles, JapaneseHasItsOwnCaptions) {
    EXPECT_EQ(WindowStyleCaption(WindowStyle::Charcoal, "Japanese"), "チャコール");
    EXPECT_EQ(WindowStyleCaption(WindowStyle::Obsidian, "Japanese"), "黒曜石");
    EXPECT_EQ(WindowStyleCaption(WindowStyle::Slate, "Japanese"), "スレート");
    EXPECT_EQ(WindowStyleCaption(WindowStyle::Slate, "French"), "Slate");
    EXPECT_EQ(WindowStyleCaption(WindowStyle::Charcoal, "void"), "Charcoal");
}

// Each style's sheet must keep no '@'. Window and window-text lightness must differ by more than
// 120 on Qt's 0 to 255 scale, and no two styles may share a window colour. Slate sets slatePanels
// and Obsidian does not.
TEST(WindowThemes, EachStyleLooksItsOwnAndKeepsTextReadable) {
    for (WindowStyle style : kWindowStyles) {
        const WindowTheme theme = ThemeFor(style);
        EXPECT_FALSE(theme.styleSheet.contains('@')) << "unreplaced token";
        const QColor window = theme.palette.color(QPalette::Window);
        const QColor text = theme.palette.color(QPalette::WindowText);
        EXPECT_GT(std::abs(window.lightness() - text.lightness()), 120) << WindowStyleName(style);
        for (WindowStyle other : kWindowStyles) {
            if (other == style) continue;
            EXPECT_NE(ThemeFor(other).palette.color(QPalette::Window), window);
        }
    }
    EXPECT_TRUE(ThemeFor(WindowStyle::Slate).slatePanels);
    EXPECT_FALSE(ThemeFor(WindowStyle::Obsidian).slatePanels);
    EXPECT_EQ(ThemeFor(WindowStyle::Slate).rightPanelNarrowing, 2);
}

}  // namespace
}  // namespace ink
