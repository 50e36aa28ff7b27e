#pragma once
// The --help texts, made from a program's description.

#include <string>

#include "cli/command_description.h"

namespace ink {

// "--progress, --no-progress", "--style N".
std::string OptionLabel(const OptionSpec& option);

// A group's heading: "options", "frame options (the others need --frame)".
std::string GroupHeading(const OptionGroup& group);

// The program's help: usage lines, what it does, its commands and its own options.
std::string ProgramHelp(const ProgramSpec& program);

// One command's help: its usage, what it does, its arguments and options.
std::string CommandHelp(const ProgramSpec& program, const CommandSpec& command);

}  // namespace ink
