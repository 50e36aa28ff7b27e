// inkmorphosis-cli: conversions and the style catalogue from a terminal, through the same
// pipeline as the program.

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "U_Main/files/picture_files.h"
#include "U_Main/files/picture_limits.h"
#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/conversion.h"
#include "U_Main/pipeline/picture_commands.h"
#include "U_Main/settings/version.h"
#include "U_text/text_rendering.h"
#include "cli_options.h"
#include "cli_styles.h"
#include "terminal_progress.h"

namespace ink {
namespace {

std::string LowerExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

Bytes EncodeForOutput(const std::string& path, const Raster& drawing, int quality, int dpi) {
    const std::string ext = LowerExtension(path);
    if (ext == ".png") return EncodePng(drawing, 3);
    if (ext == ".bmp") return EncodeBmp(drawing);
    if (ext == ".jpg" || ext == ".jpeg") {
        Bytes jpeg = EncodeJpeg(drawing, quality);
        WriteJpegDensity(jpeg, dpi);
        return jpeg;
    }
    throw CliUsageError("OUTPUT must end in .png, .jpg, .jpeg or .bmp: '" + path + "'");
}

// A step of the conversion that ran out of memory, named in the message.
struct Step {
    const char* what = "";
    int width = 0, height = 0;  // the picture's size once it is known
};

// The source steps, as the Edit menu takes them, into the history the load began, so the
// corrections and the style read the mean colour of the picture as it then is.
void RunSourceSteps(const std::vector<SourceStep>& steps, EngineState& engine, MainState& state,
                    History& history, EffectHost& host) {
    for (const SourceStep& step : steps) {
        try {
            ApplySourceStep(state, history, host, engine.mean, step);
        } catch (const std::invalid_argument& e) {
            throw CliUsageError(std::string("--resize: ") + e.what());
        }
    }
}

int RunConvert(const ConvertOptions& o, Step& step) {
    // The output format is checked before any work is done.
    (void)EncodeForOutput(o.output, Raster(1, 1), o.jpegQuality, 72);

    // The picture first: a file that is no picture is refused before the artwork is loaded.
    MainState state;
    step = {"load the picture"};
    // As the open dialog loads it: upright, with the resolution of a JPEG.
    std::optional<PictureFile> picture = ReadPictureFile(QString::fromStdString(o.input));
    if (!picture)
        throw CliUsageError("INPUT must be a .jpg, .jpeg, .png or .bmp picture: '" + o.input + "'");
    step = {"make the drawing", picture->picture.width(), picture->picture.height()};

    EngineState engine;
    LoadEngineResources(engine);
    if (o.seed) {
        engine.random.setSeed(*o.seed);
        engine.random.pinned = true;
    }
    History history(engine.mean);
    LoadPictureFile(state, history, std::move(*picture));
    TerminalHost host(o.progress.value_or(isatty(STDERR_FILENO) != 0));
    RunSourceSteps(o.sourceSteps, engine, state, history, host);

    ParameterStore& p = engine.params;
    ApplyParameterFileOption(o, p, std::cerr);
    if (o.style) {
        if (!StyleAvailable(*o.style))
            throw CliUsageError("style " + std::to_string(*o.style) +
                                " is not available in this build");
        p.selectStyle(*o.style);
    }
    for (int i = 0; i < 5; ++i)
        if (o.sliders[i]) p.setSlider(i + 1, *o.sliders[i]);
    p.finishing.softenEdges = o.soften;
    const bool texture = o.texture || o.textureStrength || !o.textureFile.empty();
    p.finishing.texture = texture;
    if (o.textureStrength) p.finishing.TextureStrength = *o.textureStrength;
    if (o.texture) p.finishing.TextureIndex = *o.texture - 1;
    engine.selectTexture(p.finishing.TextureIndex);
    if (!o.textureFile.empty()) {
        std::optional<Raster> tex = LoadPictureByExtension(o.textureFile);
        if (!tex || tex->width() < 2 || tex->height() < 2)
            throw CliUsageError(
                "--texture-file must be a .png, .jpg or .bmp picture of at least "
                "2 x 2 pixels: '" +
                o.textureFile + "'");
        engine.paperTexture = std::move(*tex);
    }
    if (!StyleAvailable(p.CurrentStyle))
        throw CliUsageError("style " + std::to_string(p.CurrentStyle) +
                            " is not available in this build");

    p.finishing.addFrame = o.addFrame;
    engine.frame = o.frame;
    p.finishing.addText = o.addText;
    engine.text = o.text;
    if (o.addText && !o.text.font.name.empty() && !FontInstalled(o.text.font.name))
        throw CliUsageError("--font: no font family '" + o.text.font.name + "' is installed");

    Conversion conversion(engine, state, host);
    conversion.Timer1Timer();
    if (o.addText && engine.textOverlay.clipped()) {
        const TextExtent e = MeasureText(engine.text.font, engine.text.text);
        std::cerr << "inkmorphosis-cli: warning: the text (" << e.width << " x " << e.height
                  << " pixels) does not fit on the drawing (" << state.drawing.width() << " x "
                  << state.drawing.height() << "); only the part on it is drawn\n";
    }
    step.what = "save the drawing";
    WriteFileAtomically(o.output,
                        EncodeForOutput(o.output, state.drawing, o.jpegQuality, state.Dpi));
    return 0;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
    using namespace ink;
    const std::vector<std::string> args(argv + 1, argv + argc);
    CliCommand cmd;
    try {
        cmd = ParseCommandLine(args);
    } catch (const CliUsageError& e) {
        CliCommand unused;
        const bool command = !args.empty() && FindCommand(CliProgram(unused), args[0]);
        std::cerr << "inkmorphosis-cli: " << e.what() << "\nRun 'inkmorphosis-cli "
                  << (command ? args[0] + " " : "") << "--help' for "
                  << (command ? "its options" : "the commands") << ".\n";
        return 2;
    }
    Step step;
    try {
        switch (cmd.kind) {
            case CliCommand::Help:
                std::cout << CliHelpText(cmd.helpCommand);
                return 0;
            case CliCommand::Version:
                std::cout << "inkmorphosis-cli " << VersionNumber() << "\n";
                return 0;
            case CliCommand::Styles:
                PrintStyleCatalogue(std::cout);
                return 0;
            case CliCommand::Convert:
                return RunConvert(cmd.convert, step);
        }
    } catch (const std::bad_alloc&) {
        std::cerr << "inkmorphosis-cli: cannot " << step.what << ": "
                  << OutOfMemoryText(step.width, step.height) << "\n";
        return 1;
    } catch (const CliUsageError& e) {
        std::cerr << "inkmorphosis-cli: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "inkmorphosis-cli: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
