// inkmorphosis-cli: conversions and the style catalogue from a terminal, through the same
// pipeline as the program.

#include <unistd.h>

#include <iostream>

#include "cli_batch.h"
#include "cli_conversion.h"
#include "cli_options.h"
#include "cli_styles.h"
#include "terminal_progress.h"

namespace ink {
namespace {

int RunConvert(const ConvertOptions& o) {
    // The output format is checked before any work is done.
    (void)EncodeForOutput(o.output, Raster(1, 1), o.jpegQuality, 72);
    EngineState engine;
    PrepareEngine(o, engine);
    SeedForOneFile(o, engine);
    MainState state;
    TerminalHost host(o.progress.value_or(isatty(STDERR_FILENO) != 0));
    ConvertFile(o, o.input, engine, state, host);
    WriteFileAtomically(o.output,
                        EncodeForOutput(o.output, state.drawing, o.jpegQuality, state.Dpi));
    return 0;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
    using namespace ink;
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const CliCommand cmd = ParseCommandLine(args);
        switch (cmd.kind) {
            case CliCommand::Help:
                std::cout << CliUsageText();
                return 0;
            case CliCommand::Styles:
                PrintStyleCatalogue(std::cout);
                return 0;
            case CliCommand::Convert:
                return RunConvert(cmd.convert);
            case CliCommand::Batch:
                return RunBatch(cmd.convert, cmd.batch);
        }
    } catch (const CliUsageError& e) {
        std::cerr << "inkmorphosis-cli: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "inkmorphosis-cli: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
