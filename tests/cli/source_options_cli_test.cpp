// The source-image options of `convert` and upright loading of camera photos from the command
// line and the -silent conversion.
#include <gtest/gtest.h>

#include <filesystem>

#include "U_Main/exif_fixtures.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/source_commands.h"
#include "U_graphics/effect_host.h"
#include "U_graphics/mean_colour.h"
#include "run_process.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

const std::string kPhoto = std::string(INK_TEST_DATA_DIR) + "/chelsea.png";

// Created on every call, so each test can write its outputs whatever order the tests run in; files
// from earlier runs stay and are overwritten by name.
fs::path TempDir() {
    fs::path dir = fs::temp_directory_path() / "ink_source_cli_tests";
    fs::create_directories(dir);
    return dir;
}

// Runs the command-line program at INK_CLI_PATH with no extra environment; callers judge the exit
// code and read stderr themselves.
ProcessResult Cli(const std::vector<std::string>& args) {
    return RunProcess(INK_CLI_PATH, args);
}

// The photo after the options, through style 14 without finishing: the source itself.
Raster Converted(const std::vector<std::string>& options, const char* name) {
    // Options go between the style and the two paths, so the input photo and the output file
    // always come last on the command line.
    const fs::path out = TempDir() / name;
    std::vector<std::string> args = {"convert", "--style", "14"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {kPhoto, out.string()});
    const ProcessResult r = Cli(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A failed run has already been recorded by the expectation above; the empty Raster then makes
    // the caller's comparison fail too, instead of decoding a file that was never written.
    return r.exitCode == 0 ? DecodePng(ReadWholeFile(out.string())) : Raster();
}

TEST(CliSourceOptions, StepsRunThroughTheEditMenusRoutinesInTheOrderGiven) {
    const Raster photo = DecodePng(ReadWholeFile(kPhoto));
    MainState state;
    MeanColour mean;
    History history(mean);
    state.setSourcePicture(photo);
    // Each command-line result is compared with the same routine run in-process on state.source,
    // which the routine changes in place.
    RotatePictures(state, RotateDirection::Left);
    EXPECT_EQ(Converted({"--rotate", "left"}, "left.png"), state.source);

    // 50% halves each side of the photo, giving 225 x 150.
    const Raster half = Converted({"--resize", "50%"}, "half.png");
    EXPECT_EQ(half.width(), 225);
    EXPECT_EQ(half.height(), 150);
    // The steps run in the order given: the turn comes first, then the resize to exactly 100 x 60,
    // so the size does not depend on the turn.
    const Raster turned = Converted({"--rotate", "right", "--resize", "100x60"}, "turned.png");
    EXPECT_EQ(turned.width(), 100);
    EXPECT_EQ(turned.height(), 60);

    // Reset to the unturned photo, since every command-line run starts from the file itself.
    state.setSourcePicture(photo);
    AutomaticContrast(state, history);
    EXPECT_EQ(Converted({"--auto-contrast"}, "contrast.png"), state.source);

    // An all-zero adjustment must give back the photo pixel for pixel.
    EXPECT_EQ(Converted({"--adjust", "0,0,0,0,0"}, "unchanged.png"), photo);
    QuietHost host;
    Raster adjusted = photo;
    // The five comma-separated numbers map in order to brightness, contrast, saturation,
    // blur/sharpen and simplification, as the initialisers show.
    AdjustSourcePicture(host, ComputeMeanColour(photo), adjusted,
                        {.brightness = 20,
                         .contrast = 15,
                         .saturation = -40,
                         .blurSharpen = -2,
                         .simplification = 1});
    EXPECT_EQ(Converted({"--adjust", "20,15,-40,-2,1"}, "adjusted.png"), adjusted);
}

TEST(CliSourceOptions, MalformedValuesAreRefusedWithAMessageAndNoOutput) {
    const fs::path out = TempDir() / "never.png";
    // Each case pairs bad options with a fragment that the error text must contain.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--rotate", "up"}, "--rotate"},
        {{"--resize", "0x50"}, "the width"},
        {{"--resize", "100x1"}, "the height"},
        {{"--resize", "40000x50"}, "the width"},
        {{"--resize", "301%"}, "percentage"},
        {{"--resize", "big"}, "--resize"},
        {{"--adjust", "1,2,3"}, "five numbers"},
        {{"--adjust", "1,2,3,4,10"}, "simplification"},
        {{"--adjust", "101,0,0,0,0"}, "brightness"},
    };
    // Every case shares one output path, which must never appear, so output written by any case
    // also fails the checks of the cases after it.
    for (const auto& [options, says] : cases) {
        std::vector<std::string> args = {"convert"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {kPhoto, out.string()});
        const ProcessResult r = Cli(args);
        // options[1], the rejected value, identifies the failing case in the report.
        EXPECT_NE(r.exitCode, 0) << options[1];
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out));
    }
}

class UprightFromTheCommandLine : public ::testing::TestWithParam<int> {};

TEST_P(UprightFromTheCommandLine, CliAndSilentTurnTheCameraPhotoUpright) {
    // n is the orientation tag written into the JPEG, 1 to 8.
    const int n = GetParam();
    constexpr int kW = 64, kH = 40;
    const fs::path in = TempDir() / ("camera" + std::to_string(n) + ".jpg");
    // The upright quarter pattern is stored as a camera with orientation n would store it and then
    // tagged with n, so the output shows it upright only if the tag is honoured.
    WriteFileAtomically(in.string(), test::JpegWithOrientation(
                                         test::StoredFor(test::UprightQuarters(kW, kH), n), n));
    const fs::path png = TempDir() / ("camera" + std::to_string(n) + ".png");
    const ProcessResult r = Cli({"convert", "--style", "14", in.string(), png.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(test::ShowsUprightQuarters(DecodePng(ReadWholeFile(png.string())), kW, kH));
#ifdef INK_GUI_PATH
    const fs::path silent = TempDir() / ("silent" + std::to_string(n));
    // The -silent output name is given without an extension; the result is read back with .jpg
    // appended.
    const ProcessResult s =
        RunProcess(INK_GUI_PATH, {"-silent", in.string(), silent.string(), "15"});
    ASSERT_EQ(s.exitCode, 0) << s.err;
    EXPECT_TRUE(
        test::ShowsUprightQuarters(DecodeJpeg(ReadWholeFile(silent.string() + ".jpg")), kW, kH));
#endif
}

// Range(1, 9) excludes its end, so orientations 1 to 8 are covered.
INSTANTIATE_TEST_SUITE_P(AllEight, UprightFromTheCommandLine, ::testing::Range(1, 9));

}  // namespace
}  // namespace ink
