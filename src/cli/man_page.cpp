#include "cli/man_page.h"

#include <algorithm>
#include <cctype>

#include "cli/help_text.h"

namespace ink {

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Bold(const std::string& s) {
    return "\\fB" + RoffText(s) + "\\fR";
}

std::string Italic(const std::string& s) {
    return "\\fI" + RoffText(s) + "\\fR";
}

std::string ArgumentText(const ArgumentSpec& a) {
    return a.optional ? "[" + Italic(a.name) + "]" : Italic(a.name);
}

// "\fB\-\-red\fR, \fB\-\-green\fR \fIV\fR"
std::string OptionTerm(const OptionSpec& o) {
    std::string term;
    for (const std::string& name : o.names) term += (term.empty() ? "" : ", ") + Bold(name);
    if (!o.value.empty()) term += " " + Italic(o.value);
    return term;
}

std::string Paragraphs(const std::vector<std::string>& paragraphs) {
    std::string out;
    for (const std::string& p : paragraphs) out += ".PP\n" + RoffText(p) + "\n";
    return out;
}

std::string TaggedParagraph(const std::string& term, const std::string& text) {
    return ".TP\n" + term + "\n" + RoffText(text) + "\n";
}

std::string OptionList(const std::vector<OptionSpec>& options) {
    std::string out;
    for (const OptionSpec& o : options) out += TaggedParagraph(OptionTerm(o), o.help);
    return out;
}

std::string SynopsisLine(const ProgramSpec& program, const CommandSpec& command) {
    std::string line = ".B " + RoffText(program.name) + "\n";
    std::string words;
    auto add = [&](const std::string& w) { words += (words.empty() ? "" : " ") + w; };
    if (!command.name.empty()) add(Bold(command.name));
    if (!command.groups.empty()) add("[" + Italic("options") + "]");
    for (const ArgumentSpec& a : command.arguments) add(ArgumentText(a));
    if (!words.empty()) line += words + "\n";
    return line + ".br\n";
}

std::string CommandSection(const CommandSpec& command) {
    std::string out = Paragraphs(command.description);
    for (const ArgumentSpec& a : command.arguments) out += TaggedParagraph(ArgumentText(a), a.help);
    for (const OptionGroup& g : command.groups)
        out += ".PP\n" + Italic(GroupHeading(g) + ":") + "\n" + OptionList(g.options);
    return out;
}

std::string Definitions(const std::string& heading, const std::vector<DefinitionItem>& items,
                        bool boldTerms) {
    if (items.empty()) return {};
    std::string out = ".SH " + heading + "\n";
    for (const DefinitionItem& i : items)
        out += TaggedParagraph(boldTerms ? Bold(i.term) : RoffText(i.term), i.text);
    return out;
}

}  // namespace

std::string RoffText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n'))
            out += std::string("\\&") + c;
        else
            out += c;
    }
    return out;
}

std::string ManPage(const ProgramSpec& program, const std::string& version) {
    std::string out = ".\\\" Made from the program's command-line description; do not edit.\n";
    out += ".TH " + RoffText(Upper(program.name)) + " 1 \"\" \"" + RoffText(version) +
           "\" \"User Commands\"\n";
    // No hyphenation: an option broken across lines could not be copied or searched for.
    out += ".nh\n.ad l\n";
    out += ".SH NAME\n" + RoffText(program.name) + " \\- " + RoffText(program.summary) + "\n";

    out += ".SH SYNOPSIS\n";
    for (const CommandSpec& c : program.commands) out += SynopsisLine(program, c);
    if (!program.options.empty()) {
        out += ".B " + RoffText(program.name) + "\n";
        std::string names;
        for (const OptionSpec& o : program.options)
            names += (names.empty() ? "" : " | ") + Bold(o.names.front());
        out += names + "\n";
    }

    out += ".SH DESCRIPTION\n" + Paragraphs(program.description);
    out += HasSubcommands(program) ? ".SH COMMANDS\n" : ".SH USAGE\n";
    for (const CommandSpec& c : program.commands)
        out += ".SS " + RoffText(UsageLine(program, c)) + "\n" + CommandSection(c);
    if (!program.options.empty()) out += ".SH OPTIONS\n" + OptionList(program.options);
    out += Definitions("EXIT STATUS", program.exitStatus, false);
    out += Definitions("FILES", program.files, false);
    out += Definitions("EXAMPLES", program.examples, true);
    if (!program.seeAlso.empty()) {
        out += ".SH SEE ALSO\n";
        for (size_t i = 0; i < program.seeAlso.size(); ++i) {
            const std::string& ref = program.seeAlso[i];
            const size_t paren = std::min(ref.find('('), ref.size());
            out += ".BR " + RoffText(ref.substr(0, paren)) + " " + ref.substr(paren) +
                   (i + 1 < program.seeAlso.size() ? ",\n" : "\n");
        }
    }
    return out;
}

}  // namespace ink
