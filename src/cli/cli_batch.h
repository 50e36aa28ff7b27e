#pragma once
// `inkmorphosis-cli batch`: a list of files converted with one set of options into one folder.

#include "cli_options.h"

namespace ink {

// Returns the exit status: 0 when every file was converted or skipped, 1 when any failed, 130 or
// 143 when interrupted by SIGINT or SIGTERM. Throws CliUsageError before any work for a bad
// option, list or output folder.
int RunBatch(const ConvertOptions& convert, const BatchOptions& batch);

}  // namespace ink
