#include "U_graphics/parallel_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace ink {
namespace {

// Rows wide enough for threads: each row is computed once, the rows after a stop never, and
// the questions come one per row, in order, up to the stop.
TEST(ComputeRowsUntilStopped, ComputesTheRowsUpToTheStopOnly) {
    const int rows = 1000;
    for (const int stopAt : {-1, 0, 255, 256, 999}) {
        std::vector<int> computed(rows, 0), asked;
        const bool finished = ComputeRowsUntilStopped(
            rows, 256, 1'000'000,
            [&](int y) {
                asked.push_back(y);
                return y != stopAt;
            },
            [&](int first, int last) {
                for (int y = first; y < last; ++y) ++computed[y];
            });
        const int done = stopAt < 0 ? rows : stopAt + 1;
        EXPECT_EQ(finished, stopAt < 0) << stopAt;
        ASSERT_EQ(static_cast<int>(asked.size()), done) << stopAt;
        for (int y = 0; y < done; ++y) EXPECT_EQ(asked[y], y);
        for (int y = 0; y < rows; ++y)
            ASSERT_EQ(computed[y], y < done ? 1 : 0) << stopAt << " " << y;
    }
}

}  // namespace
}  // namespace ink
