/*
 * Tests the plain-text settings file. WriteSettings turns a ProgramSettings into bracketed section
 * headers, each followed by value lines. ReadSettings applies such text to an existing
 * ProgramSettings and returns how far it got. Most tests write Sample(), split the text into
 * lines, alter or cut some, and rejoin and read them; line numbers are 1-based where named as
 * lines and 0-based as vector indices. Reading stops at the first wrong header or unreadable
 * number, clamps numbers to ranges and fits the window to the given desktop. The last tests cover
 * where the file lives and file-level saving and loading.
 */
#include "U_Main/settings/settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <functional>
#include <sstream>
#include <vector>

#include "picture_test_support.h"

namespace ink {
namespace {

constexpr DesktopSize kLargeDesktop{3840, 2160};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Join(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
    return text;
}

// Every section gets values unlike the defaults, so the line checks can tell them apart. The
// frame's aggregate order differs from its order in the file.
ProgramSettings Sample() {
    ProgramSettings s;
    s.SkinNumber = 2;
    s.window = {40, 30, 1100, 760, false};
    s.LanguageName = "Japanese";
    s.OpenDirectory = "/home/ann/Bilder";
    s.BrushDirectory = "/home/ann/brushes";
    s.frame = {4, 333, 7, 3, -20, 15, 255, 120, 2, RgbColour(10, 20, 30), RgbColour(200, 100, 0)};
    s.frameChecked = true;
    s.text = {"Ann 2024",
              3,
              120,
              -45,
              "DejaVu Serif",
              18,
              true,
              false,
              true,
              false,
              static_cast<int>(RgbColour(255, 255, 0))};
    s.TextureIndex = 6;
    s.TextureStrength = 2;
    s.askBeforeQuitting = false;
    return s;
}

// Equal in everything reading applies (the frame check box is never applied).
void ExpectSame(ProgramSettings a, const ProgramSettings& b) {
    a.frameChecked = b.frameChecked;
    EXPECT_EQ(WriteSettings(a), WriteSettings(b));
    EXPECT_EQ(a.window.maximised, b.window.maximised);
}

TEST(SettingsFile, WritesTheThirtySevenLinesAndReadsThemBack) {
    const ProgramSettings written = Sample();
    const std::vector<std::string> lines = Lines(WriteSettings(written));
    // The 37 lines, the questions' section, then the web addresses' section.
    ASSERT_GT(lines.size(), 39u);
    EXPECT_EQ(lines[39], kWebAddressesHeader);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "[Skin number]"},
        {2, "2"},
        {3, "[Main window size and position]"},
        {4, "40"},
        {7, "760"},
        {8, "[Language]"},
        {9, "Japanese"},
        {10, "[Directories]"},
        {12, "/home/ann/brushes"},
        {13, "[Frames]"},
        {14, "4"},
        {15, "7"},
        {16, "3"},
        {17, "2"},
        {18, "-20"},
        {20, "255"},
        {21, "1971210"},
        {22, "25800"},
        {23, "333"},
        {24, "120"},
        {25, "Checked"},
        {26, "[Text]"},
        {27, "Ann 2024"},
        {28, "3"},
        {30, "-45"},
        {31, "DejaVu Serif"},
        {32, "18"},
        {33, "Bold Underline "},
        {34, "65535"},
        {35, "[Texture]"},
        {36, "6"},
        {37, "2"},
        {38, "[Questions]"},
        {39, "0"}};
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;

    ProgramSettings read;
    read.frameChecked = false;
    EXPECT_EQ(ReadSettings(WriteSettings(written), read, kLargeDesktop), SettingsReadEnd::Complete);
    // The frame check box keeps its own state on reading.
    EXPECT_FALSE(read.frameChecked);
    ExpectSame(read, written);
}

