#pragma once
// The interface texts: text n is line n (from 0) of the active language's list. Windows take
// every caption from here; the English list is built in.

#include <string>
#include <string_view>
#include <vector>

namespace ink {

inline constexpr int kTextCount = 235;

// Stands for the host of the program's web site in the texts that name it (the online-help
// question, the about box's label, the new-version question). The host is a setting:
// WithWebSiteHost puts it in when the text is shown.
inline constexpr std::string_view kWebSiteHost = "{host}";
std::string WithWebSiteHost(std::string text, std::string_view host);

using TextList = std::vector<std::string>;

const TextList& EnglishText();

// The active list starts as English; applying a language replaces it.
void SetActiveTexts(TextList list);
const TextList& ActiveTexts();

// Text n of the active list; the empty string for a number the list does not hold.
const std::string& text(int n);

}  // namespace ink
