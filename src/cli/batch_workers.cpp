#include "batch_workers.h"

#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>

#include "U_Main/files/picture_limits.h"
#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/conversion_host.h"
#include "U_graphics/parallel_rows.h"
#include "cli_conversion.h"

namespace ink {

namespace {

// No window; the run's interruption counts as the cancel request.
class WorkerHost : public QuietConversionHost {
  public:
    explicit WorkerHost(const std::atomic<bool>& interrupt) : interrupt_(interrupt) {}
    bool cancelRequested() const override { return cancel || interrupt_.load(); }

  private:
    const std::atomic<bool>& interrupt_;
};

// What one file's conversion may change in the engine, put back as prepared. The artwork and the
// tables stay: conversions only read them or fill caches that are the same for every file.
void RestorePrepared(EngineState& engine, const EngineState& prepared) {
    engine.params = prepared.params;
    engine.frame = prepared.frame;
    engine.text = prepared.text;
    engine.textOverlay = prepared.textOverlay;
    engine.random = prepared.random;
    engine.paperTexture = prepared.paperTexture;
    engine.mean = prepared.mean;
}

// An error message without the file's own name in front, which the error line already shows.
std::string WithoutFileName(const std::string& message, const std::string& input) {
    const std::string prefix = input + ": ";
    return message.compare(0, prefix.size(), prefix) == 0 ? message.substr(prefix.size()) : message;
}

FileOutcome ConvertOne(size_t index, const BatchItem& item, EngineState& engine,
                       const EngineState& prepared, const ConvertOptions& options,
                       const std::atomic<bool>& interrupt) {
    FileOutcome outcome;
    outcome.index = index;
    MainState state;
    try {
        PictureFile input = ReadInput(item.input);
        RestorePrepared(engine, prepared);
        SeedForOneFile(options, engine);
        WorkerHost host(interrupt);
        ConvertPicture(options, engine, state, std::move(input), host);
        if (interrupt.load()) {
            outcome.interrupted = true;
            return outcome;
        }
        outcome.warning = TextClippedWarning(engine, state);
        WriteFileAtomically(item.output, EncodeForOutput(item.output, state.drawing,
                                                         options.jpegQuality, state.Dpi));
        outcome.written = true;
    } catch (const std::bad_alloc&) {
        outcome.error = OutOfMemoryText(state.source.width(), state.source.height());
    } catch (const std::exception& e) {
        outcome.error = WithoutFileName(e.what(), item.input);
    }
    return outcome;
}

}  // namespace

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void RunConversions(const std::vector<BatchItem>& items, const ConvertOptions& options,
                    const EngineState& prepared, int workers, const std::atomic<bool>& interrupt,
                    const std::function<void(const FileOutcome&)>& report,
                    const std::function<void()>& tick) {
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    std::deque<FileOutcome> outcomes;
    int running = 0;

    auto work = [&] {
        // The batch's parallelism is across files: each conversion keeps to its own thread.
        SetRowThreadLimit(1);
        // Its own artwork, decoded as its styles first read it; the settings come from
        // `prepared` before each file.
        EngineState engine;
        LoadEngineResources(engine);
        for (size_t i; !interrupt.load() && (i = next.fetch_add(1)) < items.size();) {
            FileOutcome outcome = ConvertOne(i, items[i], engine, prepared, options, interrupt);
            const std::lock_guard guard(lock);
            outcomes.push_back(std::move(outcome));
            finished.notify_one();
        }
        const std::lock_guard guard(lock);
        --running;
        finished.notify_one();
    };

    const int threads = std::max(1, std::min<int>(workers, static_cast<int>(items.size())));
    std::vector<std::thread> pool;
    running = threads;
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);

    std::unique_lock guard(lock);
    while (running > 0 || !outcomes.empty()) {
        finished.wait_for(guard, std::chrono::milliseconds(500),
                          [&] { return running == 0 || !outcomes.empty(); });
        while (!outcomes.empty()) {
            const FileOutcome outcome = std::move(outcomes.front());
            outcomes.pop_front();
            guard.unlock();
            report(outcome);
            guard.lock();
        }
        guard.unlock();
        tick();
        guard.lock();
    }
    guard.unlock();
    for (std::thread& t : pool) t.join();
}

}  // namespace ink