// A file an older build wrote ends after line 37: it is whole, and the quit question stays on.
TEST(SettingsFile, TheQuitQuestionIsAskedUnlessTheFileTurnsItOff) {
    const std::vector<std::string> lines = Lines(WriteSettings(Sample()));
    ProgramSettings read;
    EXPECT_EQ(ReadSettings(Join(lines, 37), read, kLargeDesktop), SettingsReadEnd::Complete);
    EXPECT_TRUE(read.askBeforeQuitting);
    EXPECT_EQ(ReadSettings(Join(lines, 39), read, kLargeDesktop), SettingsReadEnd::Complete);
    EXPECT_FALSE(read.askBeforeQuitting);
    ProgramSettings asking;
    // read still holds false from the previous read, so the true seen next comes from the file.
    EXPECT_EQ(ReadSettings(WriteSettings(asking), read, kLargeDesktop), SettingsReadEnd::Complete);
    EXPECT_TRUE(read.askBeforeQuitting);

    // A file with the web addresses but no questions' section keeps both: asking, and the site.
    ProgramSettings withSite = Sample();
    withSite.web.webSite = "https://example.org/";
    std::vector<std::string> noQuestions = Lines(WriteSettings(withSite));
    noQuestions.erase(noQuestions.begin() + 37, noQuestions.begin() + 39);
    ProgramSettings fromWeb;
    EXPECT_EQ(ReadSettings(Join(noQuestions, noQuestions.size()), fromWeb, kLargeDesktop),
              SettingsReadEnd::Complete);
    EXPECT_TRUE(fromWeb.askBeforeQuitting);
    EXPECT_EQ(fromWeb.web.webSite, "https://example.org/");
}

TEST(SettingsFile, MaximisedWindowIsStoredAsMinusOneAndRestoredMaximised) {
    ProgramSettings written = Sample();
    written.window = {300, 200, 1000, 700, true};
    const std::vector<std::string> lines = Lines(WriteSettings(written));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 7),
              (std::vector<std::string>{"0", "0", "-1", "-1"}));

    ProgramSettings read;
    read.window = {70, 80, 900, 600, false};
    EXPECT_EQ(ReadSettings(WriteSettings(written), read, kLargeDesktop), SettingsReadEnd::Complete);
    EXPECT_TRUE(read.window.maximised);
    // Width and height stay the window's own, to come back to from the maximised state.
    EXPECT_EQ(read.window.width, 900);
    EXPECT_EQ(read.window.height, 600);
}

TEST(SettingsFile, WindowIsKeptOnTheDesktop) {
    // A window running past the right edge moves to the left edge with the desktop's width. One
    // running past the bottom moves to the top with the desktop's height, so 100 + 1000 > 1024
    // gives top 0, height 1024. One ending exactly on both edges is kept: 1120 + 800 = 1920 and
    // 480 + 600 = 1080.
    struct Case {
        WindowPlacement stored;
        DesktopSize desktop;
        WindowPlacement expected;
    } cases[] = {
        {{500, 100, 1600, 1000}, {1280, 1200}, {0, 100, 1280, 1000}},
        {{500, 100, 1600, 1000}, {1280, 1024}, {0, 0, 1280, 1024}},
        {{100, 500, 800, 600}, {1920, 1080}, {100, 0, 800, 1080}},
        {{1120, 480, 800, 600}, {1920, 1080}, {1120, 480, 800, 600}},
    };
    for (const Case& c : cases) {
        ProgramSettings stored = Sample();
        stored.window = c.stored;
        ProgramSettings read;
        ReadSettings(WriteSettings(stored), read, c.desktop);
        EXPECT_EQ(read.window.left, c.expected.left);
        EXPECT_EQ(read.window.top, c.expected.top);
        EXPECT_EQ(read.window.width, c.expected.width);
        EXPECT_EQ(read.window.height, c.expected.height);
    }
}

