// The program body. "-silent" is routed to the headless conversion before anything of the
// window system is touched, so it runs without a display.

#include <cstring>

#include "U_Main/pipeline/silent_main.h"

int RunWindowedProgram(int argc, char** argv);

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "-silent") == 0) return ink::SilentMain(argc, argv);
    return RunWindowedProgram(argc, argv);
}
