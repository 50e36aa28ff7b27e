/*
 * Runs a conversion without a window from positional command-line words. ParseSilentArguments
 * places the words, and RunSilent checks every number, reads the picture, loads resources, sets
 * the parameters, runs one render tick and writes the drawing as JPEG. Failures go to err: exit
 * code 2 for bad usage, 1 for anything else, including running out of memory.
 */
#include "U_Main/pipeline/headless.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "U_Main/files/picture_files.h"
#include "U_Main/files/picture_limits.h"
#include "U_Main/pipeline/conversion.h"
#include "U_Main/pipeline/picture_commands.h"

namespace ink {

namespace {

constexpr int kSilentJpegQuality = 90;

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

SilentArguments ParseSilentArguments(const std::vector<std::string>& args) {
    // Missing positions read as empty strings: the y/n flags then become false and the numbers
    // stay unset.
    auto at = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
    SilentArguments a;
    a.input = at(0);
    a.output = at(1);
    a.style = at(2);
    for (int i = 0; i < 5; ++i) a.sliders[i] = at(3 + i);
    // Only a lower-case "y" turns a flag on; "Y" or "yes" leaves it off.
    a.soften = at(8) == "y";
    a.frame = at(9) == "y";
    a.texture = at(10) == "y";
    a.textureNumber = at(11);
    return a;
}

int ParseSilentNumber(const std::string& text, const char* what) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars refuses a leading '+', so one is skipped: "+5" gives 5, while "+" alone leaves
    // first == last and is refused, as is "5x" by ptr != last.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last)
        throw UsageError(std::string("'") + text + "' is not a valid " + what);
    return value;
}

std::string SilentOutputName(const std::string& output) {
    // Only a lower-case ".jpg" counts, so "out.JPG" becomes "out.JPG.jpg".
    const bool hasJpg = output.size() >= 4 && output.compare(output.size() - 4, 4, ".jpg") == 0;
    return hasJpg ? output : output + ".jpg";
}

int RunSilent(const SilentArguments& a, EngineState& engine, MainState& state, History& history,
              ConversionHost& host, std::ostream& err, const std::function<void()>& loadResources) {
    // Names the phase for the out-of-memory message and advances as each phase starts.
    const char* step = "load the picture";
    try {
        // Every number is checked before anything is loaded or converted.
        int style = -1, textureNumber = -1;
        int sliders[5] = {-1, -1, -1, -1, -1};
        if (!a.style.empty()) {
            style = ParseSilentNumber(a.style, "style number");
            // Style numbers on the command line are 1-based; StyleAvailable and selectStyle take
            // them 0-based.
            if (style < 1 || style > kStyleCount)
                throw UsageError("style number " + a.style + " is outside 1.." +
                                 std::to_string(kStyleCount));
            if (!StyleAvailable(style - 1))
                throw UsageError("style " + a.style + " is not available in this build");
        }
        for (int i = 0; i < 5; ++i)
            if (!a.sliders[i].empty()) sliders[i] = ParseSilentNumber(a.sliders[i], "slider value");
        if (!a.textureNumber.empty())
            textureNumber = ParseSilentNumber(a.textureNumber, "texture number");

        // The picture before the artwork: a file that is no picture is refused at once.
        std::optional<PictureFile> picture;
        if (!a.input.empty()) {
            picture = ReadPictureFile(QString::fromStdString(a.input));
            if (!picture)
                throw PictureError("'" + a.input +
                                   "' is not a picture type the program opens (.jpg, .jpeg, "
                                   ".png, .bmp)");
        }
        if (loadResources) loadResources();
        if (picture) LoadPictureFile(state, history, std::move(*picture));
        step = "make the drawing";

        ParameterStore& p = engine.params;
        if (style >= 0) p.selectStyle(style - 1);
        for (int i = 0; i < 5; ++i)
            if (!a.sliders[i].empty()) p.setSlider(i + 1, sliders[i]);
        p.finishing.softenEdges = a.soften;
        p.finishing.addFrame = a.frame;
        p.finishing.texture = a.texture;
        // Any given texture number, even -1, selects a texture. It is 1-based and clamped, so 0
        // and -1 give index 0, and 15 gives index 9.
        if (textureNumber != -1 || !a.textureNumber.empty()) {
            const int n = std::clamp(textureNumber - 1, 0, 9);  // the selector's range
            p.finishing.TextureIndex = n;
            engine.selectTexture(n);
        }

        Conversion conversion(engine, state, host);
        // Clears any leftover cancel request, which would otherwise make the tick return false at
        // once.
        host.setCancelRequested(false);
        // The wrapper runs inside this call, so the drawing is finished when it returns; the
        // tick's result is not checked.
        conversion.Timer1Timer();

        step = "save the drawing";
        if (!a.output.empty())
            WriteFileAtomically(SilentOutputName(a.output),
                                EncodeJpeg(state.drawing, kSilentJpegQuality));
        return 0;
    } catch (const std::bad_alloc&) {
        // The memory message is sized from the source, whichever phase ran out.
        err << "inkmorphosis -silent: cannot " << step << ": "
            << OutOfMemoryText(state.source.width(), state.source.height()) << "\n";
        return 1;
    } catch (const UsageError& e) {
        err << "inkmorphosis -silent: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "inkmorphosis -silent: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace ink
