// --help, --version and the man pages of both programs, as a user meets them: through the
// programs and through man.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "U_Main/settings/version.h"
#include "cli/cli_options.h"
#include "run_process.h"

namespace ink {
namespace {

// Options as a reader sees them: a word starting with one or two hyphens and a letter.
std::set<std::string> OptionsIn(std::string text) {
    // A minus sign from the man page's \- counts as the hyphen it stands for.
    for (size_t at; (at = text.find("\u2212")) != std::string::npos;) text.replace(at, 3, "-");
    // Group 2 is the option. Group 1 requires it to start the text or to follow whitespace or one
    // of [ ( | , /, so "[--seed N]" yields "--seed" while "read-only" yields nothing.
    static const std::regex option(R"((^|[\s\[(|,/])(--?[a-z][a-z0-9-]*))");
    std::set<std::string> found;
    for (std::sregex_iterator i(text.begin(), text.end(), option), end; i != end; ++i)
        found.insert((*i)[2]);
    return found;
}

// One program under test: its path, each argument list that prints a help text, and the source of
// its man page.
struct Program {
    const char* path;
    std::vector<std::vector<std::string>> helps;  // every --help there is
    std::string manPage;
};

std::vector<Program> Programs() {
    std::vector<Program> programs;
    Program cli{INK_CLI_PATH, {{"--help"}}, std::string(INK_MAN_DIR) + "/inkmorphosis-cli.1"};
    // CliProgram takes a CliCommand; only the names of the commands it returns are used here.
    CliCommand unused;
    for (const CommandSpec& c : CliProgram(unused).commands)
        cli.helps.push_back({c.name, "--help"});
    programs.push_back(cli);
#ifdef INK_GUI_PATH
    programs.push_back({INK_GUI_PATH, {{"--help"}}, std::string(INK_MAN_DIR) + "/inkmorphosis.1"});
#endif
    return programs;
}

TEST(HelpAndVersion, ExitZeroWithTheirTextOnStandardOutput) {
    // No arguments, and the word help alone, print the top-level usage too; -h after other convert
    // arguments still prints help instead of converting.
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::string start;  // how the output begins
    } cases[] = {
        {INK_CLI_PATH, {"--help"}, "usage: inkmorphosis-cli convert [options] INPUT OUTPUT\n"},
        {INK_CLI_PATH, {"-h"}, "usage: inkmorphosis-cli convert"},
        {INK_CLI_PATH, {}, "usage: inkmorphosis-cli convert"},
        {INK_CLI_PATH, {"help"}, "usage: inkmorphosis-cli convert"},
        {INK_CLI_PATH, {"convert", "--help"}, "usage: inkmorphosis-cli convert [options] INPUT"},
        {INK_CLI_PATH,
         {"convert", "--style", "3", "-h", "in.png"},
         "usage: inkmorphosis-cli convert"},
        {INK_CLI_PATH, {"help", "convert"}, "usage: inkmorphosis-cli convert [options] INPUT"},
        {INK_CLI_PATH, {"styles", "--help"}, "usage: inkmorphosis-cli styles\n"},
        {INK_CLI_PATH, {"--version"}, std::string("inkmorphosis-cli ") + VersionNumber() + "\n"},
#ifdef INK_GUI_PATH
        {INK_GUI_PATH, {"--help"}, "usage: inkmorphosis [FILE]\n"},
        {INK_GUI_PATH, {"--version"}, std::string("inkmorphosis ") + VersionNumber() + "\n"},
#endif
    };
    // Help and version must exit 0, write nothing to standard error, begin with the expected text
    // and keep every line within 79 characters.
    for (const Case& c : cases) {
        const ProcessResult r = RunProcess(c.program, c.args);
        std::string shown = c.program;
        for (const std::string& a : c.args) shown += " " + a;
        EXPECT_EQ(r.exitCode, 0) << shown << ": " << r.err;
        EXPECT_EQ(r.err, "") << shown;
        EXPECT_EQ(r.out.substr(0, c.start.size()), c.start) << shown;
        std::istringstream lines(r.out);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 79u) << shown << ": " << line;
    }
}

// A usage error exits 2 with two lines, the problem and the --help to run: an unknown option
// points to its command's help, and an unknown command points to the program's help.
TEST(HelpAndVersion, UsageErrorsPointToTheHelp) {
    const ProcessResult command = RunProcess(INK_CLI_PATH, {"convert", "--bogus", "a", "b"});
    EXPECT_EQ(command.exitCode, 2);
    EXPECT_EQ(command.err,
              "inkmorphosis-cli: unknown option '--bogus'\n"
              "Run 'inkmorphosis-cli convert --help' for its options.\n");
    const ProcessResult program = RunProcess(INK_CLI_PATH, {"frobnicate"});
    EXPECT_EQ(program.exitCode, 2);
    EXPECT_EQ(program.err,
              "inkmorphosis-cli: unknown command 'frobnicate'\n"
              "Run 'inkmorphosis-cli --help' for the commands.\n");
}

#ifdef INK_MAN_PROGRAM
TEST(ManPages, RenderWithoutWarningsAndNameExactlyTheOptionsOfHelp) {
    for (const Program& p : Programs()) {
        // man -l renders the local page source, and --warnings sends formatting warnings to
        // standard error, which must stay empty; LC_ALL and MANWIDTH fix the locale and width of
        // the rendering.
        const ProcessResult man = RunProcess(INK_MAN_PROGRAM, {"--warnings", "-l", p.manPage},
                                             {"LC_ALL=C.UTF-8", "MANWIDTH=100"});
        ASSERT_EQ(man.exitCode, 0) << p.manPage << ": " << man.err;
        EXPECT_EQ(man.err, "") << p.manPage;
        std::set<std::string> inHelp;
        for (const std::vector<std::string>& args : p.helps) {
            const ProcessResult help = RunProcess(p.path, args);
            ASSERT_EQ(help.exitCode, 0) << p.path << " " << args.front();
            // Collects the union over all of the program's help texts, since each command's help
            // lists only its own options.
            inHelp.merge(OptionsIn(help.out));
        }
        // Every option the page names must appear in some help text, and every option in the help
        // texts must appear on the page.
        EXPECT_EQ(OptionsIn(man.out), inHelp) << p.manPage;
        // Requiring more than two options keeps the equality from passing between two nearly empty
        // sets.
        EXPECT_GT(inHelp.size(), 2u) << p.path;
    }
}
#endif

}  // namespace
}  // namespace ink
