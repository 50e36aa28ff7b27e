#include "U_graphics/parallel_rows.h"

#include <gtest/gtest.h>

#include <thread>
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

// The task runs once, by the time wait() returns or the task is gone: beside the caller for a
// large picture (unless the row-thread limit is 1), by wait() itself for a small one.
TEST(SideTask, RunsOnceBesideTheCallerOnlyWhereItPays) {
    struct Case {
        int64_t pixels;
        unsigned limit;
        bool beside;
    } cases[] = {{100, 0, false}, {12'000'000, 0, true}, {12'000'000, 1, false}};
    const bool twoCores = std::thread::hardware_concurrency() > 1;
    for (const Case& c : cases) {
        SetRowThreadLimit(c.limit);
        int runs = 0;
        std::thread::id ranOn;
        {
            SideTask task(c.pixels, [&] {
                ++runs;
                ranOn = std::this_thread::get_id();
            });
            task.wait();
            EXPECT_EQ(runs, 1) << c.pixels;
            EXPECT_EQ(ranOn != std::this_thread::get_id(), c.beside && twoCores) << c.pixels;
            task.wait();
        }
        EXPECT_EQ(runs, 1) << c.pixels;
        int unwaited = 0;
        {
            SideTask task(c.pixels, [&] { ++unwaited; });
        }
        EXPECT_EQ(unwaited, 1) << c.pixels;
    }
    SetRowThreadLimit(0);
}

}  // namespace
}  // namespace ink
