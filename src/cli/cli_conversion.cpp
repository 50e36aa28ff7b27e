/*
 * Holds the steps shared by convert and batch. PrepareEngine sets up an EngineState once from the
 * options. Then, for each file, SeedForOneFile resets the generator, ConvertPicture loads the
 * picture into a MainState, applies the source steps and runs the conversion, and EncodeForOutput
 * turns state.drawing into bytes. The engine carries the settings from one step to the next, so
 * PrepareEngine has to run before the others.
 */
#include "cli_conversion.h"

#include <optional>

#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/conversion.h"
#include "U_Main/pipeline/history.h"
#include "U_Main/pipeline/picture_commands.h"
#include "U_batch/batch_output.h"
#include "U_text/text_rendering.h"
#include "cli_styles.h"

namespace ink {

namespace {

// The source steps, as the Edit menu takes them, into the history the load began, so the
// corrections and the style read the mean colour of the picture as it then is.
void RunSourceSteps(const std::vector<SourceStep>& steps, EngineState& engine, MainState& state,
                    History& history, EffectHost& host) {
    for (const SourceStep& step : steps) {
        try {
            // Each step reads the mean colour that the load recorded in engine.mean; an
            // invalid_argument from any step is reported as a --resize usage error.
            ApplySourceStep(state, history, host, engine.mean, step);
        } catch (const std::invalid_argument& e) {
            throw CliUsageError(std::string("--resize: ") + e.what());
        }
    }
}

}  // namespace

PictureFile ReadInput(const std::string& input) {
    std::optional<PictureFile> file = ReadPictureFile(QString::fromStdString(input));
    if (!file)
        throw CliUsageError("INPUT must be a .jpg, .jpeg, .png or .bmp picture: '" + input + "'");
    return std::move(*file);
}

// The parameter file is applied first, so every option given on the command line overrides its
// value.
void PrepareEngine(const ConvertOptions& o, EngineState& engine, std::ostream& warnings) {
    LoadEngineResources(engine);
    ParameterStore& p = engine.params;
    ApplyParameterFileOption(o, p, warnings);
    if (o.style) {
        if (!StyleAvailable(*o.style))
            throw CliUsageError("style " + std::to_string(*o.style) +
                                " is not available in this build");
        p.selectStyle(*o.style);
    }
    // sliders[0..4] hold --s1..--s5, while setSlider takes the slider number 1..5.
    for (int i = 0; i < 5; ++i)
        if (o.sliders[i]) p.setSlider(i + 1, *o.sliders[i]);
    p.finishing.softenEdges = o.soften;
    // Any of the three texture options turns the texture on; without them the texture is off,
    // whatever the parameter file set.
    const bool texture = o.texture || o.textureStrength || !o.textureFile.empty();
    p.finishing.texture = texture;
    if (o.textureStrength) p.finishing.TextureStrength = *o.textureStrength;
    // --texture is 1..10 and the index 0..9: --texture 3 selects index 2.
    if (o.texture) p.finishing.TextureIndex = *o.texture - 1;
    // Without --texture, the index is the one the parameter file or the defaults left.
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
    // Checked again because the parameter file may have chosen a style this build lacks.
    if (!StyleAvailable(p.CurrentStyle))
        throw CliUsageError("style " + std::to_string(p.CurrentStyle) +
                            " is not available in this build");

    p.finishing.addFrame = o.addFrame;
    engine.frame = o.frame;
    p.finishing.addText = o.addText;
    engine.text = o.text;
    if (o.addText) {
        // Text is drawn with the platform's fonts, which need their application object first.
        EnsureTextRendering();
        if (!o.text.font.name.empty() && !FontInstalled(o.text.font.name))
            throw CliUsageError("--font: no font family '" + o.text.font.name + "' is installed");
    }
}

// Called before each file, so each one starts from the seed and not from where the previous
// conversion left the generator.
void SeedForOneFile(const ConvertOptions& o, EngineState& engine) {
    engine.random.pinned = o.seed.has_value();
    engine.random.setSeed(o.seed ? *o.seed : ClockSeed());
}

void ConvertPicture(const ConvertOptions& o, EngineState& engine, MainState& state,
                    PictureFile input, ConversionHost& host) {
    // The history lives for this one picture only.
    History history(engine.mean, History::States::NotKept);
    LoadPictureFile(state, history, std::move(input));
    RunSourceSteps(o.sourceSteps, engine, state, history, host);
    Conversion conversion(engine, state, host);
    conversion.Timer1Timer();
}

std::string TextClippedWarning(const EngineState& engine, const MainState& state) {
    // Empty when text is off or the overlay was not clipped; otherwise both the text's measured
    // size and the drawing's size are reported.
    if (!engine.params.finishing.addText || !engine.textOverlay.clipped()) return {};
    const TextExtent e = MeasureText(engine.text.font, engine.text.text);
    return "the text (" + std::to_string(e.width) + " x " + std::to_string(e.height) +
           " pixels) does not fit on the drawing (" + std::to_string(state.drawing.width()) +
           " x " + std::to_string(state.drawing.height()) + "); only the part on it is drawn";
}

Bytes EncodeForOutput(const std::string& output, const Raster& drawing, int quality, int dpi) {
    // The extension is checked before encoding, so a wrong OUTPUT fails without any encoding work.
    if (!HasWrittenFormatExtension(output))
        throw CliUsageError("OUTPUT must end in .png, .jpg, .jpeg or .bmp: '" + output + "'");
    return EncodeBatchOutput(drawing, BatchOutputFormat(output), quality, dpi);
}

}  // namespace ink
