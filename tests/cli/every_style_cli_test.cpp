// Every style converts each test photo through both command lines, and a fixed seed repeats.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/conversion.h"
#include "run_process.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// Parameterised by the zero-based style index.
class EveryStyleFromTheCommandLine : public ::testing::TestWithParam<int> {};

TEST_P(EveryStyleFromTheCommandLine, ConvertsEachPhotoRepeatably) {
    const int style = GetParam();
    // Unique to this run: other runs of the tests may share the machine's temporary folder.
    const fs::path dir = fs::temp_directory_path() / ("ink_every_style_" + std::to_string(style) +
                                                      "_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // Each style runs on three photos, and each drawing must keep its photo's width and height.
    for (const char* name : {"chelsea", "coffee", "astronaut"}) {
        const std::string photo = std::string(INK_TEST_DATA_DIR) + "/" + name + ".png";
        const Raster original = DecodePng(ReadWholeFile(photo));
        const std::string out = (dir / (std::string(name) + ".png")).string();
        const std::vector<std::string> args{
            "convert", "--style", std::to_string(style), "--seed", "5", photo, out};
        // The fixed seed lets the repeat below demand identical bytes.
        const ProcessResult first = RunProcess(INK_CLI_PATH, args);
        ASSERT_EQ(first.exitCode, 0) << name << ": " << first.err;
        const Bytes once = ReadWholeFile(out);
        const Raster drawing = DecodePng(once);
        EXPECT_EQ(drawing.width(), original.width()) << name;
        EXPECT_EQ(drawing.height(), original.height()) << name;
        // The repeat runs for chelsea alone and compares the file's bytes, not the decoded pixels.
        if (std::string(name) == "chelsea") {
            ASSERT_EQ(RunProcess(INK_CLI_PATH, args).exitCode, 0);
            EXPECT_EQ(ReadWholeFile(out), once) << "the same seed gave another drawing";
        }
#ifdef INK_GUI_PATH
        const std::string silent = (dir / (std::string(name) + "_silent")).string();
        // -silent numbers styles from 1, hence style + 1; it writes its result to the given name
        // plus .jpg.
        const ProcessResult r =
            RunProcess(INK_GUI_PATH, {"-silent", photo, silent, std::to_string(style + 1)});
        ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err;
        const Raster jpeg = DecodeJpeg(ReadWholeFile(silent + ".jpg"));
        EXPECT_EQ(jpeg.width(), original.width()) << name;
#endif
    }
    fs::remove_all(dir);
}

// The range is half-open, covering styles 0 to kStyleCount - 1.
INSTANTIATE_TEST_SUITE_P(Styles, EveryStyleFromTheCommandLine, ::testing::Range(0, kStyleCount));

}  // namespace
}  // namespace ink
