#pragma once
// The rank-th smallest byte of a square window, for every byte of a row at once: the median
// filters' inner loop.

#include <cstdint>

namespace ink {

// out[i] := the rank-th smallest (counted from 1) of the q x q bytes rows[j][i + 3 k], j and k in
// [0, q), for i in [0, n): each byte against the same channel of the q pixels from its own on,
// in each of the q rows. 1 <= rank <= q * q <= 121.
void WindowRankBytes(const uint8_t* const* rows, int q, int rank, uint8_t* out, int n);

}  // namespace ink
