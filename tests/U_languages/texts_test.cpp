/*
 * Checks the text lists of every language against the English list: same count, valid UTF-8, same
 * blanks at the ends, placeholders, accelerator marks and numbers. It also checks switching the
 * active language and web-site host, filling %1-style placeholders, the derived style-list rows
 * and slider captions, and the language table with its donation greetings. The active language and
 * host are shared global state, so tests that change them put back English and kWebSiteHost.
 */
#include "U_languages/texts.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <set>

#include "U_controls/parameter_store.h"
#include "U_languages/languages.h"

namespace ink {
namespace {

// Restores English and the default host after each test, so later tests see the usual texts even
// when an assertion stops this one early.
class ActiveTexts : public ::testing::Test {
  protected:
    void TearDown() override {
        SetWebSiteHost(std::string(kWebSiteHost));
        ActivateLanguageTexts("English");
    }
};

// Adapts text() to the callback form that StyleRowText, StyleName and LoadCaptions take.
std::string Lookup(int n) {
    return text(n);
}

// "%1".."%9" not followed by another digit, in order of appearance.
std::multiset<std::string> Placeholders(const std::string& s) {
    std::multiset<std::string> found;
    // "%100" yields nothing because a third digit follows, while "%1x" and a final "%1" each yield
    // "%1".
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '%' && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
            (i + 2 >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i + 2]))))
            found.insert(s.substr(i, 2));
    return found;
}

// Accelerator marks: "&" before a character other than a blank ("&&" is a literal ampersand).
int AcceleratorMarks(const std::string& s) {
    int marks = 0;
    // A "&" in the last position is not counted, since the loop stops before it; "a && b &File"
    // counts one mark.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '&') continue;
        if (s[i + 1] == '&') {
            ++i;
        } else if (s[i + 1] != ' ') {
            ++marks;
        }
    }
    return marks;
}

std::multiset<std::string> Numbers(const std::string& s) {
    std::multiset<std::string> numbers;
    std::string run;
    // The appended blank flushes a number that ends the string; "v2.81" gives "2" and "81".
    for (char c : s + ' ') {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            run += c;
        } else if (!run.empty()) {
            numbers.insert(run);
            run.clear();
        }
    }
    return numbers;
}

// The texts the style list draws itself, where "&" is an ordinary character ("b&w").
std::set<int> StyleListTexts() {
    std::set<int> numbers;
    for (int row = 0; row < kListRows; ++row)
        StyleRowText(row, [&](int n) {
            numbers.insert(n);
            return std::string("x");
        });
    return numbers;
}

TEST(EnglishText, HoldsTheQuotedTexts) {
    SetWebSiteHost("ink.host.test");
    const TextList english = EnglishText();
    // The host goes back before the size assertion, so a failure cannot leave it set.
    SetWebSiteHost(std::string(kWebSiteHost));
    ASSERT_EQ(english.size(), 235u);
    const std::vector<std::pair<int, std::string>> checks = {
        {0, "File"},
        {2, "Save the drawing as…"},
        {25, "Do you wish to open the online help on ink.host.test?"},
        {30, "zoom –"},
        {40, "ink.host.test"},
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
}

// Every list against the English one, line by line.
TEST(LanguageLists, KeepTheEnglishNumberingMarksAndPlaceholders) {
    const TextList& english = *LanguageTexts("English");
    ASSERT_EQ(english.size(), static_cast<size_t>(kTextCount));
    const std::set<int> listRows = StyleListTexts();
    for (const Language& language : Languages()) {
        SCOPED_TRACE(std::string(language.name));
        const TextList* list = LanguageTexts(language.name);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->size(), english.size());
        for (int n = 0; n < kTextCount; ++n) {
            const std::string& e = english[n];
            const std::string& t = (*list)[n];
            SCOPED_TRACE("text " + std::to_string(n) + ": " + t);
            // QString::fromUtf8 replaces invalid UTF-8 sequences, so the round trip equals the
            // input only for valid text.
            EXPECT_EQ(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).toStdString(),
                      t);
            // An empty English text stays empty, a trailing blank is kept, and no text may start
            // with a blank.
            EXPECT_EQ(t.empty(), e.empty());
            EXPECT_EQ(t.ends_with(' '), e.ends_with(' '));
            EXPECT_FALSE(t.starts_with(' '));
            EXPECT_EQ(Placeholders(t), Placeholders(e));
            // Rows the style list draws itself treat "&" as a plain character, so their marks may
            // differ.
            if (!listRows.contains(n)) EXPECT_EQ(AcceleratorMarks(t), AcceleratorMarks(e));
            if (n != 31) EXPECT_EQ(Numbers(t), Numbers(e));  // Turkish writes "%100"
        }
        EXPECT_TRUE(list->at(114).ends_with(" (*.ikp)|*.ikp"));
        // The derived rows replace the last character of these two.
        EXPECT_TRUE(list->at(82).ends_with("1"));
        EXPECT_TRUE(list->at(87).ends_with("1"));
    }
}

