// Writes the man pages of both programs from their command-line descriptions.
// Usage: man_pages FOLDER

#include <fstream>
#include <iostream>

#include "U_Main/settings/version.h"
#include "app/program_command_line.h"
#include "cli/cli_options.h"
#include "cli/man_page.h"

// Writes one man page per program into FOLDER, named after the program with a .1 suffix and headed
// with the application name and version. A stream that failed to open stays failed, so a bad path
// also shows up at the flush. The exit status is 2 for bad usage and 1 for a failed write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: man_pages FOLDER\n";
        return 2;
    }
    const std::string version = std::string(ink::kApplicationName) + " " + ink::VersionNumber();
    ink::CliCommand unused;
    for (const ink::ProgramSpec& program : {ink::ProgramCommandLine(), ink::CliProgram(unused)}) {
        const std::string path = std::string(argv[1]) + "/" + program.name + ".1";
        std::ofstream out(path, std::ios::binary);
        out << ink::ManPage(program, version);
        if (!out.flush()) {
            std::cerr << "man_pages: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
