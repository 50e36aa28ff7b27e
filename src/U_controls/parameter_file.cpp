/*
 * Reads and writes the .ikp text: for each style a "[i]" header followed by its slider values,
 * then the selected list row, every line ended by CR LF. LineReader hands ReadParameterFile one
 * line at a time and repeats the last line past the end of the file. ReadInteger parses each value
 * with ParseDecimal and throws ParameterFileError quoting an Excerpt of the line. Reading fills a
 * copy of CurrentParams and commits it to the store only after the row check passes. Saving writes
 * to a ".part" file beside the target and renames it over the target.
 */
#include "parameter_file.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <system_error>

namespace ink {
namespace {

// Each style section holds this many value lines after its header, so the file's length follows
// kStyleCount and this count.
constexpr int kStoredSliders = kSliderCount;

// No line of the format is longer than a number; of a longer line only this much is kept (the
// rest is read past), so a huge line costs no memory.
constexpr size_t kKeptLineLength = 64;
// How much of a bad line a message quotes.
constexpr size_t kQuotedLength = 24;

// Reads lines the way the format expects: past the end of the file the last line comes again
// (and before the first line the value is "0").
class LineReader {
  public:
    explicit LineReader(std::istream& in) : in_(in) {}

    const std::string& next() {
        if (readLine()) {
            // linesRead_ counts only real lines and becomes the report's linesRead.
            lineNumber_ = ++linesRead_;
        } else if (in_.bad()) {
            throw ParameterFileError("The parameter file could not be read after line " +
                                     std::to_string(linesRead_) + ".");
        }
        return last_;
    }
    int lineNumber() const { return lineNumber_; }
    int linesRead() const { return linesRead_; }
    bool cut() const { return cut_; }  // the current line was longer than what was kept

  private:
    bool readLine() {
        std::string line;
        bool any = false;
        cut_ = false;
        std::streambuf* buffer = in_.rdbuf();
        // Reads byte by byte from the stream buffer, so a long line is never stored whole; bytes
        // past kKeptLineLength only set cut_.
        for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
            any = true;
            if (c == '\n') break;
            if (line.size() < kKeptLineLength)
                line.push_back(static_cast<char>(c));
            else
                cut_ = true;
        }
        // `any` makes a final line without a newline count, while nothing after the last '\n'
        // gives no line. The eofbit is set by hand because the stream buffer reads bypass the
        // stream's state.
        if (!any) {
            in_.setstate(std::ios::eofbit);
            return false;
        }
        // Strips the CR of a CR LF ending; a line ended by LF alone is accepted as well.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        last_ = std::move(line);
        return true;
    }

    std::istream& in_;
    // With no line read yet, an empty file gives "0" for every value, the header lines included,
    // matching missingLinesText.
    std::string last_ = "0";
    int linesRead_ = 0;
    int lineNumber_ = 0;  // the line the current value came from
    bool cut_ = false;
};

// A short piece of a bad line, safe to show anywhere: control and non-ASCII bytes become "?".
std::string Excerpt(const std::string& line, bool cut) {
    std::string shown;
    for (size_t i = 0; i < line.size() && i < kQuotedLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        shown.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    }
    // For example "12a" followed by a control byte shows as "12a?" in quotes; "..." marks a line
    // longer than 24 bytes or one that was cut.
    if (cut || line.size() > kQuotedLength) shown += "...";
    return "\"" + shown + "\"";
}

// Spaces and tabs are trimmed at both ends, e.g. " +42\t" gives 42. from_chars itself takes a '-'
// but no '+', so one '+' is allowed only directly before a digit, which refuses "+-5". An empty
// string, trailing text and values outside int all return false.
bool ParseDecimal(std::string_view s, int& value) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() < '0' || s.front() > '9') return false;
    }
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc() && end == s.data() + s.size();
}

int ReadInteger(LineReader& reader) {
    const std::string& line = reader.next();
    int value = 0;
    // A cut line is refused even when its kept part parses.
    if (reader.cut() || !ParseDecimal(line, value))
        throw ParameterFileError(
            "Line " + std::to_string(reader.lineNumber()) +
            " of the parameter file is not a whole number: " + Excerpt(line, reader.cut()));
    return value;
}

}  // namespace

