#pragma once
// Drawing-parameter files (*.ikp): every style's five slider values and the selected list row,
// 163 lines of plain text ended by CR LF. Finishing options are not part of them.

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "parameter_store.h"

namespace ink {

inline constexpr int kParameterFileLines = 163;

class ParameterFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raised by the path loader when the chosen file does not exist; its message is "File not found".
class ParameterFileNotFound : public ParameterFileError {
  public:
    ParameterFileNotFound() : ParameterFileError("File not found") {}
};

// The name a save writes to: ".ikp" is appended unless the name already ends in exactly ".ikp"
// (case-sensitive, so "MINE.IKP" becomes "MINE.IKP.ikp").
std::filesystem::path ParameterFileName(const std::filesystem::path& chosen);

void WriteParameterFile(std::ostream& out, const ParameterStore& store);
std::string ParameterFileText(const ParameterStore& store);
// Writes to the name ParameterFileName gives and returns it. The file appears complete or not at
// all: it is written beside the target and then renamed over it.
std::filesystem::path SaveParameterFile(const std::filesystem::path& chosen,
                                        const ParameterStore& store);

// What reading a parameter file found besides its values.
struct ParameterFileReport {
    int linesRead = 0;
    bool complete() const { return linesRead >= kParameterFileLines; }
    // Which lines were missing and what they were read as; empty for a complete file.
    std::string missingLinesText() const;
};

// Reads a parameter file into the store and selects its row (which runs the style selection).
// A short file repeats its last line into the remaining values (the report says which). A
// malformed value or a row outside the list raises ParameterFileError, quoting a short, printable
// excerpt of the line, and leaves the store as it was.
ParameterFileReport ReadParameterFile(std::istream& in, ParameterStore& store);
ParameterFileReport ReadParameterText(const std::string& text, ParameterStore& store);
ParameterFileReport LoadParameterFile(const std::filesystem::path& path, ParameterStore& store);

}  // namespace ink
