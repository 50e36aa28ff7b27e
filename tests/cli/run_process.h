#pragma once
// Runs one of the project's programs with an argument list (no shell) and captures its output.

#include <cstdint>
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

// What the operating system measured of a finished child.
struct MeasuredResult : ProcessResult {
    double cpuSeconds = 0;  // user + system time: the work done, whatever the machine's load
    long peakKb = 0;        // largest resident set
    bool killed = false;    // still running after the safety limit, and killed
};

struct ProcessLimits {
    uint64_t addressSpaceBytes = 0;  // 0: unlimited
    int killAfterSeconds = 120;      // a safety net against a child that hangs, not a measure
};

MeasuredResult RunMeasured(const std::string& program, const std::vector<std::string>& args,
                           const ProcessLimits& limits = {});

}  // namespace ink
