/*
 * Lays out --help text for a 79-column terminal. Filled word-wraps text, and Table sets labels at
 * an indent with their texts beside them from a shared column. The public functions assemble usage
 * lines, descriptions and option tables from a ProgramSpec or CommandSpec. A program whose
 * commands are words gets a short command list, while one made of forms shows every form in full.
 * Trailing blank lines are trimmed from each finished text.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <sstream>

namespace ink {

namespace {

constexpr size_t kWidth = 79;
constexpr size_t kWidestLabel = 24;  // wider labels get their text on the next line

// The words of `text` from `column` on, filled into lines of at most kWidth columns; the lines
// after the first start at `indent`.
std::string Filled(const std::string& text, size_t indent, size_t column) {
    std::istringstream words(text);
    std::string out, word;
    bool lineEmpty = true;
    while (words >> word) {
        // A word wraps only when the line already holds one, so a word wider than the line stays
        // alone and overflows. Example: at column 70 a 9-character word needs 70+1+9=80 > 79 and
        // goes to the next line.
        if (!lineEmpty && column + 1 + word.size() > kWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    // Always ends in exactly one newline, even for empty text.
    return out + "\n";
}

std::string Paragraph(const std::string& text, size_t indent) {
    return std::string(indent, ' ') + Filled(text, indent, indent);
}

struct Row {
    std::string label, text;
};

// The column the texts of these rows start at, with their labels indented by `indent`.
size_t TextColumn(const std::vector<Row>& rows, size_t indent) {
    size_t widest = 0;
    for (const Row& r : rows)
        if (r.label.size() <= kWidestLabel) widest = std::max(widest, r.label.size());
    return indent + widest + 2;
}

// Labels, their texts beside them from `column` on.
std::string Table(const std::vector<Row>& rows, size_t indent, size_t column) {
    std::string out;
    for (const Row& r : rows) {
        std::string line = std::string(indent, ' ') + r.label;
        // Keeps a gap of at least two spaces; a label too wide for that goes on its own line, with
        // its text starting at `column` on the next.
        if (line.size() + 2 > column) {
            out += line + "\n" + std::string(column, ' ');
        } else {
            line.resize(column, ' ');
            out += line;
        }
        out += Filled(r.text, column, column);
    }
    return out;
}

std::vector<Row> OptionRows(const std::vector<OptionSpec>& options) {
    std::vector<Row> rows;
    for (const OptionSpec& o : options) rows.push_back({OptionLabel(o), o.help});
    return rows;
}

// What a command does, its arguments and its options, indented by `indent`.
std::string CommandBody(const CommandSpec& command, size_t indent) {
    std::string out;
    for (const std::string& paragraph : command.description)
        out += Paragraph(paragraph, indent) + "\n";
    std::vector<Row> arguments;
    for (const ArgumentSpec& a : command.arguments) arguments.push_back({a.name, a.help});
    // One text column for the whole command.
    std::vector<Row> all = arguments;
    for (const OptionGroup& g : command.groups) {
        const std::vector<Row> rows = OptionRows(g.options);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    const size_t column = TextColumn(all, indent + 2);
    if (!arguments.empty())
        out +=
            std::string(indent, ' ') + "arguments:\n" + Table(arguments, indent + 2, column) + "\n";
    for (const OptionGroup& g : command.groups)
        out += std::string(indent, ' ') + GroupHeading(g) + ":\n" +
               Table(OptionRows(g.options), indent + 2, column) + "\n";
    return out;
}

// "usage: inkmorphosis -silent INPUT ...", continued under the first word after the name.
std::string UsageLines(const std::string& prefix, const std::string& program,
                       const std::string& rest) {
    if (rest.empty()) return prefix + program + "\n";
    // Continuation lines start under the first word after the name: "usage: " (7) plus
    // "inkmorphosis-cli" (16) plus a space gives column 24.
    const size_t column = prefix.size() + program.size() + 1;
    return prefix + program + " " + Filled(rest, column, column);
}

std::string WithoutTrailingBlankLines(std::string text) {
    while (text.size() > 1 && text.compare(text.size() - 2, 2, "\n\n") == 0) text.pop_back();
    return text;
}

std::string ProgramOptionsUsage(const ProgramSpec& program) {
    std::string usage;
    for (const OptionSpec& o : program.options) {
        if (!usage.empty()) usage += " | ";
        // Only each option's first name appears here.
        usage += o.names.front();
    }
    return usage;
}

}  // namespace

std::string OptionLabel(const OptionSpec& option) {
    std::string label;
    for (const std::string& name : option.names) label += (label.empty() ? "" : ", ") + name;
    if (!option.value.empty()) label += " " + option.value;
    return label;
}

std::string GroupHeading(const OptionGroup& group) {
    std::string heading = group.title.empty() ? "options" : group.title + " options";
    if (!group.lead.empty()) heading += " (the others need " + group.lead + ")";
    return heading;
}

std::string ProgramHelp(const ProgramSpec& program) {
    std::string out;
    std::string prefix = "usage: ";
    // Only the first usage line carries "usage: "; later ones use seven spaces to line up under
    // it.
    for (const CommandSpec& c : program.commands) {
        out += UsageLines(prefix, program.name, CommandUsage(c));
        prefix = "       ";
    }
    // The program's own options follow as one last usage line of alternatives.
    if (!program.options.empty())
        out += UsageLines(prefix, program.name, ProgramOptionsUsage(program));
    out += "\n";
    for (const std::string& paragraph : program.description) out += Paragraph(paragraph, 0) + "\n";

    const bool named = HasSubcommands(program);
    if (named) {
        // Commands: a list here, each one's details in its own help.
        std::vector<Row> rows;
        for (const CommandSpec& c : program.commands) rows.push_back({c.name, c.summary});
        out += "commands:\n" + Table(rows, 2, TextColumn(rows, 2)) + "\n";
    } else {
        // The program's forms, each in full.
        for (const CommandSpec& c : program.commands)
            out += UsageLines("", program.name, CommandUsage(c)) + CommandBody(c, 2);
    }
    if (!program.options.empty()) {
        const std::vector<Row> rows = OptionRows(program.options);
        out += "options:\n" + Table(rows, 2, TextColumn(rows, 2)) + "\n";
    }
    if (named) out += "Run '" + program.name + " COMMAND --help' for the options of a command.\n";
    return WithoutTrailingBlankLines(out);
}

std::string CommandHelp(const ProgramSpec& program, const CommandSpec& command) {
    const std::string out =
        UsageLines("usage: ", program.name, CommandUsage(command)) + "\n" + CommandBody(command, 0);
    return WithoutTrailingBlankLines(out);
}

}  // namespace ink
