#pragma once
// The interface texts: text n is line n (from 0) of the active language's list. Windows take
// every caption from here; the English list is built in.

#include <string>
#include <string_view>
#include <vector>

namespace ink {

inline constexpr int kTextCount = 235;

// Texts the program has beyond the 235 of every list, numbered on from them. A list that holds
// such a number gives its own; any other list gives the English.
inline constexpr int kTextQuitUnsaved = 235;
inline constexpr int kTextDoNotAskAgain = 236;
inline constexpr int kTextView = 237;
inline constexpr int kTextFitToWindow = 238;
inline constexpr int kTextZoomIn = 239;
inline constexpr int kTextZoomOut = 240;
inline constexpr int kTextActualSize = 241;

// The web site's host, named by a few texts (the online-help question, the about box's label and
// the new-version question).
inline constexpr std::string_view kWebSiteHost = "www.inkmorphosis.example";

using TextList = std::vector<std::string>;

const TextList& EnglishText();

// The active list starts as English; applying a language replaces it.
void SetActiveTexts(TextList list);
const TextList& ActiveTexts();

// Text n of the active list; past its end, the program's added English text n; the empty string
// for a number neither holds.
const std::string& text(int n);

}  // namespace ink
