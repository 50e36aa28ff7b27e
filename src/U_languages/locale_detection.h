#pragma once
// DetectLanguage's rules: the user's locale as a Windows locale identifier, and the identifier's
// interface language. On Linux the locale comes from LC_ALL, LC_MESSAGES or LANG ("fr_CH.UTF-8",
// "sr_RS@latin"), translated to the identifier Windows gives the same language and territory.

#include <string_view>

namespace ink {

// LCID 4096, what Windows reports for a locale it has no identifier of its own for.
inline constexpr int kCustomLocale = 4096;

// The locale that chooses the messages' language: the first non-empty of LC_ALL, LC_MESSAGES
// and LANG, as POSIX orders them.
std::string_view MessagesLocale(std::string_view lcAll, std::string_view lcMessages,
                                std::string_view lang);

// The Windows locale identifier of a POSIX locale name. A bare language ("fr") takes its
// primary identifier, "C", "POSIX" and no locale are US English (1033), and a territory Windows
// has no identifier for gives kCustomLocale.
int LocaleIdentifierOf(std::string_view posixLocale);

// The language name for a Windows locale identifier; "English" for any identifier the table does
// not list.
std::string_view LanguageOfLocale(int localeId);

}  // namespace ink
