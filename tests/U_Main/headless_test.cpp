/*
 * Tests the silent, windowless conversion. ParseSilentArguments maps a positional list onto named
 * fields, and SilentOutputName fixes the output extension. RunSilent is driven through SilentRun,
 * which holds its own engine, state, history and error stream. It must reject bad numbers and
 * unreadable inputs without writing any output, and otherwise write a JPEG at the photo's size.
 */
#include "U_Main/pipeline/headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/conversion.h"
#include "U_Main/pipeline/history.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

TEST(SilentArguments, FlagsAreCaseSensitiveYAndMissingArgumentsAreEmpty) {
    // Positions are input, output and style, then five sliders from index 3, then soften, frame,
    // texture and texture number. Here sliders[1] is index 4. Only the exact lower-case "y" sets a
    // flag, so "Y" and "yes" leave frame and texture off, and the absent twelfth argument reads as
    // empty.
    const SilentArguments a =
        ParseSilentArguments({"in.png", "out", "15", "", "3", "", "", "", "y", "Y", "yes"});
    EXPECT_EQ(a.input, "in.png");
    EXPECT_EQ(a.style, "15");
    EXPECT_EQ(a.sliders[1], "3");
    EXPECT_TRUE(a.soften);
    EXPECT_FALSE(a.frame);
    EXPECT_FALSE(a.texture);
    EXPECT_EQ(a.textureNumber, "");
    const SilentArguments none = ParseSilentArguments({});
    EXPECT_TRUE(none.input.empty());
    EXPECT_FALSE(none.soften);
}

TEST(SilentArguments, OutputNameGetsJpgUnlessItEndsInLowerCaseJpg) {
    // Only a name ending in lower-case ".jpg" is kept; "out.JPG" and "a.jpeg" get ".jpg" appended
    // after their own extension.
    EXPECT_EQ(SilentOutputName("/tmp/out"), "/tmp/out.jpg");
    EXPECT_EQ(SilentOutputName("/tmp/out.jpg"), "/tmp/out.jpg");
    EXPECT_EQ(SilentOutputName("/tmp/out.JPG"), "/tmp/out.JPG.jpg");
    EXPECT_EQ(SilentOutputName("a.jpeg"), "a.jpeg.jpg");
}

struct SilentRun {
    int run(std::vector<std::string> args) {
        // Clears the stream so that each run's message is checked on its own.
        err.str("");
        return RunSilent(ParseSilentArguments(args), engine, state, history, host, err);
    }
    EngineState engine;
    MainState state;
    // The history is bound to the engine's mean colour. Members are built in declaration order, so
    // engine exists before history takes it.
    History history{engine.mean};
    QuietConversionHost host;
    std::ostringstream err;
};

TEST(RunSilent, MalformedNumbersAreReportedBeforeAnythingIsWritten) {
    const fs::path out = fs::temp_directory_path() / "ink_silent_bad";
    // Removes any leftover output, so the check that nothing is written cannot turn on an earlier
    // run.
    fs::remove(out.string() + ".jpg");
    const std::string photo = std::string(INK_TEST_DATA_DIR) + "/chelsea.png";
    // Each case spoils one number (the style, the first slider or the texture number at index 11)
    // or gives a style of 0 or 28. The message must quote the bad text or say the style is outside
    // its range.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{photo, out.string(), "abc"}, "abc"},
        {{photo, out.string(), "15", "1x"}, "1x"},
        {{photo, out.string(), "15", "", "", "", "", "", "y", "n", "y", "two"}, "two"},
        {{photo, out.string(), "0"}, "outside"},
        {{photo, out.string(), "28"}, "outside"},
    };
    for (const Case& c : cases) {
        SilentRun r;
        EXPECT_NE(r.run(c.args), 0);
        EXPECT_NE(r.err.str().find(c.mentions), std::string::npos) << r.err.str();
        EXPECT_FALSE(fs::exists(out.string() + ".jpg"));
    }
}

TEST(RunSilent, UnreadableInputsGiveAClearMessageAndNoOutput) {
    const fs::path dir = fs::temp_directory_path() / "ink_silent_inputs";
    fs::create_directories(dir);
    const fs::path text = dir / "notes.jpg";
    { std::ofstream(text) << "not a picture"; }
    const fs::path out = dir / "out";
    // A text file with a picture's extension, a missing PNG and a GIF path that is never created;
    // each must fail with a message and leave no output.
    for (const std::string in :
         {text.string(), (dir / "missing.png").string(), (dir / "picture.gif").string()}) {
        SilentRun r;
        EXPECT_NE(r.run({in, out.string(), "15"}), 0) << in;
        EXPECT_FALSE(r.err.str().empty());
        EXPECT_FALSE(fs::exists(out.string() + ".jpg"));
    }
}

TEST(RunSilent, ConvertsThePhotoAtItsSizeAndAppliesTheSliders) {
    const fs::path out = fs::temp_directory_path() / "ink_silent_ok";
    SilentRun r;
    const std::string photo = std::string(INK_TEST_DATA_DIR) + "/chelsea.png";
    ASSERT_EQ(r.run({photo, out.string(), "15", "", "", "", "", "", "y", "n", "n", "1"}), 0)
        << r.err.str();
    const Raster result = DecodeJpeg(ReadWholeFile(out.string() + ".jpg"));
    EXPECT_EQ(result.width(), 451);
    EXPECT_EQ(result.height(), 300);
    // Style 15, as given on the command line, is stored as 14.
    EXPECT_EQ(r.engine.params.CurrentStyle, 14);
    EXPECT_TRUE(r.engine.params.finishing.softenEdges);
    EXPECT_EQ(ReadJpegDensity(out.string() + ".jpg"), 72);
    fs::remove(out.string() + ".jpg");
}

TEST(RunSilent, FrameFlagFramesWithTheDefaultSettings) {
    const fs::path out = fs::temp_directory_path() / "ink_silent_frame";
    SilentRun r;
    const std::string photo = std::string(INK_TEST_DATA_DIR) + "/chelsea.png";
    ASSERT_EQ(r.run({photo, out.string(), "15", "", "", "", "", "", "n", "y", "n", "1"}), 0)
        << r.err.str();
    // The default lined frame: margin 150, black fill, white line 72 pixels in.
    const Raster result = DecodeJpeg(ReadWholeFile(out.string() + ".jpg"));
    // The frame margin adds 150 to each dimension. The default settings give a black fill, so a
    // corner pixel is dark, with a white line at column 72.
    EXPECT_EQ(result.width(), 451 + 150);
    EXPECT_EQ(result.height(), 300 + 150);
    EXPECT_LT(result.pixel(20, 20).g, 20);
    EXPECT_GT(result.pixel(72, 200).g, 150);  // JPEG softens the 1-pixel line a little
    fs::remove(out.string() + ".jpg");
}

}  // namespace
}  // namespace ink