TEST(SettingsFile, FileOfAnEarlierVersionEndingAfterTheTextIsAppliedUpToIt) {
    const std::vector<std::string> lines = Lines(WriteSettings(Sample()));
    ProgramSettings read;
    // The missing texture header counts as a mismatch, but the text before it is applied, and the
    // texture values keep a fresh ProgramSettings' -1.
    EXPECT_EQ(ReadSettings(Join(lines, 34), read, kLargeDesktop), SettingsReadEnd::HeaderMismatch);
    EXPECT_EQ(read.text.text, "Ann 2024");
    EXPECT_EQ(read.text.colour, static_cast<int>(RgbColour(255, 255, 0)));
    EXPECT_EQ(read.TextureIndex, -1);
    EXPECT_EQ(read.TextureStrength, -1);
}

TEST(SettingsFile, ReadingStopsAtAMismatchOrAMalformedValueKeepingWhatCameBefore) {
    const std::vector<std::string> good = Lines(WriteSettings(Sample()));
    struct Case {
        int line;  // 1-based line replaced
        std::string text;
        SettingsReadEnd end;
        bool languageApplied, frameApplied;
    } cases[] = {
        {8, "[language]", SettingsReadEnd::HeaderMismatch, false, false},
        {6, "wide", SettingsReadEnd::Malformed, false, false},
        {14, "", SettingsReadEnd::Malformed, true, false},
        {16, "3x", SettingsReadEnd::Malformed, true, true},
        {13, " [Frames]", SettingsReadEnd::HeaderMismatch, true, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        lines[c.line - 1] = c.text;
        ProgramSettings read;
        EXPECT_EQ(ReadSettings(Join(lines, 37), read, kLargeDesktop), c.end) << c.line;
        EXPECT_EQ(read.SkinNumber, 2) << c.line;
        EXPECT_EQ(read.LanguageName == "Japanese", c.languageApplied) << c.line;
        EXPECT_EQ(read.frame.style == 4, c.frameApplied) << c.line;
        EXPECT_EQ(read.TextureIndex, -1) << c.line;
    }
}

TEST(SettingsFile, ValuesAreTakenOnlyInTheirForms) {
    std::vector<std::string> lines = Lines(WriteSettings(Sample()));
    // A skin of 4 or " 2" reads as 0 and the file stays Complete. Style words are found in any
    // order, with or without spaces between them, and an empty line clears all four.
    struct Case {
        std::string skin, words;
        int skinNumber;
        bool bold, italic, underline, strikeout;
    } cases[] = {
        {"3", "Italic Bold ", 3, true, true, false, false},
        {"4", "", 0, false, false, false, false},
        {" 2", "BoldItalic", 0, true, true, false, false},
        {"1", "Strikeout Underline", 1, false, false, true, true},
    };
    for (const Case& c : cases) {
        // lines is shared across cases, but both lines are overwritten on each pass, so no case
        // carries into the next.
        lines[1] = c.skin;
        lines[32] = c.words;
        ProgramSettings read;
        EXPECT_EQ(ReadSettings(Join(lines, 37), read, kLargeDesktop), SettingsReadEnd::Complete);
        EXPECT_EQ(read.SkinNumber, c.skinNumber) << c.skin;
        EXPECT_EQ(
            std::tie(read.text.bold, read.text.italic, read.text.underline, read.text.strikeout),
            std::tie(c.bold, c.italic, c.underline, c.strikeout))
            << c.words;
    }
}

TEST(SettingsFile, OutOfRangeControlValuesAreHeldInTheControlsRanges) {
    std::vector<std::string> lines = Lines(WriteSettings(Sample()));
    lines[14] = "40";     // realistic frame 1..12
    lines[17] = "-999";   // red offset -255..255
    lines[22] = "99999";  // margin 0..1000
    lines[31] = "0";      // a font of no size is no choice
    ProgramSettings read;
    ReadSettings(Join(lines, 37), read, kLargeDesktop);
    EXPECT_EQ(read.frame.realisticNumber, 12);
    EXPECT_EQ(read.frame.redOffset, -255);
    EXPECT_EQ(read.frame.margin, 1000);
    EXPECT_EQ(read.text.fontSize, -1);
}

TEST(SettingsFile, EveryNumberIsClampedToItsRangeOnReading) {
    struct Case {
        int line;  // counted from 0
        const char* value;
        std::function<int(const ProgramSettings&)> read;
        int expected;
    };
    const auto left = [](const ProgramSettings& s) { return s.window.left; };
    const auto width = [](const ProgramSettings& s) { return s.window.width; };
    const auto height = [](const ProgramSettings& s) { return s.window.height; };
    const auto texture = [](const ProgramSettings& s) { return s.TextureIndex; };
    const auto strength = [](const ProgramSettings& s) { return s.TextureStrength; };
    const auto textX = [](const ProgramSettings& s) { return s.text.x; };
    const auto fill = [](const ProgramSettings& s) {
        return static_cast<int>(s.frame.FrameFillColor);
    };
    const auto colour = [](const ProgramSettings& s) { return s.text.colour; };
    // Width and height have a floor of 100, and width is capped at the desktop width passed in,
    // 3840 here. The texture index is held in -1..9 and the strength in -1..2, colours in
    // 0..0xFFFFFF. The smallest int reads as -32767 for left and -4 * 32768 = -131072 for the
    // text's x.
    const Case cases[] = {
        {3, "2147483647", left, 0},  // pushed back onto the desktop
        {3, "-2147483648", left, -32767},
        {5, "2147483647", width, 3840},
        {5, "-5", width, 100},
        {6, "0", height, 100},
        {35, "57", texture, 9},
        {35, "2147483647", texture, 9},
        {35, "-7", texture, -1},
        {36, "99", strength, 2},
        {36, "-2147483648", strength, -1},
        {28, "-2147483648", textX, -4 * 32768},
        {20, "-1", fill, 0},
        {20, "2147483647", fill, 0xFFFFFF},
        {33, "16777216", colour, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.value);
        std::vector<std::string> lines = Lines(WriteSettings(Sample()));
        lines[c.line] = c.value;
        ProgramSettings read;
        // Clamping never makes a read Malformed.
        EXPECT_EQ(ReadSettings(Join(lines, 37), read, kLargeDesktop), SettingsReadEnd::Complete);
        EXPECT_EQ(c.read(read), c.expected);
    }
}

TEST(SettingsFile, ALineBreakInsideAValueDoesNotShiftTheFile) {
    ProgramSettings written = Sample();
    written.OpenDirectory = "/tmp/odd\nfolder";
    written.text.text = "two\r\nlines";
    ProgramSettings read;
    EXPECT_EQ(ReadSettings(WriteSettings(written), read, kLargeDesktop), SettingsReadEnd::Complete);
    EXPECT_EQ(read.OpenDirectory, "");
    EXPECT_EQ(read.text.text, "two  lines");
    EXPECT_EQ(read.TextureIndex, 6);
}

TEST(SettingsFile, TextLinesCarryTheAddTextWindowsSettings) {
    TextSettings shown;
    shown.text = "Ann 2024";
    shown.position = kUserDefinedPosition;
    shown.x = 120;
    shown.y = -45;
    shown.font = {"DejaVu Serif", 18, true, false, false, true, RgbColour(255, 255, 0)};
    shown.shadow = false;
    ProgramSettings written;
    // RememberText writes the user-defined position as 0 and the set bold and strikeout flags as
    // "Bold Strikeout ".
    written.text = RememberText(shown);
    const std::vector<std::string> lines = Lines(WriteSettings(written));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 26, lines.begin() + 34),
              (std::vector<std::string>{"Ann 2024", "0", "120", "-45", "DejaVu Serif", "18",
                                        "Bold Strikeout ", "65535"}));

    ProgramSettings read;
    ASSERT_EQ(ReadSettings(WriteSettings(written), read, kLargeDesktop), SettingsReadEnd::Complete);
    TextSettings restored;
    // ApplyRememberedText maps the stored form back, so 0 returns as kUserDefinedPosition and the
    // words return as the four flags.
    ApplyRememberedText(read.text, restored);
    const TextFont& f = restored.font;
    EXPECT_EQ(std::tie(restored.text, restored.position, restored.x, restored.y),
              std::tie(shown.text, shown.position, shown.x, shown.y));
    EXPECT_EQ(std::tie(f.name, f.size, f.bold, f.italic, f.underline, f.strikeout, f.colour),
              std::tie(shown.font.name, shown.font.size, shown.font.bold, shown.font.italic,
                       shown.font.underline, shown.font.strikeout, shown.font.colour));
    EXPECT_TRUE(restored.shadow);  // not in the file: the window's default

    // A file written before anything was chosen leaves the window's defaults.
    TextWindowMemory unset;
    TextSettings defaults;
    ApplyRememberedText(unset, defaults);
    EXPECT_EQ(defaults.position, kBottomRight);
    EXPECT_EQ(defaults.font.size, 12);
    EXPECT_EQ(defaults.font.colour, RgbColour(255, 255, 255));
}