std::filesystem::path ParameterFileName(const std::filesystem::path& chosen) {
    const std::filesystem::path::string_type& name = chosen.native();
    const std::filesystem::path::string_type ext = std::filesystem::path(".ikp").native();
    // Compared on the native string, so case-sensitive, e.g. "a.IKP" becomes "a.IKP.ikp".
    if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        return chosen;
    std::filesystem::path result = chosen;
    result += ".ikp";
    return result;
}

void WriteParameterFile(std::ostream& out, const ParameterStore& store) {
    for (int style = 0; style < kStyleCount; ++style) {
        out << '[' << style << "]\r\n";
        for (int slot = 0; slot < kStoredSliders; ++slot)
            out << store.CurrentParams[style][slot] << "\r\n";
    }
    out << store.selectedRow() << "\r\n";
}

std::string ParameterFileText(const ParameterStore& store) {
    std::ostringstream out;
    WriteParameterFile(out, store);
    return out.str();
}

std::filesystem::path SaveParameterFile(const std::filesystem::path& chosen,
                                        const ParameterStore& store) {
    const std::filesystem::path target = ParameterFileName(chosen);
    std::filesystem::path temporary = target;
    temporary += ".part";
    {
        // Binary mode keeps the written "\r\n" as it is on every platform.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            WriteParameterFile(out, store);
            out.close();
        }
        // Checked after close so that a failure while flushing also counts; the partial file is
        // removed before the throw.
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw ParameterFileError("Cannot write the parameter file " + target.string());
        }
    }
    std::error_code error;
    // The rename happens only after the temporary file is complete and closed, so the target never
    // holds half a file.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw ParameterFileError("Cannot write the parameter file " + target.string() + ": " +
                                 error.message());
    }
    return target;
}

std::string ParameterFileReport::missingLinesText() const {
    if (linesRead >= kParameterFileLines) return {};
    if (linesRead == 0)
        return "The parameter file is empty: all " + std::to_string(kParameterFileLines) +
               " lines were missing, so every value was read as 0.";
    const std::string last = std::to_string(linesRead);
    const std::string missing = linesRead + 1 == kParameterFileLines
                                    ? "line " + std::to_string(kParameterFileLines) + " was"
                                    : "lines " + std::to_string(linesRead + 1) + " to " +
                                          std::to_string(kParameterFileLines) + " were";
    return "The parameter file ends after line " + last + " of " +
           std::to_string(kParameterFileLines) + ": " + missing +
           " missing and took the value of line " + last + ".";
}

ParameterFileReport ReadParameterFile(std::istream& in, ParameterStore& store) {
    // Everything is read and checked before the store changes, so a bad file leaves the user's
    // settings as they were.
    LineReader reader(in);
    ParamTable params = store.CurrentParams;
    for (int style = 0; style < kStyleCount; ++style) {
        // The header's content is not checked; only its position is.
        reader.next();  // the "[i]" line
        for (int slot = 0; slot < kStoredSliders; ++slot) params[style][slot] = ReadInteger(reader);
    }
    const int row = ReadInteger(reader);
    // Out-of-range rows are refused here with a line number, before selectRow would throw its own
    // out_of_range.
    if (row < 0 || row >= kListRows)
        throw ParameterFileError("Line " + std::to_string(reader.lineNumber()) +
                                 " of the parameter file holds the style list row " +
                                 std::to_string(row) + ", which is not 0..32");
    store.CurrentParams = params;
    // selectRow may redirect the merge row through LandingRow, and it runs the full style
    // selection.
    store.selectRow(row);
    return {reader.linesRead()};
}

ParameterFileReport ReadParameterText(const std::string& text, ParameterStore& store) {
    std::istringstream in(text);
    return ReadParameterFile(in, store);
}

ParameterFileReport LoadParameterFile(const std::filesystem::path& path, ParameterStore& store) {
    std::error_code error;
    // A missing path, a directory or a failed status query all raise ParameterFileNotFound.
    if (!std::filesystem::is_regular_file(path, error)) throw ParameterFileNotFound();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ParameterFileError("Cannot open the parameter file " + path.string());
    return ReadParameterFile(in, store);
}

}  // namespace ink
