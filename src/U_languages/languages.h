#pragma once
// The interface languages: their names (as the settings file stores them), their menu captions,
// their text lists, and the choice of a language from the user's locale.

#include <span>
#include <string>
#include <string_view>

#include "texts.h"

namespace ink {

struct Language {
    std::string_view name;         // "English", "French", ... as stored in LanguageName
    std::string_view listName;     // the list's design name, e.g. "EnglishText"
    std::string_view menuCaption;  // the language menu item, with its accelerator mark
};

std::span<const Language> Languages();
const Language* FindLanguage(std::string_view name);

// The text list of a language: its translation when one is registered, English for a language
// without one yet, nullptr for a name that is no language (such a name applies nothing).
const TextList* LanguageTexts(std::string_view name);
// Installs a translation; the list must have the English numbering.
void RegisterLanguageTexts(std::string_view name, TextList list);

// DetectLanguage's table: a Windows locale identifier to a language name; "English" for any
// identifier the table does not list.
std::string_view LanguageOfLocale(int localeId);

}  // namespace ink
