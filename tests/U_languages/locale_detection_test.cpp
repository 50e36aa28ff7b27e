/*
 * Checks the mapping from POSIX locale strings to Windows locale identifiers and from identifiers
 * to language names in the language table. It also checks the choice of the messages locale among
 * three candidates.
 */
#include "U_languages/locale_detection.h"

#include <gtest/gtest.h>

#include "U_languages/languages.h"

namespace ink {
namespace {

TEST(LocaleDetection, WindowsIdentifiersChooseALanguage) {
    const std::pair<int, std::string_view> cases[] = {
        {4108, "French"},  {4105, "English"},          {1041, "Japanese"}, {15361, "Arab"},
        {8202, "Spanish"}, {1034, "Spanish"},          {3098, "Serbian"},  {2074, "Serbian"},
        {2055, "German"},  {1028, "Chinese"},          {3076, "English"},  {2070, "Portuguese"},
        {0, "English"},    {kCustomLocale, "English"},
    };
    // Identifiers without a language of their own, such as 0 and kCustomLocale, fall back to
    // English, and every name returned must be found by FindLanguage.
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
        EXPECT_NE(FindLanguage(language), nullptr);
    }
}

TEST(LocaleDetection, PosixLocalesTakeTheirWindowsIdentifier) {
    struct Case {
        std::string_view posix;
        int id;
        std::string_view language;
    };
    // Encoding suffixes are ignored, while the @latin modifier chooses 2074 over 3098. A bare
    // language, a hyphen and upper case still parse, and C, POSIX and the empty string give 1033.
    // An unlisted country or language gives kCustomLocale, and zh_HK's 3076 reads as English.
    const Case cases[] = {
        {"fr_CH.UTF-8", 4108, "French"},
        {"en_CA.UTF-8", 4105, "English"},
        {"pt_BR.UTF-8", 1046, "Portuguese"},
        {"pt_PT@euro", 2070, "Portuguese"},
        {"zh_TW.Big5", 1028, "Chinese"},
        {"zh_CN.GB18030", 2052, "Chinese"},
        {"zh_HK.UTF-8", 3076, "English"},
        {"ar_EG.UTF-8", 3073, "Arab"},
        {"ar_SD.UTF-8", kCustomLocale, "English"},
        {"sr_RS", 3098, "Serbian"},
        {"sr_RS.UTF-8@latin", 2074, "Serbian"},
        {"sr_ME", 3098, "Serbian"},
        {"de_AT.utf8", 3079, "German"},
        {"de_BE.UTF-8", kCustomLocale, "English"},
        {"es_MX", 2058, "Spanish"},
        {"sv_FI", 2077, "Swedish"},
        {"nl_BE", 2067, "Dutch"},
        {"ja_JP.eucJP", 1041, "Japanese"},
        {"el_GR.UTF-8", 1032, "Greek"},
        {"tr_TR", 1055, "Turkish"},
        {"fr", 1036, "French"},
        {"FR-ca", 3084, "French"},
        {"C.UTF-8", 1033, "English"},
        {"POSIX", 1033, "English"},
        {"", 1033, "English"},
        {"ko_KR.UTF-8", kCustomLocale, "English"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocaleIdentifierOf(c.posix), c.id) << c.posix;
        EXPECT_EQ(LanguageOfLocale(LocaleIdentifierOf(c.posix)), c.language) << c.posix;
    }
}

TEST(LocaleDetection, MessagesLocaleFollowsPosixPrecedence) {
    // The first non-empty argument wins; when all are empty the result is empty.
    EXPECT_EQ(MessagesLocale("de_DE", "fr_FR", "it_IT"), "de_DE");
    EXPECT_EQ(MessagesLocale("", "fr_FR", "it_IT"), "fr_FR");
    EXPECT_EQ(MessagesLocale("", "", "it_IT"), "it_IT");
    EXPECT_EQ(MessagesLocale("", "", ""), "");
}

}  // namespace
}  // namespace ink
