#pragma once
// Runs a row loop on a few threads, each over its own band of rows. Only for loops whose rows
// are independent: each row reads what no other row of the loop writes, draws nothing at random
// and calls no host; the result is then the same bit for bit as the plain loop's.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace ink {

// Below this many pixels a second thread costs more than it saves (the 200 x 200 preview).
inline constexpr int64_t kParallelMinPixels = 250'000;

// The most threads a row loop started on the calling thread may use; 0 (the start value) means
// one per processor. A batch worker, whose neighbours keep the other processors busy, sets 1.
void SetRowThreadLimit(unsigned limit);
unsigned RowThreadLimit();

// Calls band(first, last) for bands of [begin, end) that together cover it once; rowWidth is the
// pixels per row, to judge whether threads pay.
template <typename Band>
void ParallelRows(int begin, int end, int rowWidth, Band band) {
    const int rows = end - begin;
    if (rows <= 0) return;
    unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    if (const unsigned limit = RowThreadLimit()) cores = std::min(cores, limit);
    const int64_t pixels = static_cast<int64_t>(rows) * std::max(rowWidth, 1);
    const int bands =
        pixels < kParallelMinPixels ? 1 : static_cast<int>(std::min<int64_t>(cores, rows));
    if (bands <= 1) {
        band(begin, end);
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(bands - 1);
    int first = begin;
    for (int b = 0; b < bands; ++b) {
        const int last = begin + static_cast<int>(static_cast<int64_t>(rows) * (b + 1) / bands);
        if (b + 1 < bands)
            workers.emplace_back(band, first, last);
        else
            band(first, last);  // the calling thread takes the last band
        first = last;
    }
    for (std::thread& w : workers) w.join();
}

// compute(first, last) fills rows first .. last - 1 under the same conditions; rowCost is the
// work of one row in pixel operations.
void ComputeRowsInParallel(int rows, int64_t rowCost, const std::function<void(int, int)>& compute);

// As above, in bands of rows. Before a band is computed, the calling thread makes atRow(y) for
// each of its rows in order; when atRow answers false the band and the rest are left undone and
// the call answers false. Fit for loops whose stop leaves the rows of a band unused.
bool ComputeRowBands(int rows, int band, int64_t rowCost, const std::function<bool(int)>& atRow,
                     const std::function<void(int, int)>& compute);

// For loops that ask after each row whether to go on: afterRow(y) is made for each row in
// order, on the calling thread, before the row's band is computed; when it answers false, rows
// up to and including y are computed, the rest are left undone and the call answers false,
// as the plain loop would have left them.
bool ComputeRowsUntilStopped(int rows, int band, int64_t rowCost,
                             const std::function<bool(int)>& afterRow,
                             const std::function<void(int, int)>& compute);

// Whether work on a picture of `pixels` pixels pays for a second thread beside the calling one,
// and the calling thread's row-thread limit allows it.
bool SecondThreadPays(int64_t pixels);

// Work whose inputs nothing changes until wait(), run beside the calling thread's own work: on
// a second thread when a picture of `pixels` pixels makes it pay and the row-thread limit of the
// calling thread allows two, else by wait() itself. The destructor waits too.
class SideTask {
  public:
    SideTask(int64_t pixels, std::function<void()> task);
    ~SideTask() { wait(); }
    SideTask(const SideTask&) = delete;
    SideTask& operator=(const SideTask&) = delete;
    void wait();

  private:
    std::function<void()> task_;
    std::thread thread_;
};

}  // namespace ink
