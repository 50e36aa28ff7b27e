#pragma once
// The command line of the program inkmorphosis, described for its --help and its man page.

#include "cli/command_description.h"

namespace ink {

ProgramSpec ProgramCommandLine();

}  // namespace ink
