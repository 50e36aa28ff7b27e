#pragma once
// The text lists and donation greetings compiled into the program as UTF-8 resources, one file
// per language under :/languages/lists/ and :/languages/greetings/ (the language's name in lower
// case). Each list holds one text per line; "%1" stands for the web site's host.

#include <string>
#include <string_view>
#include <vector>

namespace ink {

using TextList = std::vector<std::string>;

// The lines of a text: split at line ends ("\n", a "\r" before it dropped); a last line end
// ends the last line rather than starting an empty one.
TextList SplitLines(std::string_view content);

// A language's list as compiled in; empty for a name that is no language.
const TextList& CompiledInTexts(std::string_view language);

// The donation window's greeting of a language, line by line; empty where the language has
// none of its own.
const TextList& CompiledInGreeting(std::string_view language);

}  // namespace ink
