#include "parameter_file.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <system_error>

namespace ink {
namespace {

constexpr int kStoredSliders = kSliderCount;

// Reads lines the way the format expects: past the end of the file the last line comes again
// (and before the first line the value is "0").
class LineReader {
  public:
    explicit LineReader(std::istream& in) : in_(in) {}

    const std::string& next() {
        std::string line;
        if (std::getline(in_, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            last_ = std::move(line);
            lineNumber_ = ++linesRead_;
        } else if (in_.bad()) {
            throw ParameterFileError("The parameter file could not be read after line " +
                                     std::to_string(linesRead_) + ".");
        }
        return last_;
    }
    int lineNumber() const { return lineNumber_; }

  private:
    std::istream& in_;
    std::string last_ = "0";
    int linesRead_ = 0;
    int lineNumber_ = 0;  // the line the current value came from
};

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
    if (!ParseDecimal(line, value))
        throw ParameterFileError("Line " + std::to_string(reader.lineNumber()) +
                                 " of the parameter file is not a whole number: \"" + line + "\"");
    return value;
}

}  // namespace

std::filesystem::path ParameterFileName(const std::filesystem::path& chosen) {
    const std::filesystem::path::string_type& name = chosen.native();
    const std::filesystem::path::string_type ext = std::filesystem::path(".ikp").native();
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
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            WriteParameterFile(out, store);
            out.close();
        }
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw ParameterFileError("Cannot write the parameter file " + target.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw ParameterFileError("Cannot write the parameter file " + target.string() + ": " +
                                 error.message());
    }
    return target;
}

void ReadParameterFile(std::istream& in, ParameterStore& store) {
    // Everything is read and checked before the store changes, so a bad file leaves the user's
    // settings as they were.
    LineReader reader(in);
    ParamTable params = store.CurrentParams;
    for (int style = 0; style < kStyleCount; ++style) {
        reader.next();  // the "[i]" line
        for (int slot = 0; slot < kStoredSliders; ++slot) params[style][slot] = ReadInteger(reader);
    }
    const int row = ReadInteger(reader);
    if (row < 0 || row >= kListRows)
        throw ParameterFileError("Line " + std::to_string(reader.lineNumber()) +
                                 " of the parameter file holds the style list row " +
                                 std::to_string(row) + ", which is not 0..32");
    store.CurrentParams = params;
    store.selectRow(row);
}

void ReadParameterText(const std::string& text, ParameterStore& store) {
    std::istringstream in(text);
    ReadParameterFile(in, store);
}

void LoadParameterFile(const std::filesystem::path& path, ParameterStore& store) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw ParameterFileNotFound();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ParameterFileError("Cannot open the parameter file " + path.string());
    ReadParameterFile(in, store);
}

}  // namespace ink
