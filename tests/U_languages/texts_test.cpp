#include "U_languages/texts.h"

#include <gtest/gtest.h>

#include "U_controls/parameter_store.h"
#include "U_languages/languages.h"

namespace ink {
namespace {

class ActiveTexts : public ::testing::Test {
  protected:
    void TearDown() override { SetActiveTexts(EnglishText()); }
};

std::string Lookup(int n) {
    return text(n);
}

TEST(EnglishText, HoldsTheQuotedTexts) {
    const TextList& english = EnglishText();
    ASSERT_EQ(english.size(), 235u);
    const std::vector<std::pair<int, std::string>> checks = {
        {0, "File"},
        {2, "Save the drawing as…"},
        {30, "zoom –"},
        {49, "Color blending "},
        {80, "Draw!"},
        {114, "Inkmorphosis parameter files (*.ikp)|*.ikp"},
        {163, "Simplification (median filter) "},
        {168, "Do you really wish to stop the process?"},
        {183, "$1.50 - a nice coffee"},
        {231, "Angle"},
        {234, "Japanese translation:"},
    };
    for (const auto& [n, expected] : checks) EXPECT_EQ(english[n], expected) << n;
    EXPECT_NE(english[40].find(kWebSiteHost), std::string::npos);
    EXPECT_NE(english[25].find(kWebSiteHost), std::string::npos);
    EXPECT_NE(english[182].find(kWebSiteHost), std::string::npos);
}

TEST_F(ActiveTexts, TextReadsTheActiveList) {
    EXPECT_EQ(text(42), "Drawing parameters");
    EXPECT_EQ(text(-1), "");
    EXPECT_EQ(text(kTextQuitUnsaved), "The drawing has not been saved. Quit anyway?");
    EXPECT_EQ(text(1000), "");
    TextList other = EnglishText();
    other[82] = "Bleistiftskizze 1";
    SetActiveTexts(other);
    EXPECT_EQ(text(82), "Bleistiftskizze 1");
    EXPECT_EQ(StyleRowText(5, Lookup), "Bleistiftskizze 4");
    EXPECT_EQ(StyleRowText(6, Lookup), "Bleistiftskizze 5");
    // The program's added texts: English until the list gives its own.
    EXPECT_EQ(text(kTextDoNotAskAgain), "Do not ask again");
    other.resize(kTextDoNotAskAgain + 1);
    other[kTextDoNotAskAgain] = "Nicht mehr fragen";
    SetActiveTexts(other);
    EXPECT_EQ(text(kTextDoNotAskAgain), "Nicht mehr fragen");
}

TEST(StyleCatalogue, EnglishRowTexts) {
    const std::vector<std::pair<int, std::string>> rows = {
        {0, "Pencil sketch effects"},
        {5, "Pencil sketch 4"},
        {6, "Pencil sketch 5"},
        {9, "Pen & Ink sketch 2"},
        {18, "Painting 8 (expressive brushstrokes)"},
        {25, "Emergence 2"},
        {26, "Linear halftoning"},
        {30, "Merge source and result images"},
        {32, "Frame, texture and text only" + std::string(53, ' ')},
    };
    for (const auto& [row, expected] : rows) EXPECT_EQ(StyleRowText(row, Lookup), expected);
    EXPECT_EQ(StyleName(23, Lookup), "Pencil sketch 4");
    EXPECT_EQ(StyleName(10, Lookup), "Pixelation");
}

TEST(StyleCatalogue, EveryShownCaptionHasAText) {
    ParameterStore store;
    store.LoadCaptions(Lookup);
    for (int style = 0; style < kStyleCount; ++style) {
        for (int n = 1; n <= kSliderCount; ++n) {
            if (CatalogueSlider(style, n).captionText < 0) continue;
            EXPECT_FALSE(store.SliderCaptions[style][n - 1].empty()) << style << " " << n;
        }
    }
    EXPECT_EQ(store.SliderCaptions[13][1], "Multiplication");
    EXPECT_EQ(store.SliderCaptions[20][4], "Level of details");
    EXPECT_EQ(store.SliderCaptions[4][0], "Color blending ");
}

TEST(Languages, LocalesChooseALanguage) {
    const std::vector<std::pair<int, std::string_view>> cases = {
        {4108, "French"},  {4105, "English"}, {1041, "Japanese"}, {15361, "Arab"},
        {8202, "Spanish"}, {3098, "Serbian"}, {2055, "German"},   {0, "English"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language);
    for (const auto& [locale, language] : cases) EXPECT_NE(FindLanguage(language), nullptr);
}

TEST(Languages, ListsAndTranslations) {
    EXPECT_EQ(Languages().size(), 22u);
    EXPECT_EQ(FindLanguage("Japanese")->menuCaption, "日本語");
    EXPECT_EQ(LanguageTexts("English"), &EnglishText());
    EXPECT_EQ(LanguageTexts("void"), nullptr);
    EXPECT_THROW(RegisterLanguageTexts("Dutch", TextList(10)), std::invalid_argument);
    TextList dutch = EnglishText();
    dutch[0] = "Bestand";
    RegisterLanguageTexts("Dutch", dutch);
    EXPECT_EQ(LanguageTexts("Dutch")->at(0), "Bestand");
}

}  // namespace
}  // namespace ink
