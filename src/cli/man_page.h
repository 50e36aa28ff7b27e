#pragma once
// A program's man page (section 1, man macros), made from its description.

#include <string>

#include "cli/command_description.h"

namespace ink {

// `version` goes into the page's header ("Inkmorphosis 2.80").
std::string ManPage(const ProgramSpec& program, const std::string& version);

// Text for a roff page: backslashes escaped, every hyphen a plain ASCII one (options and names
// must survive copying from a terminal), a control character at the start of a line made
// harmless.
std::string RoffText(const std::string& text);

}  // namespace ink
