#pragma once
// The interface texts: text n is line n (from 0) of the active language's list. Windows take
// every caption from here. The lists are compiled-in UTF-8 resources (text_lists.h) in which "%1"
// stands for the web site's host; the active list has the host in its place.

#include <span>
#include <string>
#include <string_view>

#include "text_lists.h"

namespace ink {

inline constexpr int kTextCount = 235;

// Texts the program has beyond the 235 of every list, numbered on from them; English in every
// language until the lists carry them.
inline constexpr int kTextQuitUnsaved = 235;
inline constexpr int kTextDoNotAskAgain = 236;
inline constexpr int kTextView = 237;
inline constexpr int kTextFitToWindow = 238;
inline constexpr int kTextZoomIn = 239;
inline constexpr int kTextZoomOut = 240;
inline constexpr int kTextActualSize = 241;

// The host of the program's web site, named by the online-help question (25), the about box's
// label (40) and the new-version question (182). None is built in: the web site is a setting, and
// the program shows those texts only for an address that is set.
inline constexpr std::string_view kWebSiteHost = "";

// The English list, host filled in.
TextList EnglishText();

// The host the texts name; kWebSiteHost until the program's web-site setting says otherwise.
// Setting it fills the new host into the active list.
void SetWebSiteHost(std::string host);
const std::string& WebSiteHost();

// Makes a language's list the active one; false (and nothing changes) for a name that is no
// language.
bool ActivateLanguageTexts(std::string_view language);
// The active list becomes `list` (with "%1" placeholders, as the resources hold it).
void SetActiveTexts(TextList list);
const TextList& ActiveTexts();

// Text n of the active list, or from kTextCount on the program's added text n; the empty string
// for a number neither holds.
const std::string& text(int n);

// Text 182 of the active list with the host and the published version in their places: the
// question that offers a new version for download.
std::string NewVersionQuestion(std::string_view version);
std::string NewVersionQuestion(std::string_view version, std::string_view host);
// Text n of the active list naming `host` (a page's own host rather than the web site's).
std::string TextWithHost(int n, std::string_view host);

// Puts values[k - 1] where "%k" stands (k one digit not followed by another, so "%100" is no
// placeholder), in one pass: a value is never searched for placeholders itself.
std::string FillPlaceholders(std::string_view text, std::span<const std::string_view> values);

}  // namespace ink
