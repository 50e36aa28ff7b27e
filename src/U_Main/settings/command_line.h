#pragma once
// What the first command-line argument of a windowed start asks for.

#include <string>

namespace ink {

enum class CommandLineAction { None, WebPicture, Picture, ParameterFile, Silent };

// "http://" in any case is a web address; otherwise the lower-cased extension decides (.jpg,
// .jpeg, .bmp, .png a picture, .ikp a parameter file); "-silent" exactly is the headless run.
// Anything else is ignored.
CommandLineAction ClassifyCommandLine(const std::string& argument);

}  // namespace ink
