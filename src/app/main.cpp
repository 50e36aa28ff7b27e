// The program body. "-silent", --help and --version are answered before anything of the window
// system is touched, so they run without a display.

#include <cstring>
#include <iostream>

#include "U_Main/pipeline/silent_main.h"
#include "U_Main/settings/version.h"
#include "app/program_command_line.h"
#include "cli/help_text.h"

int RunWindowedProgram(int argc, char** argv);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "-silent") == 0) return ink::SilentMain(argc, argv);
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << ink::ProgramHelp(ink::ProgramCommandLine());
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "inkmorphosis " << ink::VersionNumber() << "\n";
        return 0;
    }
    return RunWindowedProgram(argc, argv);
}
