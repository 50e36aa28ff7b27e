#pragma once
// Rows computed on two threads where each row's result depends only on data no row writes.
// The calling thread keeps every call to the host: the other thread only computes.

#include <cstdint>
#include <functional>

namespace ink {

// compute(first, last) fills rows first .. last - 1; it must read nothing another row writes.
// Small jobs (rows * rowCost under a threshold) run on the calling thread alone.
void ComputeRowsInParallel(int rows, int64_t rowCost, const std::function<void(int, int)>& compute);

// As above, in bands of rows. Before a band is computed, the calling thread makes atRow(y) for
// each of its rows in order; when atRow answers false the band and the rest are left undone and
// the call answers false. Fit for loops whose stop leaves the rows of a band unused.
bool ComputeRowBands(int rows, int band, int64_t rowCost, const std::function<bool(int)>& atRow,
                     const std::function<void(int, int)>& compute);

}  // namespace ink