TEST(LanguageLists, NewVersionQuestionReadsInEveryLanguage) {
    const std::vector<std::pair<std::string_view, std::string>> questions = {
        {"English",
         "A new version is available. Do you wish to go to ink.host.test to download "
         "version 2.81 ?"},
        {"French",
         "Une nouvelle version est disponible. Voulez-vous aller sur ink.host.test "
         "pour télécharger la version 2.81\u00A0?"},
        {"German",
         "Eine neue Version ist verfügbar. Möchten Sie auf ink.host.test die Version "
         "2.81 herunterladen?"},
        {"Japanese",
         "新しいバージョン 2.81 があります。ink.host.test "
         "に移動してダウンロードしますか？"},
    };
    SetWebSiteHost("ink.host.test");
    for (const auto& [language, question] : questions) {
        ASSERT_TRUE(ActivateLanguageTexts(language));
        // The version and host fill their placeholders in each language's word order; French puts
        // a no-break space before the question mark.
        EXPECT_EQ(NewVersionQuestion("2.81"), question);
    }
    SetWebSiteHost(std::string(kWebSiteHost));
    // Every language must place the version and leave no "%" unfilled.
    for (const Language& language : Languages()) {
        ActivateLanguageTexts(language.name);
        const std::string question = NewVersionQuestion("9.99");
        EXPECT_NE(question.find("9.99"), std::string::npos) << language.name;
        EXPECT_EQ(question.find('%'), std::string::npos) << language.name;
    }
    ActivateLanguageTexts("English");
}

TEST(Placeholders, FilledInOnePass) {
    // The first value itself contains "%2", to show that inserted text is not scanned again.
    const std::string_view values[] = {"50%2", "v2"};
    EXPECT_EQ(FillPlaceholders("%1 and %2", values), "50%2 and v2");
    // "%100" is not a placeholder, "%3" has no value and stays, and "100%" has no digit after it.
    EXPECT_EQ(FillPlaceholders("zoom %100, %3, 100%", values), "zoom %100, %3, 100%");
    EXPECT_EQ(FillPlaceholders("%", values), "%");
}

TEST_F(ActiveTexts, SwitchingLanguagesAndHost) {
    EXPECT_EQ(text(42), "Drawing parameters");
    EXPECT_EQ(text(-1), "");
    EXPECT_EQ(text(1000), "");
    // The program's added texts follow the lists' 235, English in every language for now.
    EXPECT_EQ(text(kTextQuitUnsaved), "The drawing has not been saved. Quit anyway?");
    ASSERT_TRUE(ActivateLanguageTexts("French"));
    EXPECT_EQ(text(kTextDoNotAskAgain), "Do not ask again");
    EXPECT_EQ(text(0), "Fichier");
    EXPECT_EQ(text(40), "");  // no host until the settings give one
    // Path-like names are refused like any other name outside the language table.
    EXPECT_FALSE(ActivateLanguageTexts("Klingon"));
    EXPECT_FALSE(ActivateLanguageTexts("../lists/french"));
    EXPECT_EQ(text(0), "Fichier");  // a name that is no language changes nothing
    SetWebSiteHost("help.example.org");
    EXPECT_EQ(text(40), "help.example.org");
    EXPECT_NE(text(25).find("help.example.org"), std::string::npos);
    ActivateLanguageTexts("Greek");
    // The host setting survives a language switch.
    EXPECT_EQ(text(40), "help.example.org");
}

