#pragma once
// The "-silent" conversion: one file in, one JPEG out, no window. Positional arguments follow
// "-silent": IN OUT STYLE S1 S2 S3 S4 S5 SOFTEN FRAME TEXTURE TEXNO (style and texture numbers
// 1-based, flags "y"); an empty argument leaves its setting as it is.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ink {

class ConversionHost;
class History;
struct EngineState;
struct MainState;

struct SilentArguments {
    std::string input, output;
    std::string style;
    std::string sliders[5];
    bool soften = false, frame = false, texture = false;
    std::string textureNumber;
};

// args are the arguments after "-silent" (fewer than twelve count as empty).
SilentArguments ParseSilentArguments(const std::vector<std::string>& args);

// A decimal integer, or an error naming what was malformed.
int ParseSilentNumber(const std::string& text, const char* what);

// Runs the conversion; returns the process exit status. The input is loaded as the window opens a
// picture (into the history, which computes its mean colour). Errors go to `err` as one clear line
// and leave no output file behind. `loadResources`, when given, runs once the input picture has
// been read: a file that is no picture costs no artwork loading.
int RunSilent(const SilentArguments& a, EngineState& engine, MainState& state, History& history,
              ConversionHost& host, std::ostream& err,
              const std::function<void()>& loadResources = {});

// The output name rule: ".jpg" is appended unless the name ends in exactly ".jpg".
std::string SilentOutputName(const std::string& output);

}  // namespace ink
