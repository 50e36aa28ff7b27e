/*
 * Runs the headless conversion. It builds fresh engine and main state, a history that keeps no
 * states and a quiet host. It then parses the arguments after "-silent" and hands everything to
 * RunSilent, which reports to std::cerr.
 */
#include "U_Main/pipeline/silent_main.h"

#include <iostream>
#include <vector>

#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/conversion_host.h"
#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/headless.h"
#include "U_Main/pipeline/history.h"
#include "U_Main/pipeline/main_state.h"

namespace ink {

int SilentMain(int argc, char** argv) {
    EngineState engine;
    MainState state;
    History history(engine.mean, History::States::NotKept);
    QuietConversionHost host;
    // argv + 2 skips the program name and "-silent"; with argc of 2 the list is empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    return RunSilent(ParseSilentArguments(args), engine, state, history, host, std::cerr,
                     [&] { LoadStartupResources(engine, state, history); });
}

}  // namespace ink
