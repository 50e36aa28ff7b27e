#pragma once
// The interface texts: text n is line n (from 0) of the active language's list. Windows take
// every caption from here; the English list is built in.

#include <string>
#include <string_view>
#include <vector>

namespace ink {

inline constexpr int kTextCount = 235;

// The web site's host, named by a few texts (the online-help question, the about box's label and
// the new-version question).
inline constexpr std::string_view kWebSiteHost = "www.inkmorphosis.example";

using TextList = std::vector<std::string>;

const TextList& EnglishText();

// The active list starts as English; applying a language replaces it.
void SetActiveTexts(TextList list);
const TextList& ActiveTexts();

// Text n of the active list; the empty string for a number the list does not hold.
const std::string& text(int n);

}  // namespace ink
