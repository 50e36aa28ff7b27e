#pragma once
// Which files a `batch` run converts, and where each one goes: the list in order, each file's
// output name as the batch window names it, this run's share of the list (--shard) and the files
// whose output is already there (--skip-existing).

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "cli_options.h"

namespace ink {

struct BatchItem {
    std::string input, output;
};

struct BatchPlan {
    std::vector<BatchItem> todo;     // to convert, in list order
    std::vector<BatchItem> skipped;  // their output exists and --skip-existing was given
    // Files refused before any work: their output name is that of an earlier, different file.
    struct Refusal {
        BatchItem item;
        std::string reason;
    };
    std::vector<Refusal> refused;
};

// Paths one a line; line ends LF or CR LF; empty lines are left out, blanks kept.
std::vector<std::string> ReadFileList(std::istream& in);

// The share (1..count) a file belongs to: a hash of its output's file name, so that a file stays
// in its share whatever the order of the list, the folder it is read from or the host.
int ShardOf(const std::string& outputName, int count);

// The plan for `inputs` (FILES, then the lines of --list) under the options. A file listed twice
// under the same path is converted once.
BatchPlan PlanBatch(const std::vector<std::string>& inputs, const BatchOptions& options);

}  // namespace ink
