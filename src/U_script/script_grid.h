#pragma once
// A script: a grid of rows, each a drawing style with its slider values or a panel operation, and
// its file form (*.ikr). The grid is text, as the window shows it; the run reads the action code
// in column 6 and the values in columns 1..5.

#include <stdexcept>
#include <string>
#include <vector>

namespace ink {

inline constexpr int kScriptColumns = 7;
inline constexpr int kScriptStartRows = 50;  // the header and 49 rows
inline constexpr int kScriptCodeColumn = 6;

// Action codes of the rows besides the style numbers 0..26.
enum ScriptAction {
    kResizeLeft = 101,
    kAutomaticContrast = 102,
    kRotateLeft = 103,
    kRotateRight = 104,
    kStoreLeft = 105,
    kStoreRight = 106,
    kRetrieveLeft = 107,
    kRetrieveRight = 108,
    kResizeRight = 109,
    kSwap = 110,
    kRestoreSource = 111,
};

// The text number of an operation's menu caption (219 "Resize left image" ...), or -1.
int ActionCaptionText(int code);

struct ScriptFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptGrid {
  public:
    ScriptGrid(int columns = kScriptColumns, int rows = kScriptStartRows);

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    const std::string& cell(int column, int row) const { return cells_.at(index(column, row)); }
    void setCell(int column, int row, std::string text) {
        cells_.at(index(column, row)) = std::move(text);
    }
    // Row 0: "Action" (the given caption), then "1" .. "5", then an empty code column.
    void setHeader(const std::string& actionCaption);
    // Every cell of the row emptied.
    void clearRow(int row);

    // A row added at the end; the rows from `row` on move down by one and `row` is emptied.
    void insertLine(int row);
    // The rows below `row` move up by one and the last is emptied; the count stays.
    void deleteLine(int row);
    // Every row below the header emptied.
    void clearBody();

    friend bool operator==(const ScriptGrid&, const ScriptGrid&) = default;

  private:
    size_t index(int column, int row) const;
    int columns_;
    int rows_;
    std::vector<std::string> cells_;  // column by column
};

// The file: the column count and the row count on a line each, then one line per cell, column by
// column (all rows of column 0 from the header on, then column 1, ...), lines ended CR LF.
std::string SaveStringGrid(const ScriptGrid& grid);
// Reads that form (LF alone is taken as a line end too). Throws ScriptFileError, naming what is
// wrong, for counts that are not numbers, a column count other than 7, a row count outside
// 1 .. 100000 or a file that ends before its cells do.
ScriptGrid LoadStringGrid(const std::string& text);

// The integer a cell holds: decimal, an optional sign, no blanks; false for anything else.
bool CellInteger(const std::string& cell, int& value);

}  // namespace ink
