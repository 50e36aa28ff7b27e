/*
 * Checks the parameter file format. ParameterFileText writes a ParameterStore as CR LF lines: a
 * bracketed header for each style, its five values, then the selected row. ReadParameterText
 * parses such text back into a store, and SaveParameterFile and LoadParameterFile add file names
 * and disk access around both. Failures come as ParameterFileError or ParameterFileNotFound, and a
 * refused file must leave the store as it was.
 */
#include "U_controls/parameter_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ink {
namespace {

namespace fs = std::filesystem;

// Splits on CR LF only and drops the separators. Any text after the last CR LF fails the test, so
// every line, the last one included, must end in CR LF.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ParameterFileDir : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets its own folder named after the test, removed before and after it runs, so
        // leftovers from an earlier run never count in the file tallies.
        dir = fs::temp_directory_path() /
              ("ink_params_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST(ParameterFile, WritesOneHeaderAndFiveValuesPerStyleThenTheRow) {
    ParameterStore store;
    store.selectStyle(12);
    store.setSlider(2, 7);
    const std::vector<std::string> lines = SplitCrLf(ParameterFileText(store));
    // 27 styles times six lines (a header plus five values) gives 162 lines, plus one row line
    // makes 163. The header of style 26 sits at 26 * 6 = 156, and slider 2 of style 12 sits at 12
    // * 6 + 2 = 74. The last line is the selected row, 28 after choosing style 12.
    ASSERT_EQ(lines.size(), 163u);
    EXPECT_EQ(lines[0], "[0]");
    EXPECT_EQ(lines[1], "25");
    EXPECT_EQ(lines[156], "[26]");
    EXPECT_EQ(lines[12 * 6 + 2], "7");
    EXPECT_EQ(lines[162], "28");
}

TEST(ParameterFile, ReadingBackRestoresEveryStyleAndTheSelection) {
    ParameterStore saved;
    saved.selectStyle(0);
    saved.setSlider(1, 1);
    saved.selectStyle(26);
    saved.setSlider(2, 300);
    saved.selectStyle(17);
    saved.setSlider(5, 9);
    const std::string text = ParameterFileText(saved);

    ParameterStore loaded;
    ReadParameterText(text, loaded);
    for (int style = 0; style < kStyleCount; ++style)
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(loaded.CurrentParams[style][slot], saved.CurrentParams[style][slot]);
    EXPECT_EQ(loaded.selectedRow(), saved.selectedRow());
    EXPECT_EQ(loaded.CurrentStyle, 17);
    EXPECT_EQ(loaded.slider(5), 9);
    // Writing the loaded store again must give the same text byte for byte.
    EXPECT_EQ(ParameterFileText(loaded), text);
}

TEST(ParameterFile, ShortFilesRepeatTheirLastLine) {
    ParameterStore store;
    // Once the text runs out, each missing line repeats the last one read, which is 2. So slots 1
    // to 4 of style 0, every later slot and the row all become 2, and row 2 gives style 1.
    ReadParameterText("[0]\r\n1\r\n2\r\n", store);
    EXPECT_EQ(store.CurrentParams[0][0], 1);
    for (int slot = 1; slot < 5; ++slot) EXPECT_EQ(store.CurrentParams[0][slot], 2);
    for (int style = 1; style < kStyleCount; ++style)
        EXPECT_EQ(store.CurrentParams[style][4], 2) << style;
    EXPECT_EQ(store.selectedRow(), 2);
    EXPECT_EQ(store.CurrentStyle, 1);

    ParameterStore empty;
    // With empty text, every value and the row become 0. Row 0 is a header, so no effect is
    // selected.
    ReadParameterText("", empty);
    EXPECT_EQ(empty.CurrentParams[26][4], 0);
    EXPECT_EQ(empty.selectedRow(), 0);
    EXPECT_EQ(empty.CurrentStyle, kNoEffectStyle);
}

TEST(ParameterFile, StoredRowsFollowTheListRules) {
    ParameterStore saved;
    std::string text = ParameterFileText(saved);
    // The default store writes row 1 as its last line. The text is cut just before it so that
    // another row can be put in its place.
    const std::string rowLine = "\r\n1\r\n";
    const size_t last = text.rfind(rowLine);
    ASSERT_EQ(last + rowLine.size(), text.size());

    ParameterStore header;
    // Row 27 is a header row, so it selects no effect.
    ReadParameterText(text.substr(0, last) + "\r\n27\r\n", header);
    EXPECT_EQ(header.CurrentStyle, kNoEffectStyle);

    ParameterStore noMerge;
    noMerge.mergeRowAvailable = false;
    // With merging unavailable, row 30 lands on 31, following the same list rules as LandingRow.
    ReadParameterText(text.substr(0, last) + "\r\n30\r\n", noMerge);
    EXPECT_EQ(noMerge.selectedRow(), 31);
}

TEST(ParameterFile, BadFilesAreRefusedAndChangeNothing) {
    struct Case {
        std::string text;
        std::string message;  // part of the error message
    };
    const std::string good = ParameterFileText(ParameterStore{});
    const std::string head = good.substr(0, good.rfind("\r\n1\r\n"));
    const std::vector<Case> cases = {
        {"[0]\r\n25\r\n1OO\r\n", "Line 3"},
        {"[0]\r\n25\r\n1OO\r\n", "\"1OO\""},
        {"[0]\r\nabc", "Line 2"},
        {"[0]\r\n\r\n", "Line 2"},
        {"[0]\r\n99999999999\r\n", "Line 2"},
        {head + "\r\n33\r\n", "row 33"},
        {head + "\r\n-1\r\n", "Line 163"},
        {head + "\r\n1000\r\n", "1000"},
    };
    for (const Case& c : cases) {
        ParameterStore store;
        store.selectStyle(5);
        store.setSlider(1, 3);
        // The store is set up before the read, so the test can show that nothing moved, not even
        // the selection or a slider.
        const ParamTable before = store.CurrentParams;
        try {
            ReadParameterText(c.text, store);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ParameterFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(store.CurrentParams, before);
        EXPECT_EQ(store.CurrentStyle, 5);
        EXPECT_EQ(store.slider(1), 3);
    }
}

TEST(ParameterFile, AcceptsSignsBlanksAndBareLineFeeds) {
    ParameterStore store;
    // Bare LF line ends, a leading plus sign and surrounding spaces are accepted. The text ends
    // after three values, so the row repeats the last value, 2.
    ReadParameterText("[0]\n +5 \n-3\n2\n", store);
    EXPECT_EQ(store.CurrentParams[0][0], 5);
    EXPECT_EQ(store.CurrentParams[0][1], -3);
    EXPECT_EQ(store.selectedRow(), 2);
}

TEST(ParameterFileName, AppendsTheExtensionUnlessItEndsInLowerCaseIkp) {
    // Only the exact lower-case ending .ikp counts. MINE.IKP and Params.Ikp get .ikp appended, and
    // a bare name ikp is not treated as an extension.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"mine", "mine.ikp"}, {"MINE.IKP", "MINE.IKP.ikp"},
        {"a.ikp", "a.ikp"},   {"dir/Params.Ikp", "dir/Params.Ikp.ikp"},
        {"ikp", "ikp.ikp"},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(ParameterFileName(chosen), fs::path(written)) << chosen;
}

TEST_F(ParameterFileDir, SavesUnderTheAppendedNameAndLoadsBack) {
    ParameterStore saved;
    saved.selectStyle(20);
    saved.setSlider(1, 11);
    EXPECT_EQ(SaveParameterFile(dir / "mine", saved), dir / "mine.ikp");
    EXPECT_EQ(SaveParameterFile(dir / "MINE.IKP", saved), dir / "MINE.IKP.ikp");
    {
        std::ofstream old(dir / "old.ikp", std::ios::binary);
        old << "something longer than nothing at all";
    }
    // Saving over a longer existing file must leave exactly the new text, with none of the old
    // bytes after it.
    SaveParameterFile(dir / "old.ikp", saved);
    EXPECT_EQ(ReadAll(dir / "old.ikp"), ParameterFileText(saved));
    // The three files are mine.ikp, MINE.IKP.ikp and old.ikp, so the saves leave no other file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);

    ParameterStore loaded;
    LoadParameterFile(dir / "mine.ikp", loaded);
    EXPECT_EQ(loaded.CurrentStyle, 20);
    EXPECT_EQ(loaded.slider(1), 11);
}

TEST_F(ParameterFileDir, FailedSavesLeaveNoFileBehind) {
    ParameterStore store;
    // Saving into a missing folder, or onto a folder that holds something, must throw, leave that
    // folder in place and add nothing. Afterwards only taken.ikp remains.
    EXPECT_THROW(SaveParameterFile(dir / "missing" / "p.ikp", store), ParameterFileError);
    fs::create_directory(dir / "taken.ikp");
    fs::create_directory(dir / "taken.ikp" / "inside");
    EXPECT_THROW(SaveParameterFile(dir / "taken.ikp", store), ParameterFileError);
    EXPECT_TRUE(fs::is_directory(dir / "taken.ikp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ParameterFileDir, MissingFilesAreNotFound) {
    ParameterStore store;
    try {
        LoadParameterFile(dir / "nothing.ikp", store);
        ADD_FAILURE();
    } catch (const ParameterFileNotFound& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    // A load that fails to find its file leaves the store on its starting style 0.
    EXPECT_EQ(store.CurrentStyle, 0);
}

}  // namespace
}  // namespace ink
