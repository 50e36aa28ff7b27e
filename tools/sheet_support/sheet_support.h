#pragma once
// The style checkers' common ground: a contact sheet of a group of styles on the test photos, and
// a hash of every output (full conversion and preview, optionally a 12 MP picture) to prove that
// a change of speed changed no output bit.

#include <cstdint>
#include <span>

namespace ink {

struct SheetToolOptions {
    const char* name;             // the tool's name, for its usage line
    std::span<const int> styles;  // the group, in sheet column order
    // Also hash what the routines asked of the host (progress, message runs, cancel tests,
    // repaints, in order), the parameters window's own preview run, and the drawings left by
    // cancels at a third and two thirds of each run's cancel tests.
    bool traceHost = false;
};

// `NAME sheet OUT.png` or `NAME hashes [big|small [STYLE]]`; returns the exit status.
int RunSheetTool(const SheetToolOptions& options, int argc, char** argv);

}  // namespace ink
