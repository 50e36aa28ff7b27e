/*
 * Runs a batch. The plan is made from the named files and the list, the output folder is made and
 * the engine is prepared once, all before any conversion, so a bad option, list or folder ends the
 * run with nothing converted. Refused files are then printed and the rest run on worker threads
 * with SIGINT and SIGTERM caught, followed by a summary line and the exit status. The two atomics
 * below are shared by the signal handler, the workers and the summary.
 */
#include "cli_batch.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "batch_plan.h"
#include "batch_progress.h"
#include "batch_workers.h"
#include "cli_conversion.h"

namespace ink {

namespace {

std::atomic<bool> interrupted{false};
// Gives the exit status 128 + signal: SIGINT (2) makes 130, SIGTERM (15) makes 143.
std::atomic<int> interruptSignal{0};

// The first SIGINT or SIGTERM stops the run gently; a second one ends the process at once.
void OnInterrupt(int signal) {
    // The number is stored before the flag, so code that sees the flag set reads the signal that
    // set it.
    interruptSignal.store(signal);
    interrupted.store(true);
    // Only the signal received goes back to its default action, so a second one of the same kind
    // ends the process.
    std::signal(signal, SIG_DFL);
}

// Catches both signals only while it lives and puts the previous handlers back afterwards; the
// flag is cleared first so every run starts uninterrupted.
class InterruptHandlers {
  public:
    InterruptHandlers() {
        interrupted.store(false);
        previousInt_ = std::signal(SIGINT, OnInterrupt);
        previousTerm_ = std::signal(SIGTERM, OnInterrupt);
    }
    ~InterruptHandlers() {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }

  private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};

std::vector<std::string> AllInputs(const BatchOptions& b) {
    std::vector<std::string> inputs = b.inputs;
    if (b.listFile.empty()) return inputs;
    std::vector<std::string> listed;
    if (b.listFile == "-") {
        listed = ReadFileList(std::cin);
    } else {
        std::ifstream in(b.listFile);
        if (!in) throw CliUsageError("--list: cannot read '" + b.listFile + "'");
        listed = ReadFileList(in);
    }
    inputs.insert(inputs.end(), listed.begin(), listed.end());
    return inputs;
}

// An existing folder passes, and the is_directory test also refuses a path that exists as an
// ordinary file.
void MakeOutputFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder))
        throw CliUsageError("--out: cannot make the folder '" + folder + "'" +
                            (error ? ": " + error.message() : std::string()));
}

std::string ErrorLine(const BatchItem& item, const std::string& reason) {
    return "inkmorphosis-cli: " + item.input + ": " + reason;
}

}  // namespace

int RunBatch(const ConvertOptions& convert, const BatchOptions& batch) {
    const BatchPlan plan = PlanBatch(AllInputs(batch), batch);
    MakeOutputFolder(batch.outDir);
    EngineState prepared;
    PrepareEngine(convert, prepared, std::cerr);

    const bool show = convert.progress.value_or(isatty(STDERR_FILENO) != 0);
    for (const BatchPlan::Refusal& r : plan.refused)
        std::cerr << ErrorLine(r.item, r.reason) << "\n";
    BatchProgress progress(show, static_cast<int>(plan.todo.size()));
    // A value above 0 comes from --workers (1..1024); otherwise every processor this process may
    // use.
    const int workers = batch.workers > 0 ? batch.workers : UsableProcessors();
    {
        const InterruptHandlers handlers;
        RunConversions(
            plan.todo, convert, prepared, workers, interrupted,
            [&](const FileOutcome& o) {
                // An interrupted file is neither done nor failed, so it falls in the not-converted
                // remainder.
                if (o.interrupted) return;
                if (!o.written) progress.message(ErrorLine(plan.todo[o.index], o.error));
                if (!o.warning.empty())
                    progress.message(ErrorLine(plan.todo[o.index], "warning: " + o.warning));
                progress.fileDone(!o.written);
            },
            [&] { progress.tick(); });
    }
    progress.finish();

    const BatchCounts& c = progress.counts();
    // Refused files never reach the workers but still count as failed.
    const int failed = c.failed + static_cast<int>(plan.refused.size());
    std::cerr << "inkmorphosis-cli: batch: " << c.done << " converted, " << plan.skipped.size()
              << " skipped, " << failed << " failed";
    if (interrupted.load()) {
        // Example: 8 files to do, 4 done and 1 failed when interrupted gives 8 - 4 - 1 = 3 not
        // converted.
        std::cerr << ", " << (c.total - c.done - c.failed)
                  << " not converted (interrupted; run again with --skip-existing to go on)\n";
        return 128 + interruptSignal.load();
    }
    std::cerr << " in " << Duration(progress.elapsed()) << "\n";
    return failed > 0 ? 1 : 0;
}

}  // namespace ink