TEST_F(ActiveTexts, DerivedStyleRowsFollowTheLanguage) {
    ActivateLanguageTexts("German");
    // Derived rows replace the last character of a base text with their own number, here 4 and 5.
    EXPECT_EQ(StyleRowText(5, Lookup), "Bleistiftskizze 4");
    EXPECT_EQ(StyleRowText(6, Lookup), "Bleistiftskizze 5");
    EXPECT_EQ(StyleRowText(9, Lookup), "Feder & Tusche 2");
    EXPECT_EQ(StyleRowText(25, Lookup), "Emergenz 2");
    ActivateLanguageTexts("Japanese");
    EXPECT_EQ(StyleRowText(5, Lookup), "鉛筆スケッチ 4");
    ParameterStore store;
    // Captions come from whichever language is active when LoadCaptions runs.
    store.LoadCaptions(Lookup);
    EXPECT_EQ(store.SliderCaptions[0][0], "エッジのしきい値");
    EXPECT_EQ(store.SliderCaptions[23][4], "unused");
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
    // Row 32 ends in 53 blanks, kept as part of its text.
    for (const auto& [row, expected] : rows) EXPECT_EQ(StyleRowText(row, Lookup), expected);
    // StyleName numbers styles differently from list rows: style 23 has the text of row 5.
    EXPECT_EQ(StyleName(23, Lookup), "Pencil sketch 4");
    EXPECT_EQ(StyleName(10, Lookup), "Pixelation");
}

TEST(StyleCatalogue, EveryShownCaptionHasAText) {
    ParameterStore store;
    store.LoadCaptions(Lookup);
    for (int style = 0; style < kStyleCount; ++style) {
        for (int n = 1; n <= kSliderCount; ++n) {
            // Sliders are numbered from 1 but stored from index 0; a negative captionText marks a
            // slider with no caption to check.
            if (CatalogueSlider(style, n).captionText < 0) continue;
            EXPECT_FALSE(store.SliderCaptions[style][n - 1].empty()) << style << " " << n;
        }
    }
    EXPECT_EQ(store.SliderCaptions[13][1], "Multiplication");
    EXPECT_EQ(store.SliderCaptions[20][4], "Level of details");
    EXPECT_EQ(store.SliderCaptions[4][0], "Color blending ");
}

TEST(Languages, TableAndGreetings) {
    // 22 entries, one per language list.
    EXPECT_EQ(Languages().size(), 22u);
    EXPECT_EQ(FindLanguage("Japanese")->menuCaption, "日本語");
    EXPECT_EQ(FindLanguage("Arab")->listName, "ArabicText");
    EXPECT_EQ(LanguageTexts("void"), nullptr);
    EXPECT_TRUE(IsRightToLeft("Arab"));
    EXPECT_FALSE(IsRightToLeft("Japanese"));

    const TextList& english = DonationGreeting("English");
    for (const Language& language : Languages()) {
        const TextList& greeting = DonationGreeting(language.name);
        // Each greeting has three to six non-empty lines; some languages share the English one,
        // while those listed below have their own.
        EXPECT_GE(greeting.size(), 3u) << language.name;
        EXPECT_LE(greeting.size(), 6u) << language.name;
        for (const std::string& line : greeting) EXPECT_FALSE(line.empty()) << language.name;
    }
    for (std::string_view own : {"French", "Polish", "Italian", "Spanish", "Hungarian", "Japanese"})
        EXPECT_NE(DonationGreeting(own), english) << own;
    EXPECT_EQ(DonationGreeting("German"), english);
    EXPECT_EQ(DonationGreeting("Arab"), english);
    EXPECT_EQ(DonationGreeting("French").front(), "Merci d'utiliser Inkmorphosis\u00A0!");
}

}  // namespace
}  // namespace ink
