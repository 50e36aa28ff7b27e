#include "languages.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

namespace ink {
namespace {

constexpr std::array<Language, 22> kLanguages{{
    {"English", "EnglishText", "&English"},
    {"French", "FrenchText", "&Français"},
    {"German", "GermanText", "&Deutsch"},
    {"Italian", "ItalianText", "&Italiano"},
    {"Russian", "RussianText", "&Русский"},
    {"Polish", "PolishText", "&Polski"},
    {"Czech", "CzechText", "&Český"},
    {"Finnish", "FinnishText", "&Suomen"},
    {"Dutch", "DutchText", "&Nederlands "},
    {"Romanian", "RomanianText", "Română"},
    {"Arab", "ArabicText", "العربية"},
    {"Spanish", "SpanishText", "Español"},
    {"Afrikaans", "AfrikaansText", "&Afrikaans"},
    {"Swedish", "Swedishtext", "Svenska"},
    {"Greek", "GreekText", "Ελληνικά"},
    {"Latvian", "LatvianText", "&Latviešu valoda"},
    {"Turkish", "TurkishText", "&Türkçe"},
    {"Hungarian", "HungarianText", "&Magyar"},
    {"Chinese", "ChineseText", "中文"},
    {"Serbian", "SerbianText", "Serbian"},
    {"Portuguese", "PortugueseText", "Português"},
    {"Japanese", "JapaneseText", "日本語"},
}};

struct LocaleGroup {
    std::string_view language;
    std::vector<int> locales;
};

// clang-format off
const LocaleGroup kLocaleGroups[] = {
    {"French", {1036, 2060, 3084, 4108, 5132}},
    {"German", {1031, 3079, 5127, 4103, 2055}},
    {"Italian", {1040, 2064}},
    {"Czech", {1029}},
    {"Polish", {1045}},
    {"Dutch", {1043, 2067}},
    {"Finnish", {1035}},
    {"Russian", {1049, 2073}},
    {"Romanian", {1048, 2072}},
    {"Arab", {1025, 5121, 15361, 3073, 2049, 11265, 13313, 12289, 4097, 6145, 8193, 16385,
              10241, 7169, 14337, 9217}},
    {"Spanish", {3082, 1034, 11274, 16394, 13322, 9226, 5130, 7178, 12298, 17418, 4106, 18442,
                 22538, 2058, 19466, 6154, 15370, 10250, 20490, 21514, 14346, 8202}},
    {"Afrikaans", {1078}},
    {"Swedish", {1053, 2077}},
    {"Greek", {1032}},
    {"Latvian", {1062}},
    {"Hungarian", {1038}},
    {"Turkish", {1055}},
    {"Chinese", {2052, 1028}},
    {"Serbian", {2074, 3098}},
    {"Portuguese", {1046, 2070}},
    {"Japanese", {1041}},
};
// clang-format on

std::map<std::string, TextList, std::less<>>& Translations() {
    static std::map<std::string, TextList, std::less<>> translations;
    return translations;
}

}  // namespace

std::span<const Language> Languages() {
    return kLanguages;
}

const Language* FindLanguage(std::string_view name) {
    for (const Language& language : kLanguages)
        if (language.name == name) return &language;
    return nullptr;
}

const TextList* LanguageTexts(std::string_view name) {
    if (!FindLanguage(name)) return nullptr;
    const auto found = Translations().find(name);
    return found != Translations().end() ? &found->second : &EnglishText();
}

void RegisterLanguageTexts(std::string_view name, TextList list) {
    if (!FindLanguage(name))
        throw std::invalid_argument("no interface language is called " + std::string(name));
    if (list.size() < static_cast<size_t>(kTextCount))
        throw std::invalid_argument("the " + std::string(name) + " text list has " +
                                    std::to_string(list.size()) + " texts, not " +
                                    std::to_string(kTextCount));
    Translations()[std::string(name)] = std::move(list);
}

std::string_view LanguageOfLocale(int localeId) {
    for (const LocaleGroup& group : kLocaleGroups)
        if (std::ranges::find(group.locales, localeId) != group.locales.end())
            return group.language;
    return "English";
}

}  // namespace ink
