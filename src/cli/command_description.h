#pragma once
// The command lines of the two programs, each described once. Parsing, every --help text and the
// man pages are made from these descriptions, so they cannot disagree.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ink {

struct CliUsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One line of options: one or more names sharing a value and a meaning.
struct OptionSpec {
    std::vector<std::string> names;  // "--progress", "--no-progress"
    std::string value;               // the value's placeholder ("N"); empty for a switch
    std::string help;                // one sentence, lower case, no full stop
    // Stores what the option says; `value` is empty for a switch. Throws CliUsageError.
    std::function<void(const std::string& name, const std::string& value)> apply;
};

struct OptionGroup {
    std::string title;  // "frame"; empty for a command's general options
    // When set, the group's other options are refused unless this one is given too.
    std::string lead;
    std::vector<OptionSpec> options;
};

// A positional argument.
struct ArgumentSpec {
    std::string name;  // "INPUT"; a name ending in "..." takes one or more
    std::string help;
    bool optional = false;
};

struct CommandSpec {
    std::string name{};     // "convert"; empty for a program's form without a command word
    std::string summary{};  // one line, in the list of commands
    std::vector<ArgumentSpec> arguments{};
    std::vector<std::string> description{};  // paragraphs
    std::vector<OptionGroup> groups{};
    // Runs after every option is applied, with the positional arguments (their number already
    // checked): checks what no single option can and stores them. Throws CliUsageError.
    std::function<void(const std::vector<std::string>& positional)> finish{};
};

struct DefinitionItem {
    std::string term, text;
};

struct ProgramSpec {
    std::string name;     // "inkmorphosis-cli"
    std::string summary;  // the man page's NAME line
    std::vector<std::string> description;
    std::vector<CommandSpec> commands;
    std::vector<OptionSpec> options;  // the program's own, before any command (--help, --version)
    std::vector<DefinitionItem> exitStatus;
    std::vector<DefinitionItem> examples;  // a command line and what it does
    std::vector<DefinitionItem> files;
    std::vector<std::string> seeAlso;  // "inkmorphosis(1)"
};

// The command's usage after the program's name: "convert [options] INPUT OUTPUT".
std::string CommandUsage(const CommandSpec& command);

// "inkmorphosis-cli convert [options] INPUT OUTPUT"; the program's name alone for a bare form.
std::string UsageLine(const ProgramSpec& program, const CommandSpec& command);

// Whether the program's commands are words (git style: a list, each with its own help) rather
// than forms of its command line (each described in full in the program's help).
bool HasSubcommands(const ProgramSpec& program);

// The command of this name, or nullptr.
const CommandSpec* FindCommand(const ProgramSpec& program, const std::string& name);

// Applies args (what follows the command word) to the command: options through their apply,
// the rest, and everything after "--", as positional arguments, then finish. Returns false,
// applying nothing, when the arguments ask for the command's help.
bool ParseCommandArguments(const CommandSpec& command, const std::vector<std::string>& args);

}  // namespace ink
