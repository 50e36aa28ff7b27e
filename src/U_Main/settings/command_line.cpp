#include "U_Main/settings/command_line.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ink {

namespace {

// Each character goes through unsigned char because std::tolower is undefined for negative char
// values other than EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

CommandLineAction ClassifyCommandLine(const std::string& argument) {
    if (argument.empty()) return CommandLineAction::None;
    if (argument == "-silent") return CommandLineAction::Silent;
    // substr(0, 7) on a shorter string returns the whole string, so "http:" simply fails the
    // comparison.
    if (Lower(argument.substr(0, 7)) == "http://") return CommandLineAction::WebPicture;
    // For example, "pics/Photo.JPG" gives ".JPG", lowered to ".jpg"; a name without an extension
    // gives "" and falls through to None.
    const std::string ext = Lower(std::filesystem::path(argument).extension().string());
    if (ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".png")
        return CommandLineAction::Picture;
    if (ext == ".ikp") return CommandLineAction::ParameterFile;
    return CommandLineAction::None;
}

}  // namespace ink
