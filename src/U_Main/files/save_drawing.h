#pragma once
// Names and encodings for taking the drawing out as a file, and the status line that names the
// picture in the main window.

#include <QString>

#include "U_graphics/raster.h"

namespace ink {

inline constexpr int kSavedJpegQuality = 92;
inline constexpr int kSavedPngCompression = 3;

// The save dialog's filters, in the order of its filter list (1-based index in the dialog).
enum class SaveFormat { Jpeg = 1, Png = 2, Bmp = 3 };

// "photo.jpg - 1024x768 - 300 dpi".
QString StatusLine(const QString& name, int width, int height, int dpi);

// The save dialog's proposal: the ImageName without its last four characters followed by
// "_Inkmorphosis.jpg", or "Inkmorphosis image.jpg" for a pasted or start-up picture.
QString ProposedSaveName(const QString& imageName);
// The proposal while a conversion runs, numbered with the progress position.
QString InProgressSaveName(const QString& imageName, int progressPosition);

// The name actually written: ".jpg" or ".png" appended unless the last four characters,
// lower-cased, already are that; a BMP name is taken as it is.
QString NameForFormat(const QString& chosen, SaveFormat format);

// Encodes the drawing for the format (JPEG quality 92 with the JFIF density set to dpi, opaque
// PNG at compression level 3, 24-bit BMP) and writes it atomically. Throws PictureError.
void SaveDrawing(const Raster& drawing, const QString& path, SaveFormat format, int dpi);

}  // namespace ink
