#pragma once
// One conversion as `convert` and `batch` run it: the engine set up from the options once, then
// for each picture file the source loaded, the style run through the pipeline, the drawing encoded.

#include <ostream>
#include <string>

#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/main_state.h"
#include "U_Main/pipeline/picture_commands.h"
#include "cli_options.h"

namespace ink {

class ConversionHost;

// INPUT read as a file named on a command line is (ReadPictureFile). Throws CliUsageError for a
// file type the program does not open and PictureError for a file it cannot read.
PictureFile ReadInput(const std::string& input);

// The program's pictures and tables, then the options: parameter file, style, sliders, soften,
// texture, frame and text. Throws CliUsageError for a setting this build cannot honour; a
// parameter file that ends early is read and `warnings` told.
void PrepareEngine(const ConvertOptions& o, EngineState& engine, std::ostream& warnings);

// The generator as a conversion of one file starts with it: --seed pins it to the seed,
// otherwise it is seeded from the clock.
void SeedForOneFile(const ConvertOptions& o, EngineState& engine);

// The picture loaded as every picture file is (LoadPictureFile: the source, its copy the drawing,
// both recorded, which sets the mean colour), the options' source steps (--rotate, --resize, ...),
// then the style: state.drawing is the result.
void ConvertPicture(const ConvertOptions& o, EngineState& engine, MainState& state,
                    PictureFile input, ConversionHost& host);

// What to tell when the text did not fit on the drawing and only its part on it was drawn; empty
// otherwise.
std::string TextClippedWarning(const EngineState& engine, const MainState& state);

// The drawing encoded by OUTPUT's extension (case ignored): PNG, BMP, or JPEG at `quality` with
// the source's resolution. Throws CliUsageError for any other extension.
Bytes EncodeForOutput(const std::string& output, const Raster& drawing, int quality, int dpi);

}  // namespace ink
