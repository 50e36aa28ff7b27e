/*
 * Holds a script as a grid of text cells stored column by column, and converts it to and from its
 * file form. LoadStringGrid splits the text into lines, reads and checks the two counts, and fills
 * a new grid in the same column-by-column order that SaveStringGrid writes, so a saved grid loads
 * back equal. CellInteger is how callers read numbers out of cells.
 */
#include "U_script/script_grid.h"

#include <charconv>

namespace ink {

namespace {

// Upper bound on a file's row count, which keeps the allocation of columns x rows cells bounded.
constexpr int kMaxScriptRows = 100000;

// Splits into lines at LF, dropping one CR before it; the text after the last line end, if any,
// is a last line.
std::vector<std::string> Lines(const std::string& text) {
    // For example, "a\r\nb" gives "a" and "b"; "a\n" gives only "a", with no empty line after the
    // last break; empty text gives no lines.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = last ? text.size() : end + 1;
    }
    return lines;
}

// "each number followed by the rest of its line": the leading integer of a line.
int LeadingCount(const std::string& line, const char* what) {
    int value = 0;
    // from_chars reads an optional minus and digits, with no '+' or blanks, and stops at the first
    // other character, so "7 columns" gives 7. A line with no digits, or a number outside int,
    // throws.
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec != std::errc() || ptr == line.data())
        throw ScriptFileError(std::string("The script file's ") + what + " is not a number: '" +
                              line + "'.");
    return value;
}

}  // namespace

int ActionCaptionText(int code) {
    switch (code) {
        case kResizeLeft:
            return 219;
        case kAutomaticContrast:
            return 17;
        case kRotateLeft:
            return 222;
        case kRotateRight:
            return 221;
        case kStoreLeft:
            return 213;
        case kStoreRight:
            return 214;
        case kRetrieveLeft:
            return 215;
        case kRetrieveRight:
            return 216;
        case kResizeRight:
            return 220;
        case kSwap:
            return 217;
        case kRestoreSource:
            return 218;
        default:
            // Style numbers and unknown codes have no operation caption.
            return -1;
    }
}

ScriptGrid::ScriptGrid(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns) * rows) {}

size_t ScriptGrid::index(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        throw std::out_of_range("script cell outside the grid");
    // Column-major: in a 7 x 50 grid, cell (1, 0) is at 50 and (2, 3) is at 103.
    return static_cast<size_t>(column) * rows_ + row;
}

void ScriptGrid::setHeader(const std::string& actionCaption) {
    setCell(0, 0, actionCaption);
    // Columns 1..5 are numbered; the code column and any column after it get an empty caption.
    for (int c = 1; c < columns_; ++c) setCell(c, 0, c <= 5 ? std::to_string(c) : std::string());
}

void ScriptGrid::clearRow(int row) {
    for (int c = 0; c < columns_; ++c) setCell(c, row, {});
}

void ScriptGrid::insertLine(int row) {
    // Column-major storage changes the stride with the row count, so the cells are copied into a
    // vector sized for rows_ + 1. Rows before `row` keep their places, rows from `row` on move one
    // down, and the slot at `row` stays empty.
    std::vector<std::string> cells(static_cast<size_t>(columns_) * (rows_ + 1));
    for (int c = 0; c < columns_; ++c)
        for (int r = 0; r < rows_; ++r)
            cells[static_cast<size_t>(c) * (rows_ + 1) + (r < row ? r : r + 1)] =
                std::move(cells_[index(c, r)]);
    // rows_ grows only now, because index() above checks against the old count.
    cells_ = std::move(cells);
    ++rows_;
}

void ScriptGrid::deleteLine(int row) {
    // Rows are copied top-down, so each row is read before it is overwritten.
    for (int r = row; r + 1 < rows_; ++r)
        for (int c = 0; c < columns_; ++c) setCell(c, r, cell(c, r + 1));
    clearRow(rows_ - 1);
}

void ScriptGrid::clearBody() {
    for (int r = 1; r < rows_; ++r) clearRow(r);
}

std::string SaveStringGrid(const ScriptGrid& grid) {
    std::string text =
        std::to_string(grid.columnCount()) + "\r\n" + std::to_string(grid.rowCount()) + "\r\n";
    // A 7 x 50 grid writes "7" and "50", then 350 cell lines: rows 0..49 of column 0 first, then
    // column 1, and so on.
    for (int c = 0; c < grid.columnCount(); ++c)
        for (int r = 0; r < grid.rowCount(); ++r) text += grid.cell(c, r) + "\r\n";
    return text;
}

ScriptGrid LoadStringGrid(const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    if (lines.size() < 2) throw ScriptFileError("This is not a script file: it has no counts.");
    const int columns = LeadingCount(lines[0], "column count");
    const int rows = LeadingCount(lines[1], "row count");
    if (columns != kScriptColumns)
        throw ScriptFileError("A script has " + std::to_string(kScriptColumns) +
                              " columns; this file says " + std::to_string(columns) + ".");
    if (rows < 1 || rows > kMaxScriptRows)
        throw ScriptFileError("The script file's row count " + std::to_string(rows) +
                              " is outside 1 .. " + std::to_string(kMaxScriptRows) + ".");
    const size_t cells = static_cast<size_t>(columns) * rows;
    // A writer that puts line breaks between lines, not after them, leaves an empty last cell as
    // a final line break.
    if (lines.size() - 2 == cells - 1 && text.back() == '\n') lines.emplace_back();
    if (lines.size() - 2 < cells)
        throw ScriptFileError("The script file ends after " + std::to_string(lines.size() - 2) +
                              " of its " + std::to_string(cells) + " cells.");
    ScriptGrid grid(columns, rows);
    size_t line = 2;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) grid.setCell(c, r, lines[line++]);
    return grid;
}

bool CellInteger(const std::string& cell, int& value) {
    const char* first = cell.data();
    const char* last = first + cell.size();
    // A leading '+' is skipped here because from_chars does not accept it; from_chars itself takes
    // a '-'.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole cell must be read, so "12 " gives false. An empty cell, a lone "+" and a number
    // outside int also give false.
    return ec == std::errc() && ptr == last && first != last;
}

}  // namespace ink
