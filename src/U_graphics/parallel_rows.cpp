#include "parallel_rows.h"

#include <algorithm>
#include <cstdint>
#include <thread>

namespace ink {

namespace {

// Below this many pixel operations a second thread costs more than it saves.
constexpr int64_t kSmallJob = 1 << 17;

void Split(int first, int last, int64_t rowCost, const std::function<void(int, int)>& compute) {
    const int rows = last - first;
    if (rows < 2 || int64_t{rows} * rowCost < kSmallJob) {
        if (rows > 0) compute(first, last);
        return;
    }
    const int middle = first + rows / 2;
    std::thread worker([&] { compute(middle, last); });
    compute(first, middle);
    worker.join();
}

}  // namespace

void ComputeRowsInParallel(int rows, int64_t rowCost,
                           const std::function<void(int, int)>& compute) {
    Split(0, rows, rowCost, compute);
}

bool ComputeRowBands(int rows, int band, int64_t rowCost, const std::function<bool(int)>& atRow,
                     const std::function<void(int, int)>& compute) {
    for (int first = 0; first < rows; first += band) {
        const int last = std::min(rows, first + band);
        for (int y = first; y < last; ++y)
            if (!atRow(y)) return false;
        Split(first, last, rowCost, compute);
    }
    return true;
}

}  // namespace ink