// An installed program cannot write beside itself: the file belongs to the user's configuration
// folder, and one an older build left beside the program is read until that file exists.
TEST(SettingsFile, LivesInTheUsersConfigurationFolderAndReadsAnOldFileOnce) {
    EXPECT_EQ(SettingsFilePath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                  .filePath("Inkmorphosis.ini"));
    test::ScratchDir dir;
    const QString program = QString::fromStdString(dir.root()) + "/bin";
    const QString config = QString::fromStdString(dir.path("config/Inkmorphosis.ini"));
    const QString old = LegacySettingsFilePath(program);
    EXPECT_EQ(old, program + "/Inkmorphosis.ini");
    EXPECT_EQ(SettingsFileToRead(config, old), config);  // neither exists: nothing to read

    QDir().mkpath(program);
    ASSERT_TRUE(SaveSettingsFile(old, Sample()));
    // SettingsFileToRead only picks the old file while the configuration file is missing and the
    // old one exists. Otherwise it returns the configuration path, even when nothing is there.
    EXPECT_EQ(SettingsFileToRead(config, old), old);
    ProgramSettings read;
    ASSERT_EQ(LoadSettingsFile(SettingsFileToRead(config, old), read, kLargeDesktop),
              SettingsReadEnd::Complete);
    ExpectSame(read, Sample());

    // Closing writes the configuration folder's file (creating the folder); from then on the old
    // one is not read.
    ASSERT_TRUE(SaveSettingsFile(config, ProgramSettings()));
    EXPECT_EQ(SettingsFileToRead(config, old), config);
    EXPECT_EQ(SettingsFileToRead(config, QString()), config);
}

TEST(SettingsFile, SavingAndLoadingNeverThrow) {
    test::ScratchDir dir;
    const QString path = QString::fromStdString(dir.path("Inkmorphosis.ini"));
    ProgramSettings read;
    EXPECT_EQ(LoadSettingsFile(path, read, kLargeDesktop), SettingsReadEnd::NoFile);

    ASSERT_TRUE(SaveSettingsFile(path, Sample()));
    EXPECT_EQ(LoadSettingsFile(path, read, kLargeDesktop), SettingsReadEnd::Complete);
    ExpectSame(read, Sample());

    // A folder in the way of the file: saving and loading fail quietly.
    const QString blocked = QString::fromStdString(dir.path("blocked.ini"));
    // With a folder at the file's path, saving returns false and loading gives Malformed, not
    // NoFile.
    QDir().mkpath(blocked);
    EXPECT_FALSE(SaveSettingsFile(blocked, Sample()));
    EXPECT_EQ(LoadSettingsFile(blocked, read, kLargeDesktop), SettingsReadEnd::Malformed);
}

}  // namespace
}  // namespace ink
