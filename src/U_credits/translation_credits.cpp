/*
 * Keeps the translation credits as a fixed table of text number, language key and translator. It
 * builds each displayed line from the table and decides whether a line's address is shown as a
 * hint.
 */
#include "U_credits/translation_credits.h"

#include <array>

#include "U_languages/texts.h"

namespace ink {
namespace {

// The translations in this build are the Inkmorphosis team's own.
constexpr std::string_view kTeam = "the Inkmorphosis team";

// Seven of the 23 entries carry a language key. The rest have an empty key and show as unlinked
// lines.
constexpr std::array<TranslationCredit, 23> kCredits{{
    {170, "", kTeam},           {171, "Italian", kTeam},  {172, "", kTeam},
    {173, "Polish", kTeam},     {174, "", kTeam},         {175, "", kTeam},
    {178, "", kTeam},           {179, "", kTeam},         {191, "Romanian", kTeam},
    {192, "", kTeam},           {193, "", kTeam},         {194, "", kTeam},
    {195, "", kTeam},           {196, "Spanish", kTeam},  {197, "", kTeam},
    {198, "", kTeam},           {201, "", kTeam},         {202, "", kTeam},
    {204, "Hungarian", kTeam},  {205, "", kTeam},         {229, "", kTeam},
    {233, "Portuguese", kTeam}, {234, "Japanese", kTeam},
}};

}  // namespace

std::span<const TranslationCredit> TranslationCredits() {
    return kCredits;
}

std::string CreditLine(const TranslationCredit& credit) {
    // The text is looked up in the active language on every call, so the lines follow a language
    // change the next time applyTexts runs.
    return text(credit.text) + " " + std::string(credit.translator);
}

bool ShowsAddressHint(const TranslationCredit& credit) {
    return !credit.language.empty() && credit.language != "Spanish";
}

}  // namespace ink
