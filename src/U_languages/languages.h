#pragma once
// The interface languages: their names (as the settings file stores them), their menu captions,
// their text lists, what the platform needs to speak them (Qt's own translations, fonts, reading
// order) and the donation greetings.

#include <span>
#include <string>
#include <string_view>

#include "texts.h"

namespace ink {

struct Language {
    std::string_view name;         // "English", "French", ... as stored in LanguageName
    std::string_view listName;     // the list's design name, e.g. "EnglishText"
    std::string_view menuCaption;  // the language menu item, with its accelerator mark
    std::string_view
        qtTranslation;  // suffix of Qt's own translation file ("fr", "zh_CN"); "" for none
    std::string_view fontFamily;  // the font for its script where the default fonts have none
};

std::span<const Language> Languages();
const Language* FindLanguage(std::string_view name);

// The text list of a language, as compiled in (with "%1" for the host); nullptr for a name that
// is no language (such a name applies nothing).
const TextList* LanguageTexts(std::string_view name);

// Only Arabic reads from right to left.
bool IsRightToLeft(std::string_view name);

// The donation window's greeting, line by line: the language's own where it has one, the English
// one for every other language.
const TextList& DonationGreeting(std::string_view name);

}  // namespace ink
