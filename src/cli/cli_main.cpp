// inkmorphosis-cli: conversions and the style catalogue from a terminal, through the same
// pipeline as the program.

#include <unistd.h>

#include <iostream>
#include <new>

#include "U_Main/files/picture_limits.h"
#include "U_Main/settings/version.h"
#include "cli_batch.h"
#include "cli_conversion.h"
#include "cli_options.h"
#include "cli_styles.h"
#include "terminal_progress.h"

namespace ink {
namespace {

// A step of the conversion that ran out of memory, named in the message.
struct Step {
    const char* what = "";
    int width = 0, height = 0;  // the picture's size once it is known
};

int RunConvert(const ConvertOptions& o, Step& step) {
    // The output format is checked before any work is done.
    (void)EncodeForOutput(o.output, Raster(1, 1), o.jpegQuality, 72);
    // The picture first: a file that is no picture is refused before the artwork is loaded.
    MainState state;
    step = {"load the picture"};
    PictureFile input = ReadInput(o.input);
    step = {"make the drawing", input.picture.width(), input.picture.height()};
    EngineState engine;
    PrepareEngine(o, engine, std::cerr);
    SeedForOneFile(o, engine);
    TerminalHost host(o.progress.value_or(isatty(STDERR_FILENO) != 0));
    ConvertPicture(o, engine, state, std::move(input), host);
    if (const std::string warning = TextClippedWarning(engine, state); !warning.empty())
        std::cerr << "inkmorphosis-cli: warning: " << warning << "\n";
    step.what = "save the drawing";
    WriteFileAtomically(o.output,
                        EncodeForOutput(o.output, state.drawing, o.jpegQuality, state.Dpi));
    return 0;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
    using namespace ink;
    const std::vector<std::string> args(argv + 1, argv + argc);
    CliCommand cmd;
    try {
        cmd = ParseCommandLine(args);
    } catch (const CliUsageError& e) {
        CliCommand unused;
        const bool command = !args.empty() && FindCommand(CliProgram(unused), args[0]);
        std::cerr << "inkmorphosis-cli: " << e.what() << "\nRun 'inkmorphosis-cli "
                  << (command ? args[0] + " " : "") << "--help' for "
                  << (command ? "its options" : "the commands") << ".\n";
        return 2;
    }
    Step step;
    try {
        switch (cmd.kind) {
            case CliCommand::Help:
                std::cout << CliHelpText(cmd.helpCommand);
                return 0;
            case CliCommand::Version:
                std::cout << "inkmorphosis-cli " << VersionNumber() << "\n";
                return 0;
            case CliCommand::Styles:
                PrintStyleCatalogue(std::cout);
                return 0;
            case CliCommand::Convert:
                return RunConvert(cmd.convert, step);
            case CliCommand::Batch:
                return RunBatch(cmd.convert, cmd.batch);
        }
    } catch (const std::bad_alloc&) {
        std::cerr << "inkmorphosis-cli: cannot " << step.what << ": "
                  << OutOfMemoryText(step.width, step.height) << "\n";
        return 1;
    } catch (const CliUsageError& e) {
        std::cerr << "inkmorphosis-cli: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "inkmorphosis-cli: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
