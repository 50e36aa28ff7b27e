#pragma once
// Where a batch conversion writes each drawing and in which format: the batch window and
// `inkmorphosis-cli batch` name their outputs alike.

#include <string>

#include "U_Main/files/picture_files.h"

namespace ink {

inline constexpr const char* kBatchOutputPrefix = "Inkmorphosis - ";
inline constexpr int kBatchJpegQuality = 90;
inline constexpr int kBatchPngCompression = 3;

enum class BatchFormat { Jpeg, Png, Bmp };

// The output folder, a separator unless the folder ends in one, "Inkmorphosis - " and the input's
// file name with its extension. An input whose extension names no format the program writes
// (x.gif, a name without extension) gets ".bmp" appended, so that the name says what the file
// holds: "Inkmorphosis - x.gif.bmp".
std::string BatchOutputName(const std::string& folder, const std::string& input);

// The format by the output name's extension, case ignored: .jpg/.jpeg JPEG, .png PNG, else BMP.
BatchFormat BatchOutputFormat(const std::string& outputName);

// True for the extensions a format is named by (.jpg, .jpeg, .png, .bmp), case ignored.
bool HasWrittenFormatExtension(const std::string& name);

// The drawing encoded for that format: JPEG at the given quality, with its JFIF density set to
// dpi when dpi > 0; PNG at compression level 3; a 24-bit BMP.
Bytes EncodeBatchOutput(const Raster& drawing, BatchFormat format,
                        int jpegQuality = kBatchJpegQuality, int dpi = 0);

}  // namespace ink
