#pragma once
// The credits window's lines: one per translation, the language's "... translation:" text
// (text n) followed by a blank and the translator. Some link the translator's page.

#include <span>
#include <string>
#include <string_view>

namespace ink {

struct TranslationCredit {
    int text;                   // "German translation:" is text 170
    std::string_view language;  // names the translator's page in the settings; empty for none
    std::string_view translator;
};

std::span<const TranslationCredit> TranslationCredits();

// text(n) + " " + the translator, in the active language.
std::string CreditLine(const TranslationCredit& credit);

// The Spanish line opens its page without showing the address as a hint.
bool ShowsAddressHint(const TranslationCredit& credit);

}  // namespace ink
