#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "U_Main/picture_files.h"
#include "U_graphics/filters.h"
#include "run_process.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

const std::string kPhoto = std::string(INK_TEST_DATA_DIR) + "/chelsea.png";

fs::path TempDir() {
    fs::path dir = fs::temp_directory_path() / "ink_cli_tests";
    fs::create_directories(dir);
    return dir;
}

ProcessResult Cli(const std::vector<std::string>& args) {
    return RunProcess(INK_CLI_PATH, args);
}

TEST(Cli, SameSeedGivesByteIdenticalPngs) {
    const fs::path a = TempDir() / "seed_a.png", b = TempDir() / "seed_b.png";
    for (const fs::path& p : {a, b}) {
        const ProcessResult r =
            Cli({"convert", "--style", "14", "--seed", "7", kPhoto, p.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    EXPECT_EQ(ReadWholeFile(a.string()), ReadWholeFile(b.string()));
    const Raster out = DecodePng(ReadWholeFile(a.string()));
    EXPECT_EQ(out, DecodePng(ReadWholeFile(kPhoto)));  // style 14 without options: the photo
}

TEST(Cli, BadArgumentsAndInputsGiveAClearMessageAndNoOutput) {
    const fs::path dir = TempDir();
    const fs::path text = dir / "text.jpg";
    { std::ofstream(text) << "hello"; }
    const fs::path empty = dir / "empty.png";
    { std::ofstream(empty); }
    const fs::path out = dir / "never.png";
    struct Case {
        std::vector<std::string> args;
    } cases[] = {
        {{"convert", "--style", "x", kPhoto, out.string()}},
        {{"convert", "--style", "99", kPhoto, out.string()}},
        {{"convert", "--bogus", kPhoto, out.string()}},
        {{"convert", kPhoto}},
        {{"convert", kPhoto, (dir / "never.gif").string()}},
        {{"convert", text.string(), out.string()}},
        {{"convert", empty.string(), out.string()}},
        {{"convert", (dir / "missing.png").string(), out.string()}},
        {{"frobnicate"}},
    };
    for (const Case& c : cases) {
        const ProcessResult r = Cli(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args.back();
        EXPECT_NE(r.err.find("inkmorphosis-cli: "), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(Cli, OutputFormatFollowsTheExtension) {
    const fs::path dir = TempDir();
    for (const char* name : {"o.png", "o.jpg", "o.JPEG", "o.bmp"}) {
        const fs::path p = dir / name;
        const ProcessResult r = Cli({"convert", "--style", "14", kPhoto, p.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Bytes data = ReadWholeFile(p.string());
        ASSERT_GE(data.size(), 4u);
        if (p.extension() == ".png") EXPECT_EQ(data[1], 'P');
        if (p.extension() == ".bmp") EXPECT_EQ(data[0], 'B');
        if (p.extension() == ".jpg" || p.extension() == ".JPEG") EXPECT_EQ(data[0], 0xFF);
    }
}

#ifdef INK_GUI_PATH
TEST(Silent, WritesAJpegOfThePhotosSizeThatDiffersOnlyBySoftening) {
    const fs::path out = TempDir() / "silent_soft";
    fs::remove(out.string() + ".jpg");
    const ProcessResult r = RunProcess(INK_GUI_PATH, {"-silent", kPhoto, out.string(), "15", "", "",
                                                      "", "", "", "y", "n", "n", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Raster result = DecodeJpeg(ReadWholeFile(out.string() + ".jpg"));
    Raster expected = DecodePng(ReadWholeFile(kPhoto));
    SoftenImage(expected);
    const Raster expectedJpeg = DecodeJpeg(EncodeJpeg(expected, 90));
    EXPECT_EQ(result, expectedJpeg);
}

TEST(Silent, MalformedNumberOrMissingFileFailsWithAMessage) {
    const fs::path out = TempDir() / "silent_bad";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-silent", kPhoto, out.string(), "1five"},
          std::vector<std::string>{"-silent", "/nonexistent/x.png", out.string(), "15"}}) {
        const ProcessResult r = RunProcess(INK_GUI_PATH, args);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_NE(r.err.find("inkmorphosis -silent: "), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out.string() + ".jpg"));
    }
}
#endif

}  // namespace
}  // namespace ink
