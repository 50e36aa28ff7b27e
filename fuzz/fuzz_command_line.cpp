// Command-line arguments, split at zero bytes: those of inkmorphosis-cli, the first argument of
// a windowed start and the numbers of "-silent" parse or give a clear error.

#include "U_Main/pipeline/headless.h"
#include "U_Main/settings/command_line.h"
#include "cli/cli_options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args = ink::fuzz::AsArguments(data, size);
    try {
        ink::ParseCommandLine(args);
    } catch (const ink::CliUsageError&) {
    }
    (void)ink::ClassifyCommandLine(args.front());
    const ink::SilentArguments silent = ink::ParseSilentArguments(args);
    for (const std::string& number : {silent.style, silent.sliders[0], silent.textureNumber}) {
        try {
            (void)ink::ParseSilentNumber(number, "number");
        } catch (const std::runtime_error&) {
        }
    }
    (void)ink::SilentOutputName(silent.output);
    return 0;
}
