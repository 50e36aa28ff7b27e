#pragma once
// Runs one of the project's programs with an argument list (no shell) and captures its output.

#include <string>
#include <vector>

namespace ink {

struct ProcessResult {
    int exitCode = -1;
    std::string out, err;
};

// `environment` entries ("NAME=value") are added to this process's environment for the child.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment = {});

}  // namespace ink
