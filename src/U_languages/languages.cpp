/*
 * Keeps a fixed table of 22 interface languages and answers queries on it by exact name. Texts are
 * handed out only for names found in the table, and a language with an empty greeting list takes
 * the English greeting instead.
 */
#include "languages.h"

#include <array>

namespace ink {
namespace {

// clang-format off
constexpr std::array<Language, 22> kLanguages{{
    {"English", "EnglishText", "&English", "", ""},
    {"French", "FrenchText", "&Français", "fr", ""},
    {"German", "GermanText", "&Deutsch", "de", ""},
    {"Italian", "ItalianText", "&Italiano", "it", ""},
    {"Russian", "RussianText", "&Русский", "ru", ""},
    {"Polish", "PolishText", "&Polski", "pl", ""},
    {"Czech", "CzechText", "&Český", "cs", ""},
    {"Finnish", "FinnishText", "&Suomen", "fi", ""},
    {"Dutch", "DutchText", "&Nederlands ", "nl", ""},
    {"Romanian", "RomanianText", "Română", "ro", ""},
    {"Arab", "ArabicText", "العربية", "ar", ""},
    {"Spanish", "SpanishText", "Español", "es", ""},
    {"Afrikaans", "AfrikaansText", "&Afrikaans", "af", ""},
    {"Swedish", "Swedishtext", "Svenska", "sv", ""},
    {"Greek", "GreekText", "Ελληνικά", "el", ""},
    {"Latvian", "LatvianText", "&Latviešu valoda", "lv", ""},
    {"Turkish", "TurkishText", "&Türkçe", "tr", ""},
    {"Hungarian", "HungarianText", "&Magyar", "hu", ""},
    {"Chinese", "ChineseText", "中文", "zh_CN", "WenQuanYi Micro Hei"},
    {"Serbian", "SerbianText", "Serbian", "sr", ""},
    {"Portuguese", "PortugueseText", "Português", "pt_BR", ""},
    {"Japanese", "JapaneseText", "日本語", "ja", "IPAPGothic"},
}};
// clang-format on

}  // namespace

std::span<const Language> Languages() {
    return kLanguages;
}

const Language* FindLanguage(std::string_view name) {
    // Linear search over the 22 entries: the first equal name wins, and an unknown name gives
    // null.
    for (const Language& language : kLanguages)
        if (language.name == name) return &language;
    return nullptr;
}

const TextList* LanguageTexts(std::string_view name) {
    // Unlisted names return null before CompiledInTexts is asked for them.
    if (!FindLanguage(name)) return nullptr;
    return &CompiledInTexts(name);
}

bool IsRightToLeft(std::string_view name) {
    // Only the exact name "Arab" reads right to left, so "Arabic" gives false.
    return name == "Arab";
}

const TextList& DonationGreeting(std::string_view name) {
    const TextList& own = CompiledInGreeting(name);
    // An empty own list falls back to the English list.
    return own.empty() ? CompiledInGreeting("English") : own;
}

}  // namespace ink
