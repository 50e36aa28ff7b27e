#pragma once

#include <ostream>

namespace ink {

struct ConvertOptions;
class ParameterStore;

// The style catalogue for a terminal: number, name, and each shown slider's caption, range and
// default.
void PrintStyleCatalogue(std::ostream& out);

// Loads the options' parameter file, if any, into the store (throws on a bad file). A file that
// ends early is read as the format says, and `warnings` is told which lines were missing.
void ApplyParameterFileOption(const ConvertOptions& o, ParameterStore& store,
                              std::ostream& warnings);

}  // namespace ink
