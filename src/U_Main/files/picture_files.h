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

class PictureInput;

enum class PictureKind { Bmp, Gif, Png, Jpeg };

// Throws PictureError unless 1 <= width <= 32768 and 1 <= height <= 15001. Decoders call it on
// the declared size, before any pixel memory is allocated.
void CheckPictureSize(int width, int height);

// Decoders. Each reads its signature first, checks the size limits, the least data the declared
// size needs and the memory it may take (picture_limits.h) before it allocates the picture, and
// throws unless the stream gives every pixel. CMYK JPEGs become colour. Transparent pixels (PNG
// alpha, GIF transparency) are composited over white paper. DecodeJpeg hands the picture's EXIF
// segment (APP1, from "Exif"), if any, to `exif`.
Raster DecodeJpeg(PictureInput& input, Bytes* exif = nullptr);
Raster DecodePng(PictureInput& input);
Raster DecodeWithQt(PictureInput& input, const char* format);  // "BMP", "GIF"
Raster DecodePicture(PictureInput& input, PictureKind kind);
Raster DecodeJpeg(const Bytes& data);
Raster DecodePng(const Bytes& data);
Raster DecodeWithQt(const Bytes& data, const char* format);
Raster DecodePicture(const Bytes& data, PictureKind kind);

// A photo's EXIF orientation (1..8); 1 when the data carries none or an unreadable one. The data
// is a whole JPEG file or its EXIF segment.
int ReadExifOrientation(const Bytes& data);
// DecodeJpeg, then turned upright by the EXIF orientation (every picture entering the program
// from a file or the web comes this way). `orientation` receives the tag applied.
Raster DecodeUprightJpeg(PictureInput& input, int* orientation = nullptr);
Raster DecodeUprightJpeg(const Bytes& data, int* orientation = nullptr);

// The kind a fetched stream declares by its first bytes; throws "Unrecognized file format!".
PictureKind SniffPictureKind(const Bytes& data);

// Encoders. JPEG 4:2:0 at the given quality (libjpeg-turbo writes a JFIF header of density 1:1,
// units 0); PNG RGBA 8-bit with every alpha 255 at the given zlib level; BMP 24-bit.
Bytes EncodeJpeg(const Raster& raster, int quality);
Bytes EncodePng(const Raster& raster, int compressionLevel);
// PNG RGB 8-bit, every row filtered by the row above: the program's own pictures, which it
// decodes at every start of a style, about three times faster than the adaptive filters' files.
Bytes EncodeOpaquePng(const Raster& raster, int compressionLevel);
Bytes EncodeBmp(const Raster& raster);

// Whole-file helpers. ReadWholeFile reads regular files only and refuses one longer than
// `limit` before reading it. WriteFileAtomically writes a temporary file in the target folder and
// renames it, so a failure leaves no partial file and the old file, if any, untouched.
Bytes ReadWholeFile(const std::string& path, uint64_t limit = UINT64_MAX);
void WriteFileAtomically(const std::string& path, const Bytes& data);

// Decodes a picture file as `kind`, streaming it; errors name the file.
Raster LoadPicture(const std::string& path, PictureKind kind);

// Loads a picture file by its lower-cased extension (.jpg/.jpeg, .png, .bmp); nullopt for any
// other extension (the caller ignores it).
std::optional<Raster> LoadPictureByExtension(const std::string& path);

// JFIF density: the identifier "JFIF\0" is looked for in the first 50 bytes only. Read gives 72
// when absent, else the horizontal density clamped to 72..2400; write sets units 1 and both
// densities (low 16 bits, big-endian), leaving everything else unchanged, and does nothing when
// the identifier is absent.
int ReadJpegDensity(const std::string& path);
void WriteJpegDensity(const std::string& path, int dpi);
int ReadJpegDensity(const Bytes& data);
// The density across the picture as shown: the vertical one when the orientation turns the
// stored picture a quarter turn.
int ReadJpegDensity(const Bytes& data, int orientation);
void WriteJpegDensity(Bytes& data, int dpi);

}  // namespace ink
