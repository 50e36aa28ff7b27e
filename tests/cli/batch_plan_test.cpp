#include "cli/batch_plan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cli/batch_progress.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

TEST(BatchPlan, ListFileTakesOnePathALineAndLeavesOutEmptyLines) {
    // Windows line ends lose their \r, empty lines are dropped, spaces around a path are kept, and
    // a last line without a newline still counts.
    std::istringstream in("a.jpg\r\n\n/photos/b c.png\n  d.bmp \nlast.jpg");
    EXPECT_EQ(ReadFileList(in),
              (std::vector<std::string>{"a.jpg", "/photos/b c.png", "  d.bmp ", "last.jpg"}));
}

TEST(BatchPlan, SharesCoverTheListOnceWhateverTheFolder) {
    // Pinned values: a share must not move between builds or hosts, nor with the folder.
    EXPECT_EQ(ShardOf("/out/Inkmorphosis - IMG_0001.jpg", 3), 2);
    EXPECT_EQ(ShardOf("elsewhere/Inkmorphosis - IMG_0001.jpg", 3), 2);
    EXPECT_EQ(ShardOf("Inkmorphosis - IMG_0002.jpg", 3), 3);
    EXPECT_EQ(ShardOf("Inkmorphosis - b.png", 7), 4);
    std::vector<int> sizes(4, 0);
    for (int i = 0; i < 600; ++i) {
        const int share = ShardOf("Inkmorphosis - IMG_" + std::to_string(i) + ".jpg", 4);
        ASSERT_GE(share, 1);
        ASSERT_LE(share, 4);
        ++sizes[share - 1];
    }
    // Six hundred names over four shares average 150 each; every share must stay within 45 of
    // that.
    for (int n : sizes) EXPECT_NEAR(n, 150, 45);  // roughly even
    EXPECT_EQ(ShardOf("anything.png", 1), 1);
}

TEST(BatchPlan, AFileNamedLikeAnEarlierOneIsRefusedAndARepeatedPathConvertedOnce) {
    BatchOptions o;
    o.outDir = "/out";
    const BatchPlan plan =
        PlanBatch({"/a/x.jpg", "/b/y.png", "/a/x.jpg", "/c/x.jpg", "/d/z.gif", "/e/z.gif.bmp"}, o);
    ASSERT_EQ(plan.todo.size(), 3u);
    EXPECT_EQ(plan.todo[0].output, "/out/Inkmorphosis - x.jpg");
    EXPECT_EQ(plan.todo[1].output, "/out/Inkmorphosis - y.png");
    EXPECT_EQ(plan.todo[2].output, "/out/Inkmorphosis - z.gif.bmp");
    ASSERT_EQ(plan.refused.size(), 2u);
    EXPECT_EQ(plan.refused[0].item.input, "/c/x.jpg");
    EXPECT_NE(plan.refused[0].reason.find("/a/x.jpg"), std::string::npos);
    EXPECT_EQ(plan.refused[1].item.input, "/e/z.gif.bmp");
}

TEST(BatchPlan, SharesTogetherPlanTheWholeListAndRefuseTheSameFiles) {
    std::vector<std::string> inputs;
    for (int i = 0; i < 50; ++i)
        inputs.push_back("/p" + std::to_string(i % 7) + "/f" + std::to_string(i % 40) + ".png");
    BatchOptions whole;
    whole.outDir = "/out";
    const BatchPlan all = PlanBatch(inputs, whole);
    std::multiset<std::string> todo, refused;
    // Together the three shares must do and refuse exactly the files of the unshared plan, each
    // once.
    for (int k = 1; k <= 3; ++k) {
        BatchOptions o = whole;
        o.shardIndex = k;
        o.shardCount = 3;
        const BatchPlan share = PlanBatch(inputs, o);
        for (const BatchItem& item : share.todo) todo.insert(item.input);
        for (const BatchPlan::Refusal& r : share.refused) refused.insert(r.item.input);
    }
    std::multiset<std::string> allTodo, allRefused;
    for (const BatchItem& item : all.todo) allTodo.insert(item.input);
    for (const BatchPlan::Refusal& r : all.refused) allRefused.insert(r.item.input);
    EXPECT_EQ(todo, allTodo);
    EXPECT_EQ(refused, allRefused);
}

TEST(BatchPlan, SkipExistingLeavesFilesWhoseOutputIsThere) {
    const fs::path dir = fs::temp_directory_path() / ("ink_batch_plan_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // An existing output for done.jpg; new.jpg's output is removed so that it is sure to be
    // absent.
    std::ofstream(dir / "Inkmorphosis - done.jpg") << "x";
    fs::remove(dir / "Inkmorphosis - new.jpg");
    BatchOptions o;
    o.outDir = dir.string();
    o.skipExisting = true;
    const BatchPlan plan = PlanBatch({"/in/done.jpg", "/in/new.jpg"}, o);
    ASSERT_EQ(plan.skipped.size(), 1u);
    EXPECT_EQ(plan.skipped[0].input, "/in/done.jpg");
    ASSERT_EQ(plan.todo.size(), 1u);
    EXPECT_EQ(plan.todo[0].input, "/in/new.jpg");
    o.skipExisting = false;
    // Without skipExisting both files are planned again, including the one whose output exists.
    EXPECT_EQ(PlanBatch({"/in/done.jpg", "/in/new.jpg"}, o).todo.size(), 2u);
    fs::remove_all(dir);
}

TEST(BatchProgress, LineShowsDoneFailedAndTheTimeLeft) {
    using std::chrono::seconds;
    // With nothing finished there is no rate, so the time left shows as --:--.
    EXPECT_EQ(BatchProgressLine({40, 0, 0}, seconds(3)),
              "[                    ]  0/40 done, 0 failed, --:-- left");
    // 13 finished in 39 s: 3 s a file, 27 to go.
    EXPECT_EQ(BatchProgressLine({40, 12, 1}, seconds(39)),
              "[######              ] 12/40 done, 1 failed, 1:21 left");
    // When every file is done the time left is zero, however long the run took.
    EXPECT_EQ(BatchProgressLine({4, 4, 0}, seconds(3700)),
              "[####################] 4/4 done, 0 failed, 0:00 left");
    // Durations of an hour or more gain an hours field: 3725 s is 1 h 2 min 5 s.
    EXPECT_EQ(Duration(seconds(3725)), "1:02:05");
}

}  // namespace
}  // namespace ink
