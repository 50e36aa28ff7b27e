/*
 * Tests ScriptGrid, the 7-column action table, and its text file. SaveStringGrid writes the column
 * count, the row count and then every cell, column by column, each followed by CRLF.
 * LoadStringGrid reads the file back. It accepts bare LF line ends, no line end after the last
 * cell and words after the counts, and throws ScriptFileError naming the fault. A fresh grid has
 * 50 rows, with the header in row 0.
 */
#include "U_script/script_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ink {
namespace {

// Row 0 gets "Action" in column 0, and the saved text shows "1" as the header of column 1. Rows 1
// to 3 hold three actions, with a number in the last column.
ScriptGrid ThreeRows() {
    ScriptGrid g;
    g.setHeader("Action");
    const char* rows[][7] = {
        {"Pencil sketch 1", "25", "100", "80", "160", "25", "0"},
        {"Store left image", "", "", "", "", "", "105"},
        {"Resize left image", "640", "480", "", "", "", "101"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c) g.setCell(c, r + 1, rows[r][c]);
    return g;
}

TEST(ScriptGrid, FileIsWrittenColumnByColumnWithItsCounts) {
    const std::string text = SaveStringGrid(ThreeRows());
    const std::string start = "7\r\n50\r\nAction\r\nPencil sketch 1\r\nStore left image\r\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    // Two lines of counts plus one line per cell: 2 + 7 * 50 = 352 line feeds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 7 * 50);
    // Column 1 starts after the 50 rows of column 0: the header "1", then the first value.
    EXPECT_NE(text.find("\r\n\r\n1\r\n25\r\n\r\n640\r\n"), std::string::npos);
}

TEST(ScriptGrid, SaveAndLoadGiveTheGridBackWithInsertedRows) {
    ScriptGrid g = ThreeRows();
    // Each insert adds a row, so two inserts give 52. The first action moves from row 1 to row 2,
    // and "Store left image" from row 2 to row 4.
    g.insertLine(2);  // an empty row before "Store left image"
    g.insertLine(1);
    ASSERT_EQ(g.rowCount(), 52);
    EXPECT_EQ(g.cell(0, 2), "Pencil sketch 1");
    EXPECT_EQ(g.cell(0, 4), "Store left image");
    EXPECT_EQ(g.cell(6, 3), "");
    EXPECT_EQ(LoadStringGrid(SaveStringGrid(g)), g);
    g.setCell(0, 51, "last");
    g.setCell(6, 51, "110");
    EXPECT_EQ(LoadStringGrid(SaveStringGrid(g)), g);
}

// deleteLine removes row 1 and keeps the count at 50, so the rows below move up. clearBody empties
// every row below the header.
TEST(ScriptGrid, DeleteMovesRowsUpAndKeepsTheCount) {
    ScriptGrid g = ThreeRows();
    g.deleteLine(1);
    EXPECT_EQ(g.rowCount(), 50);
    EXPECT_EQ(g.cell(0, 1), "Store left image");
    EXPECT_EQ(g.cell(1, 2), "640");
    EXPECT_EQ(g.cell(6, 3), "");
    g.clearBody();
    EXPECT_EQ(g.cell(0, 0), "Action");
    EXPECT_EQ(g.cell(0, 1), "");
}

TEST(ScriptGrid, LoadTakesLineFeedsAndABreakBetweenLines) {
    const ScriptGrid g = ThreeRows();
    std::string lf = SaveStringGrid(g);
    // Erasing the first character of each CRLF leaves bare LF line ends.
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    EXPECT_EQ(LoadStringGrid(lf), g);
    std::string joined = SaveStringGrid(g);
    joined.resize(joined.size() - 2);  // no line end after the empty last cell
    EXPECT_EQ(LoadStringGrid(joined), g);
    // The first 7 characters of the saved text are the two count lines. Replacing them with counts
    // followed by words checks that only the leading number of each count line is read.
    EXPECT_EQ(LoadStringGrid("7 columns\r\n50 rows\r\n" + SaveStringGrid(g).substr(7)), g);
}

// The column count must be 7 and the row count within 1 to 100000. A file cut in half is refused
// with a message saying where it ends.
TEST(ScriptGrid, MalformedFilesAreRefusedWithTheirFault) {
    const std::string good = SaveStringGrid(ThreeRows());
    struct Case {
        std::string text, fault;
    } cases[] = {
        {"", "no counts"},
        {"seven\r\n50\r\n", "column count is not a number"},
        {"7\r\nx\r\n", "row count is not a number"},
        {"8\r\n50\r\n", "says 8"},
        {"7\r\n0\r\n", "outside 1 .. 100000"},
        {"7\r\n2000000000\r\n", "outside 1 .. 100000"},
        {good.substr(0, good.size() / 2), "ends after"},
    };
    for (const Case& c : cases) {
        try {
            LoadStringGrid(c.text);
            ADD_FAILURE() << c.fault;
        } catch (const ScriptFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptGrid, CellIntegers) {
    int v = 0;
    EXPECT_TRUE(CellInteger("42", v) && v == 42);
    EXPECT_TRUE(CellInteger("-3", v) && v == -3);
    EXPECT_TRUE(CellInteger("+7", v) && v == 7);
    // Leading or trailing spaces, a sign with no digits and values outside the int range are
    // refused.
    for (const char* bad : {"", " 4", "4 ", "4x", "x", "+", "99999999999"})
        EXPECT_FALSE(CellInteger(bad, v)) << bad;
}

}  // namespace
}  // namespace ink
