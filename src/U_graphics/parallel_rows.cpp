/*
 * Keeps a per-thread cap on row threads and wraps ParallelRows to cover whole ranges, bands gated
 * by a per-row callback, or rows until a callback stops; SideTask runs one job beside the caller
 * or inline at wait().
 */
#include "parallel_rows.h"

#include <utility>

namespace ink {

namespace {
// Each thread has its own limit, so a batch worker setting 1 leaves other threads at 0.
thread_local unsigned rowThreadLimit = 0;
}  // namespace

void SetRowThreadLimit(unsigned limit) {
    rowThreadLimit = limit;
}

unsigned RowThreadLimit() {
    return rowThreadLimit;
}

void ComputeRowsInParallel(int rows, int64_t rowCost,
                           const std::function<void(int, int)>& compute) {
    // Capping the cost at 2^30 keeps the narrowing to int from overflowing.
    ParallelRows(0, rows, static_cast<int>(std::min<int64_t>(rowCost, 1 << 30)), compute);
}

bool ComputeRowBands(int rows, int band, int64_t rowCost, const std::function<bool(int)>& atRow,
                     const std::function<void(int, int)>& compute) {
    for (int first = 0; first < rows; first += band) {
        const int last = std::min(rows, first + band);
        for (int y = first; y < last; ++y)
            if (!atRow(y)) return false;
        ParallelRows(first, last, static_cast<int>(std::min<int64_t>(rowCost, 1 << 30)), compute);
    }
    return true;
}

bool ComputeRowsUntilStopped(int rows, int band, int64_t rowCost,
                             const std::function<bool(int)>& afterRow,
                             const std::function<void(int, int)>& compute) {
    const int rowWidth = static_cast<int>(std::min<int64_t>(rowCost, 1 << 30));
    for (int first = 0; first < rows; first += band) {
        const int last = std::min(rows, first + band);
        for (int y = first; y < last; ++y)
            if (!afterRow(y)) {
                // Row y, where afterRow answered false, is still computed.
                ParallelRows(first, y + 1, rowWidth, compute);
                return false;
            }
        ParallelRows(first, last, rowWidth, compute);
    }
    return true;
}

bool SecondThreadPays(int64_t pixels) {
    return pixels >= kParallelMinPixels && std::thread::hardware_concurrency() > 1 &&
           RowThreadLimit() != 1;
}

SideTask::SideTask(int64_t pixels, std::function<void()> task) : task_(std::move(task)) {
    // The thread captures this; the destructor's wait() joins it first.
    if (SecondThreadPays(pixels)) thread_ = std::thread([this] { task_(); });
}

void SideTask::wait() {
    if (thread_.joinable()) {
        thread_.join();
    } else if (task_) {
        task_();
    }
    // Clearing task_ makes a second wait(), such as the destructor's, do nothing.
    task_ = nullptr;
}

}  // namespace ink
