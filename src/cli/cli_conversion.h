#pragma once
// One conversion as `convert` and `batch` run it: the engine set up from the options once, then
// for each picture file the source loaded, the style run through the pipeline, the drawing encoded.

#include <string>

#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/main_state.h"
#include "cli_options.h"

namespace ink {

class ConversionHost;

// The program's pictures and tables, then the options: parameter file, style, sliders, soften,
// texture, frame and text. Throws CliUsageError for a setting this build cannot honour.
void PrepareEngine(const ConvertOptions& o, EngineState& engine);

// The generator as a conversion of one file starts with it: --seed pins it to the seed,
// otherwise it is seeded from the clock.
void SeedForOneFile(const ConvertOptions& o, EngineState& engine);

// Loads `input` as the source image, takes the options' source steps (--rotate, --resize, ...)
// and runs the style on it; state then holds the drawing and the source's resolution. Throws
// CliUsageError for a file type the program does not open and PictureError for a file it cannot
// read.
void ConvertFile(const ConvertOptions& o, const std::string& input, EngineState& engine,
                 MainState& state, ConversionHost& host);

// The drawing encoded by OUTPUT's extension (case ignored): PNG, BMP, or JPEG at `quality` with
// the source's resolution. Throws CliUsageError for any other extension.
Bytes EncodeForOutput(const std::string& output, const Raster& drawing, int quality, int dpi);

}  // namespace ink
