/*
 * Runs the built command-line program as a separate process and checks its batch command end to
 * end on small PNG crops written to a per-process temporary folder. Each test prepares fresh input
 * and output folders through FreshDir and calls Cli with its arguments. It then reads the exit
 * code, the standard error text and the files left in the output folder. The checks cover
 * identical output with several workers, shares that split one list, per-file failures, skipping
 * outputs that already exist, and refusal of bad usage before any file is written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "U_Main/files/picture_files.h"
#include "run_process.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

ProcessResult Cli(const std::vector<std::string>& args) {
    // The program path comes from the INK_CLI_PATH macro; the result carries the exit code and the
    // error stream.
    return RunProcess(INK_CLI_PATH, args);
}

// Folders of this process alone, since other test runs may share the temporary folder; removed
// when the tests end.
const fs::path& TestRoot() {
    // A function-local static, created on first use; its destructor removes the whole folder tree
    // when the test program exits.
    static const struct Root {
        // The process id in the name keeps concurrent test runs from sharing or deleting each
        // other's folders.
        fs::path path = fs::temp_directory_path() / ("ink_batch_tests_" + std::to_string(getpid()));
        ~Root() { fs::remove_all(path); }
    } root;
    return root.path;
}

fs::path FreshDir(const std::string& name) {
    const fs::path dir = TestRoot() / name;
    // Emptied before use, so files from an earlier use of the same name cannot count as output.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::set<std::string> FilesIn(const fs::path& dir) {
    std::set<std::string> names;
    // A missing folder yields an empty set instead of an error from the iterator.
    if (fs::exists(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
    return names;
}

// `count` small photographs: crops of the test photos at different places and sizes.
std::vector<std::string> Photos(const fs::path& dir, int count) {
    // The three sources are used in turn, photo i taking source i % 3.
    const char* sources[] = {"chelsea.png", "coffee.png", "astronaut.png"};
    std::vector<Raster> photos;
    for (const char* s : sources)
        photos.push_back(DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/" + s)));
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const Raster& photo = photos[i % 3];
        // Sizes cycle through 48 to 84 wide and 40 to 73 high, and the crop window moves with i;
        // for i = 39 it spans (273, 195) to (357, 268).
        const int w = 48 + i % 5 * 9, h = 40 + i % 4 * 11;
        Raster crop(w, h);
        crop.copyRect({0, 0, w, h}, photo, {i * 7, i * 5, i * 7 + w, i * 5 + h});
        const fs::path p = dir / ("photo" + std::to_string(i) + ".png");
        WriteFileAtomically(p.string(), EncodePng(crop, 3));
        paths.push_back(p.string());
    }
    return paths;
}

// a is taken by value, so the caller's vector is left alone and the joined copy is returned.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CliBatch, EveryOutputIsTheFileConvertedAloneWithTheSameSeed) {
    const fs::path in = FreshDir("same_in"), out = FreshDir("same_out"),
                   alone = FreshDir("same_alone");
    // Forty files over two workers, so each worker converts many files in a row.
    const std::vector<std::string> photos = Photos(in, 40);
    // Random brushstrokes: random draws, the source's mean colour, the brush tables and the
    // texture all carry state from one conversion to the next if a worker lets them.
    const std::vector<std::string> options = {"--style",   "15", "--seed",     "1234",  "--soften",
                                              "--texture", "4",  "--strength", "strong"};
    // The batch run writes into out; each file is then converted alone with the same options into
    // alone, and the two outputs must be equal byte for byte.
    const ProcessResult r =
        Cli(Concat(Concat({"batch", "--workers", "2", "--out", out.string()}, options), photos));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The summary on standard error counts converted, skipped and failed files.
    EXPECT_NE(r.err.find("40 converted, 0 skipped, 0 failed"), std::string::npos) << r.err;
    ASSERT_EQ(FilesIn(out).size(), 40u);
    for (const std::string& photo : photos) {
        const std::string name = fs::path(photo).filename().string();
        const fs::path single = alone / name;
        const ProcessResult c = Cli(Concat(Concat({"convert"}, options), {photo, single.string()}));
        ASSERT_EQ(c.exitCode, 0) << c.err;
        // Batch outputs are named by putting "Inkmorphosis - " before the input's file name.
        EXPECT_EQ(ReadWholeFile((out / ("Inkmorphosis - " + name)).string()),
                  ReadWholeFile(single.string()))
            << name;
    }
}

TEST(CliBatch, ThreeSharesTogetherConvertTheWholeListOnceEach) {
    const fs::path in = FreshDir("shard_in");
    const std::vector<std::string> photos = Photos(in, 12);
    // The list file holds one input path per line, each ending in a newline.
    std::ofstream(in / "list.txt") << [&] {
        std::string text;
        for (const std::string& p : photos) text += p + "\n";
        return text;
    }();
    // An ASSERT inside the lambda returns from the lambda only, not from the test.
    auto run = [&](const std::string& share, const fs::path& out) {
        const ProcessResult r =
            Cli({"batch", "--style", "14", "--seed", "7", "--shard", share, "--workers", "1",
                 "--out", out.string(), "--list", (in / "list.txt").string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    };
    const fs::path whole = FreshDir("shard_whole");
    // Share 1/1 converts the whole list and serves as the reference for the three partial runs.
    run("1/1", whole);
    std::multiset<std::string> made;
    for (const char* share : {"1/3", "2/3", "3/3"}) {
        const fs::path out = FreshDir(std::string("shard_out") + share[0]);
        run(share, out);
        // Every file a share writes must match the whole run's file of that name.
        for (const std::string& name : FilesIn(out)) {
            made.insert(name);
            EXPECT_EQ(ReadWholeFile((out / name).string()), ReadWholeFile((whole / name).string()))
                << share << " " << name;
        }
    }
    std::multiset<std::string> expected;
    for (const std::string& p : photos)
        expected.insert("Inkmorphosis - " + fs::path(p).filename().string());
    // A multiset, so a file made by two shares would appear twice and fail the comparison with one
    // of each.
    EXPECT_EQ(made, expected);
}

TEST(CliBatch, AFileThatFailsIsReportedAndTheOthersAreConverted) {
    const fs::path in = FreshDir("fail_in"), out = FreshDir("fail_out");
    std::vector<std::string> photos = Photos(in, 3);
    Bytes broken = ReadWholeFile(photos[0]);
    // Half of a valid PNG, so the file exists but cannot be decoded.
    broken.resize(broken.size() / 2);
    WriteFileAtomically((in / "broken.png").string(), broken);
    fs::create_directories(in / "other");
    // The same file name as photo1 in another folder, so its output name clashes with photo1's.
    fs::copy_file(photos[1], in / "other" / "photo1.png");
    const std::vector<std::string> inputs = {
        photos[0], (in / "broken.png").string(),           (in / "missing.jpg").string(),
        photos[1], (in / "other" / "photo1.png").string(), photos[2]};
    const ProcessResult r =
        Cli(Concat({"batch", "--style", "14", "--no-progress", "--out", out.string()}, inputs));
    // Exit code 1: some files failed but the batch itself ran.
    EXPECT_EQ(r.exitCode, 1);
    // Each failure is named on standard error, followed by a colon and its reason; the broken
    // file, the missing file and the clashing name each count as failed.
    for (const char* name : {"broken.png: ", "missing.jpg: ", "other/photo1.png: "})
        EXPECT_NE(r.err.find(name), std::string::npos) << name << "\n" << r.err;
    EXPECT_NE(r.err.find("3 converted, 0 skipped, 3 failed"), std::string::npos) << r.err;
    // Only whole outputs: nothing for the failures, no temporary files left behind.
    EXPECT_EQ(FilesIn(out),
              (std::set<std::string>{"Inkmorphosis - photo0.png", "Inkmorphosis - photo1.png",
                                     "Inkmorphosis - photo2.png"}));
}

TEST(CliBatch, SkipExistingLeavesOutputsThatAreThere) {
    const fs::path in = FreshDir("skip_in"), out = FreshDir("skip_out");
    const std::vector<std::string> photos = Photos(in, 3);
    const fs::path kept = out / "Inkmorphosis - photo1.png";
    // A placeholder whose content no conversion would write; it must survive the run unchanged.
    std::ofstream(kept) << "from an earlier run";
    const ProcessResult r =
        Cli(Concat({"batch", "--style", "14", "--skip-existing", "--out", out.string()}, photos));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("2 converted, 1 skipped, 0 failed"), std::string::npos) << r.err;
    const Bytes content = ReadWholeFile(kept.string());
    EXPECT_EQ(std::string(content.begin(), content.end()), "from an earlier run");
    // The kept file still counts, giving three files in all.
    EXPECT_EQ(FilesIn(out).size(), 3u);
}

TEST(CliBatch, BadUsageIsRefusedBeforeAnyWork) {
    const fs::path in = FreshDir("usage_in"), out = FreshDir("usage_out");
    const std::string photo = Photos(in, 1)[0];
    // In order: no --out, no input, shares 0/3, 4/3 and one without a count, zero workers, a list
    // file that does not exist, an output that is an existing file, and an unknown style.
    const std::vector<std::vector<std::string>> cases = {
        {"batch", photo},
        {"batch", "--out", out.string()},
        {"batch", "--out", out.string(), "--shard", "0/3", photo},
        {"batch", "--out", out.string(), "--shard", "4/3", photo},
        {"batch", "--out", out.string(), "--shard", "2", photo},
        {"batch", "--out", out.string(), "--workers", "0", photo},
        {"batch", "--out", out.string(), "--list", (in / "no_list.txt").string()},
        {"batch", "--out", photo, photo},
        {"batch", "--out", out.string(), "--style", "27", photo},
    };
    for (const auto& args : cases) {
        const ProcessResult r = Cli(args);
        // Usage errors exit with 2, distinct from the 1 for failed files; the second-last argument
        // is printed to tell the cases apart.
        EXPECT_EQ(r.exitCode, 2) << args[args.size() - 2] << "\n" << r.err;
        EXPECT_NE(r.err.find("inkmorphosis-cli: "), std::string::npos) << r.err;
    }
    // No case may have written anything into the output folder.
    EXPECT_TRUE(FilesIn(out).empty());
}

}  // namespace
}  // namespace ink
