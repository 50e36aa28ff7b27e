/*
 * Turns a command's description into parsing and usage strings. ParseCommandArguments matches each
 * argument against the options of all the command's groups and applies them as it goes, then
 * checks group leads and the positional count before handing the positionals to finish. The
 * remaining functions build usage text and look up commands for the help and man-page makers.
 * Every rejection is a CliUsageError naming the argument at fault.
 */
#include "cli/command_description.h"

#include <algorithm>
#include <map>

namespace ink {

namespace {

bool IsHelpRequest(const std::string& a) {
    return a == "--help" || a == "-h";
}

bool Variadic(const ArgumentSpec& a) {
    // "FILES..." qualifies, but a name of just "..." does not, since the size must exceed 3.
    return a.name.size() > 3 && a.name.compare(a.name.size() - 3, 3, "...") == 0;
}

// "convert needs INPUT and OUTPUT", "'convert' takes only INPUT and OUTPUT", "'styles' takes no
// arguments".
void CheckPositionalCount(const CommandSpec& command, size_t count) {
    // Example: INPUT and [OUTPUT] give required 1 and a limit of 2, so 1 or 2 positionals pass
    // while 0 or 3 fail; a variadic argument removes the limit.
    size_t required = 0;
    bool unlimited = false;
    for (const ArgumentSpec& a : command.arguments) {
        if (!a.optional) ++required;
        unlimited |= Variadic(a);
    }
    const bool tooMany = !unlimited && count > command.arguments.size();
    if (count >= required && !tooMany) return;
    if (command.arguments.empty()) throw CliUsageError("'" + command.name + "' takes no arguments");
    std::string names;
    for (size_t i = 0; i < command.arguments.size(); ++i) {
        const ArgumentSpec& a = command.arguments[i];
        // Joins as "A, B and [C]", with "and" only before the last name.
        if (i > 0) names += i + 1 == command.arguments.size() ? " and " : ", ";
        names += a.optional ? "[" + a.name + "]" : a.name;
    }
    // Too many and too few share the same list of names; only the wording differs.
    throw CliUsageError(tooMany ? "'" + command.name + "' takes only " + names
                                : command.name + " needs " + names);
}

}  // namespace

std::string CommandUsage(const CommandSpec& command) {
    std::string usage = command.name;
    // A bare form with an empty name starts with "[options]" and no leading space.
    if (!command.groups.empty()) usage += usage.empty() ? "[options]" : " [options]";
    for (const ArgumentSpec& a : command.arguments) {
        if (!usage.empty()) usage += ' ';
        usage += a.optional ? "[" + a.name + "]" : a.name;
    }
    return usage;
}

std::string UsageLine(const ProgramSpec& program, const CommandSpec& command) {
    const std::string usage = CommandUsage(command);
    return usage.empty() ? program.name : program.name + " " + usage;
}

bool HasSubcommands(const ProgramSpec& program) {
    // Any command with an empty name or one starting with '-' makes the program one of forms; an
    // empty command list counts as subcommands.
    return std::all_of(program.commands.begin(), program.commands.end(),
                       [](const CommandSpec& c) { return !c.name.empty() && c.name[0] != '-'; });
}

const CommandSpec* FindCommand(const ProgramSpec& program, const std::string& name) {
    for (const CommandSpec& c : program.commands)
        if (c.name == name) return &c;
    return nullptr;
}

bool ParseCommandArguments(const CommandSpec& command, const std::vector<std::string>& args) {
    const auto end = std::find(args.begin(), args.end(), "--");
    // Help is looked for only before "--", so "--help" after it is a positional; a help request
    // returns before any apply runs.
    if (std::any_of(args.begin(), end, IsHelpRequest)) return false;

    struct Known {
        const OptionSpec* option;
        const OptionGroup* group;
    };
    std::map<std::string, Known> known;
    for (const OptionGroup& g : command.groups)
        for (const OptionSpec& o : g.options)
            for (const std::string& name : o.names) known[name] = {&o, &g};

    std::vector<std::string> positional;
    std::vector<std::string> given;
    // Each group's first option given, in the order given.
    std::vector<std::pair<const OptionGroup*, std::string>> firstOfGroup;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is positional, and after "--" nothing is treated as an option.
        const bool looksLikeOption = !optionsEnded && a.size() > 1 && a[0] == '-';
        const auto found = looksLikeOption ? known.find(a) : known.end();
        if (found == known.end()) {
            if (looksLikeOption) throw CliUsageError("unknown option '" + a + "'");
            positional.push_back(a);
            continue;
        }
        const auto [option, group] = found->second;
        std::string value;
        if (!option->value.empty()) {
            if (i + 1 >= args.size()) throw CliUsageError(a + " needs a value");
            // The value is always the next argument, even one starting with '-'; "--name=value" is
            // not split and so is reported as unknown.
            value = args[++i];
        }
        option->apply(a, value);
        given.push_back(a);
        const bool seen = std::any_of(firstOfGroup.begin(), firstOfGroup.end(),
                                      [g = group](const auto& f) { return f.first == g; });
        // Only each group's first non-lead option is kept, for the error message; the lead's
        // presence is checked through `given`.
        if (a != group->lead && !seen) firstOfGroup.emplace_back(group, a);
    }
    // Checked after every argument, so a lead may come before or after its group's other options.
    for (const auto& [group, first] : firstOfGroup) {
        if (group->lead.empty() ||
            std::find(given.begin(), given.end(), group->lead) != given.end())
            continue;
        std::string leadValue;
        for (const OptionSpec& o : group->options)
            if (std::find(o.names.begin(), o.names.end(), group->lead) != o.names.end())
                leadValue = o.value;
        // Example: when the lead's option has value "W", the message reads "<first> needs <lead>
        // W".
        throw CliUsageError(first + " needs " + group->lead +
                            (leadValue.empty() ? "" : " " + leadValue));
    }
    // Options have already been applied here, so their stored values remain even when this throws.
    CheckPositionalCount(command, positional.size());
    if (command.finish) command.finish(positional);
    return true;
}

}  // namespace ink
