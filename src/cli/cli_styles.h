#pragma once

#include <ostream>

namespace ink {

struct ConvertOptions;
class ParameterStore;

// The style catalogue for a terminal: number, name, and each shown slider's caption, range and
// default.
void PrintStyleCatalogue(std::ostream& out);

// Loads the options' parameter file, if any, into the store (throws on a bad file).
void ApplyParameterFileOption(const ConvertOptions& o, ParameterStore& store);

}  // namespace ink
