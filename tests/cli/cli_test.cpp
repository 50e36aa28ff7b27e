/*
 * Runs the command-line program as a child process and checks its exit status, its standard error
 * text and the files it writes. Covered here are repeatable seeds, refusals that leave no output,
 * the output format chosen by extension, parameter files, JPEG resolution, frame and text options,
 * and fonts. Every test writes into one shared folder under the system temporary directory, given
 * by TempDir, and compares pictures by decoding them with the picture_files helpers. Style 14 with
 * no other options gives the photo back, so several tests use it to check a single option against
 * the decoded photo. The Silent tests run only when INK_GUI_PATH is defined, and they drive the
 * other program's -silent mode.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "U_Main/files/picture_files.h"
#include "U_graphics/filters.h"
#include "run_process.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// The photo that most tests convert; the frame and text tests rely on it being 451 x 300 pixels,
// as their size checks and expected warning show.
const std::string kPhoto = std::string(INK_TEST_DATA_DIR) + "/chelsea.png";

// Returns the same folder on every call and creates it only if it is missing; files left by
// earlier runs are not removed.
fs::path TempDir() {
    fs::path dir = fs::temp_directory_path() / "ink_cli_tests";
    fs::create_directories(dir);
    return dir;
}

// Runs the command-line program with these arguments, waits for it, and returns its exit status,
// standard output and standard error.
ProcessResult Cli(const std::vector<std::string>& args) {
    return RunProcess(INK_CLI_PATH, args);
}

TEST(Cli, SameSeedGivesByteIdenticalPngs) {
    // Both runs use the same style and seed, so their files must match byte for byte, not just
    // after decoding.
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
    // A text file named .jpg and a zero-byte .png: a picture extension alone must not make a file
    // readable.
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
        // The last argument labels the failing case in the test output.
        EXPECT_NE(r.exitCode, 0) << c.args.back();
        EXPECT_NE(r.err.find("inkmorphosis-cli: "), std::string::npos) << r.err;
        // Every case names out as its output or gives no output at all, so out must still be
        // absent after each one.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(Cli, OutputFormatFollowsTheExtension) {
    const fs::path dir = TempDir();
    // The upper-case .JPEG checks that the extension is matched regardless of case.
    for (const char* name : {"o.png", "o.jpg", "o.JPEG", "o.bmp"}) {
        const fs::path p = dir / name;
        const ProcessResult r = Cli({"convert", "--style", "14", kPhoto, p.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Bytes data = ReadWholeFile(p.string());
        // Guards the byte reads below.
        ASSERT_GE(data.size(), 4u);
        // A PNG begins with 0x89 then 'P', a BMP with 'B', and a JPEG with 0xFF.
        if (p.extension() == ".png") EXPECT_EQ(data[1], 'P');
        if (p.extension() == ".bmp") EXPECT_EQ(data[0], 'B');
        if (p.extension() == ".jpg" || p.extension() == ".JPEG") EXPECT_EQ(data[0], 0xFF);
    }
}

// Writes bytes to a file in the test folder and returns its path.
std::string Fixture(const std::string& name, const Bytes& data) {
    const fs::path p = TempDir() / name;
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    return p.string();
}

// A 1 x 1 PNG whose header claims another size: decoders must refuse it from the header alone.
Bytes PngClaiming(uint32_t w, uint32_t h) {
    // Uses the same encoder as the valid PNGs, so only the IHDR fields patched below differ.
    Bytes png = EncodePng(Raster(1, 1), 3);
    // Writes v big-endian from offset at: for example, 32769 (0x00008001) becomes 00 00 80 01.
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    // After the 8-byte signature, IHDR has its length at 8, its type at 12 and its data from 16;
    // the width sits at 16 to 19 and the height at 20 to 23.
    put(16, w);
    put(20, h);
    // The 13 data bytes end at 28, so the CRC sits at 29 to 32; recomputing it means the file is
    // refused for the size it claims, not for a CRC mismatch.
    put(29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));  // IHDR type and data
    return png;
}

TEST(Cli, MalformedPicturesAndParameterFilesAreRefusedWithoutOutput) {
    // The truncated case keeps the first half of a valid JPEG encoding of the photo.
    const Bytes jpeg = EncodeJpeg(DecodePng(ReadWholeFile(kPhoto)), 90);
    Bytes png = EncodePng(Raster(8, 8), 3);
    png[40] ^= 0x5A;  // inside the image data: its CRC no longer matches
    const std::string letters =
        Fixture("letters.ikp", Bytes{'[', '0', ']', '\r', '\n', 'a', 'b', '\r', '\n'});
    const fs::path out = TempDir() / "refused.png";
    struct Case {
        std::string input;
        std::vector<std::string> extra;
    } cases[] = {
        {Fixture("truncated.jpg", Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)), {}},
        {Fixture("badcrc.png", png), {}},
        {Fixture("wide.png", PngClaiming(32769, 10)), {}},
        {Fixture("high.png", PngClaiming(10, 15002)), {}},
        {kPhoto, {"--params", letters}},
        {kPhoto, {"--params", (TempDir() / "missing.ikp").string()}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"convert"};
        // Extra options go before the input and output, in the order the convert usage gives.
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        args.push_back(c.input);
        args.push_back(out.string());
        const ProcessResult r = Cli(args);
        // These refusals must exit with exactly 1, unlike the usage errors tested elsewhere, which
        // exit with 2.
        EXPECT_EQ(r.exitCode, 1) << c.input;
        // More than 20 bytes asks for an explanation, not just the program's name.
        EXPECT_GT(r.err.size(), 20u) << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.input;
    }
}

TEST(Cli, ParameterFileSelectsItsStyleAndSliders) {
    // Row 32 is "Frame, texture and text only" (style 14): converting gives the photo back.
    std::string text;
    // 27 sections, each a header and five slider lines, make 162 lines; the line appended after
    // them is the 163rd, which selects the row.
    for (int style = 0; style < 27; ++style) {
        text += "[" + std::to_string(style) + "]\r\n";
        for (int s = 0; s < 5; ++s) text += "9\r\n";
    }
    text += "32\r\n";
    const std::string ikp = Fixture("style14.ikp", Bytes(text.begin(), text.end()));
    const fs::path out = TempDir() / "params.png";
    const ProcessResult r = Cli({"convert", "--params", ikp, kPhoto, out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(DecodePng(ReadWholeFile(out.string())), DecodePng(ReadWholeFile(kPhoto)));
}

TEST(Cli, JpegResolutionSurvivesTheConversion) {
    Bytes jpeg = EncodeJpeg(Raster(40, 30), 90);
    // Writes a density of 300 into the input JPEG so the output can be checked to keep it.
    WriteJpegDensity(jpeg, 300);
    const std::string in = Fixture("dpi300.jpg", jpeg);
    const fs::path out = TempDir() / "dpi_out.jpg";
    const ProcessResult r = Cli({"convert", "--style", "14", in, out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadJpegDensity(out.string()), 300);
    const fs::path png = TempDir() / "from_png.jpg";
    // The JPEG written from a PNG input is expected to carry a density of 72.
    ASSERT_EQ(Cli({"convert", "--style", "14", kPhoto, png.string()}).exitCode, 0);
    EXPECT_EQ(ReadJpegDensity(png.string()), 72);
}

TEST(Cli, FrameAndTextOptionsReachTheConversion) {
    const fs::path out = TempDir() / "framed_text.png";
    // --margin 100 adds 50 pixels on each side, as the size checks and the 50-pixel offset in the
    // comparison below show.
    const ProcessResult r = Cli({"convert", "--style", "14", "--frame", "0", "--margin", "100",
                                 "--fill-colour", "204060", "--text", "Inkmorphosis", "--font-size",
                                 "16", "--text-colour", "FFFF00", kPhoto, out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Raster framed = DecodePng(ReadWholeFile(out.string()));
    ASSERT_EQ(framed.width(), 451 + 100);
    ASSERT_EQ(framed.height(), 300 + 100);
    // Fill colour 204060 means red 0x20, green 0x40 and blue 0x60; Bgr lists blue first. Pixel (3,
    // 3) lies in the border.
    EXPECT_EQ(framed.pixel(3, 3), (Bgr{0x60, 0x40, 0x20}));
    // Yellow text in the bottom right corner of the picture, none in the top left.
    const Raster photo = DecodePng(ReadWholeFile(kPhoto));
    int yellow = 0;
    // In framed coordinates the photo spans x 50 to 500 and y 50 to 349, so this box covers the
    // bottom 50 rows of the photo's right part.
    for (int y = 300; y < 350; ++y)
        for (int x = 300; x < 500; ++x) {
            const Bgr p = framed.pixel(x, y);
            yellow += p.r == 255 && p.g == 255 && p.b == 0;
        }
    EXPECT_GT(yellow, 20);
    // Away from the text, each pixel must equal the photo's pixel shifted back by the 50-pixel
    // margin.
    for (int y = 52; y < 100; ++y)
        for (int x = 52; x < 100; ++x) ASSERT_EQ(framed.pixel(x, y), photo.pixel(x - 50, y - 50));
}

TEST(Cli, ParameterFileErrorsQuoteAShortCleanExcerptAndNameMissingLines) {
    // A bad line of five megabytes with terminal escape sequences in it.
    std::string bad = "[0]\r\n\x1b[31mred\x1b]0;title\a" + std::string(5 << 20, '7') + "\r\n";
    const std::string huge = Fixture("huge_line.ikp", Bytes(bad.begin(), bad.end()));
    const fs::path out = TempDir() / "ikp.png";
    const ProcessResult r = Cli({"convert", "--params", huge, kPhoto, out.string()});
    EXPECT_EQ(r.exitCode, 1);
    // Staying under 400 bytes shows that the five-megabyte line is quoted only in part.
    EXPECT_LT(r.err.size(), 400u);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.err.find('\a'), std::string::npos);
    // Each control byte of the quoted line appears as '?', so no escape or bell byte reaches
    // standard error.
    EXPECT_NE(
        r.err.find("Line 2 of the parameter file is not a whole number: \"?[31mred?]0;title?"),
        std::string::npos)
        << r.err;

    // Half a file is read as the format says, and the missing lines are named.
    std::string half;
    for (int line = 1; line <= 100; ++line) half += line % 6 == 1 ? "[x]\r\n" : "9\r\n";
    const std::string ikp = Fixture("half.ikp", Bytes(half.begin(), half.end()));
    const ProcessResult read = Cli({"convert", "--params", ikp, kPhoto, out.string()});
    // A short file still converts with status 0, and the warning says how the missing lines were
    // filled.
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_NE(read.err.find("ends after line 100 of 163: lines 101 to 163 were missing and took "
                            "the value of line 100"),
              std::string::npos)
        << read.err;
    // An empty file is accepted too, and every line is reported missing.
    const ProcessResult empty =
        Cli({"convert", "--params", Fixture("empty.ikp", {}), kPhoto, out.string()});
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_NE(empty.err.find("all 163 lines were missing"), std::string::npos) << empty.err;
}

TEST(Cli, ATextFarLargerThanTheDrawingIsCutWithAWarningAtLittleCost) {
    const fs::path out = TempDir() / "big_text.png";
    // The run is measured so peak memory can be held under 300 MB, even though 1000 letters at
    // size 500 are far wider than the 451 x 300 drawing.
    const MeasuredResult r = RunMeasured(
        INK_CLI_PATH, {"convert", "--style", "14", "--text-position", "1", "--text",
                       std::string(1000, 'M'), "--font-size", "500", kPhoto, out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("does not fit on the drawing (451 x 300)"), std::string::npos) << r.err;
    EXPECT_LT(r.peakKb, 300 * 1024);
    // Part of the text is still drawn, so the output differs from the photo.
    EXPECT_NE(DecodePng(ReadWholeFile(out.string())), DecodePng(ReadWholeFile(kPhoto)));
}

TEST(Cli, ATriptychOfAPictureTooNarrowForThreePanelsNamesTheCause) {
    // A picture one pixel wide cannot be split into three panels.
    const std::string thin = Fixture("thin.png", EncodePng(Raster(1, 300), 3));
    const fs::path out = TempDir() / "thin_out.png";
    const ProcessResult r = Cli({"convert", "--frame", "4", thin, out.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("too small for the horizontal triptych: it is 1 x 300 pixels"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(out));
}

TEST(Cli, UnknownFontIsRefusedWithoutOutput) {
    const fs::path out = TempDir() / "no_font.png";
    const ProcessResult r = Cli({"convert", "--style", "14", "--text", "a", "--font",
                                 "No Such Font Family 42", kPhoto, out.string()});
    // Status 2, as for usage errors, rather than the 1 given for unreadable pictures.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("no font family 'No Such Font Family 42'"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
}

#ifdef INK_GUI_PATH
TEST(Silent, WritesAJpegOfThePhotosSizeThatDiffersOnlyBySoftening) {
    const fs::path out = TempDir() / "silent_soft";
    // Removed first so that only a file written by this run can pass.
    fs::remove(out.string() + ".jpg");
    // Silent style numbers start at 1 (every_style_cli_test passes style + 1), so 15 is the
    // command line's style 14, which gives the photo back; the expected result is therefore the
    // photo softened.
    const ProcessResult r = RunProcess(INK_GUI_PATH, {"-silent", kPhoto, out.string(), "15", "", "",
                                                      "", "", "", "y", "n", "n", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Raster result = DecodeJpeg(ReadWholeFile(out.string() + ".jpg"));
    Raster expected = DecodePng(ReadWholeFile(kPhoto));
    SoftenImage(expected);
    // The exact comparison expects the program to encode at quality 90 as well, so the expected
    // picture goes through the same lossy round trip.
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
        // -silent appends .jpg to the output name it is given.
        EXPECT_FALSE(fs::exists(out.string() + ".jpg"));
    }
}
#endif

}  // namespace
}  // namespace ink
