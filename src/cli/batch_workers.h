#pragma once
// The conversions of a `batch` run on worker threads. Each worker owns a copy of the prepared
// engine and converts one file at a time on its own thread; every file starts from the prepared
// settings and the seed, so its output is the one `convert` makes of it alone.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "U_Main/pipeline/engine_state.h"
#include "batch_plan.h"
#include "cli_options.h"

namespace ink {

struct FileOutcome {
    size_t index = 0;          // in the plan's todo list
    bool written = false;      // the output is in place
    bool interrupted = false;  // stopped by `interrupt`; nothing written
    std::string error;         // why nothing was written, for a file that failed
    std::string warning;       // something to tell about a file that was written
};

// Converts every item of `items` on `workers` threads. `report` runs on the calling thread for
// each file as it finishes, `tick` about twice a second while waiting. Once `interrupt` is set no
// file is started, running conversions stop early and write nothing.
void RunConversions(const std::vector<BatchItem>& items, const ConvertOptions& options,
                    const EngineState& prepared, int workers, const std::atomic<bool>& interrupt,
                    const std::function<void(const FileOutcome&)>& report,
                    const std::function<void()>& tick);

// The processors this process may run on (its affinity mask: a Slurm or container allocation),
// at least 1.
int UsableProcessors();

}  // namespace ink
