/*
 * Runs the program without windows. It loads start-up resources into a fresh engine and main
 * state, parses the arguments after the first two, and hands them to RunSilent with a quiet host,
 * reporting to standard error.
 */
#include "silent_main.h"

#include <iostream>
#include <vector>

#include "conversion_host.h"
#include "engine_state.h"
#include "headless.h"
#include "main_state.h"
#include "startup_pictures.h"

namespace ink {

int SilentMain(int argc, char** argv) {
    EngineState engine;
    MainState state;
    LoadStartupResources(engine, state);
    QuietConversionHost host;
    const std::vector<std::string> args(argv + 2, argv + argc);
    return RunSilent(ParseSilentArguments(args), engine, state, host, std::cerr);
}

}  // namespace ink
