#pragma once
// Picture files: every picture entering the program becomes a 24-bit raster; the drawing leaves
// as JPEG, PNG or BMP. Failures throw PictureError with a message fit for the user.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "U_graphics/raster.h"

namespace ink {

struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<uint8_t>;

enum class PictureKind { Bmp, Gif, Png, Jpeg };

// Decoders. Each checks the size limits (32768 columns, 15001 rows) and throws on a bad stream.
Raster DecodeJpeg(const Bytes& data);
Raster DecodePng(const Bytes& data);
Raster DecodeWithQt(const Bytes& data, const char* format);  // "BMP", "GIF"
Raster DecodePicture(const Bytes& data, PictureKind kind);

// The kind a fetched stream declares by its first bytes; throws "Unrecognized file format!".
PictureKind SniffPictureKind(const Bytes& data);

// Encoders. JPEG 4:2:0 at the given quality without density; PNG RGB with an opaque alpha
// channel at the given zlib level; BMP 24-bit.
Bytes EncodeJpeg(const Raster& raster, int quality);
Bytes EncodePng(const Raster& raster, int compressionLevel);
Bytes EncodeBmp(const Raster& raster);

// Whole-file helpers. WriteFileAtomically leaves no partial file behind on failure.
Bytes ReadWholeFile(const std::string& path);
void WriteFileAtomically(const std::string& path, const Bytes& data);

// Loads a picture file by its lower-cased extension (.jpg/.jpeg, .png, .bmp); nullopt for any
// other extension (the caller ignores it).
std::optional<Raster> LoadPictureByExtension(const std::string& path);

// JFIF density: looked for in the first 50 bytes only. Read gives 72 when absent, clamped to
// 72..2400; write sets units 1 and both densities, leaving the file otherwise unchanged.
int ReadJpegDensity(const std::string& path);
void WriteJpegDensity(const std::string& path, int dpi);
int ReadJpegDensity(const Bytes& data);
void WriteJpegDensity(Bytes& data, int dpi);

}  // namespace ink
