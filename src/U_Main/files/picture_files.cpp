/*
 * Sends each picture kind to its decoder and wraps whole-file reading and atomic writing.
 * DecodePicture picks the decoder: JPEGs go through DecodeUprightJpeg, PNG through DecodePng, and
 * BMP and GIF through DecodeWithQt with a format name. SniffPictureKind picks a kind from the
 * first bytes of fetched data, and LoadPictureByExtension picks one from a file's extension.
 * LoadPicture streams a file through DecodePicture and puts the path in front of any decoder
 * message. CheckPictureSize is the size check that decoders run on the size a header declares.
 */
#include "U_Main/files/picture_files.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "U_Main/files/picture_input.h"

namespace ink {

void CheckPictureSize(int width, int height) {
    // DecodePng passes -1 for a dimension too large for int, so such a picture is refused here as
    // having no pixels.
    if (width <= 0 || height <= 0)
        throw PictureError("The picture has no pixels (" + std::to_string(width) + " x " +
                           std::to_string(height) + ").");
    // Both limits are inclusive: a width of exactly kMaxRasterWidth passes.
    if (width > kMaxRasterWidth || height > kMaxRasterHeight)
        throw PictureError("The picture is " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels; the largest picture accepted is " +
                           std::to_string(kMaxRasterWidth) + " x " +
                           std::to_string(kMaxRasterHeight) + " pixels.");
}

Raster DecodePicture(PictureInput& input, PictureKind kind) {
    switch (kind) {
        case PictureKind::Jpeg:
            return DecodeUprightJpeg(input);
        case PictureKind::Png:
            return DecodePng(input);
        case PictureKind::Bmp:
            return DecodeWithQt(input, "BMP");
        case PictureKind::Gif:
            return DecodeWithQt(input, "GIF");
    }
    // Reached only when `kind` holds a value outside the four enumerators, such as one cast from
    // an integer.
    throw PictureError("Unknown picture kind.");
}

Raster DecodePicture(const Bytes& data, PictureKind kind) {
    MemoryInput input(data);
    return DecodePicture(input, kind);
}

PictureKind SniffPictureKind(const Bytes& data) {
    // The length test comes first, so data shorter than offset plus text gives false instead of
    // reading past the end. A 3-byte buffer can match "BM" or "GIF" but never "PNG" at offset 1.
    auto startsWith = [&](size_t offset, const char* text) {
        const size_t n = std::strlen(text);
        return data.size() >= offset + n && std::memcmp(data.data() + offset, text, n) == 0;
    };
    if (startsWith(0, "BM")) return PictureKind::Bmp;
    if (startsWith(0, "GIF")) return PictureKind::Gif;
    if (startsWith(1, "PNG")) return PictureKind::Png;
    if (startsWith(0, "\xFF\xD8")) return PictureKind::Jpeg;
    throw PictureError("Unrecognized file format!");
}

Bytes ReadWholeFile(const std::string& path, uint64_t limit) {
    FileInput input(path);
    return ReadAll(input, limit);
}

void WriteFileAtomically(const std::string& path, const Bytes& data) {
    // QSaveFile writes beside the target and renames on commit; an uncommitted file is removed.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        throw PictureError("Cannot write " + path + ": " + file.errorString().toStdString());
    const auto written =
        file.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size()));
    // When the write falls short, `||` skips commit(), so the file is never committed.
    if (written != static_cast<qint64>(data.size()) || !file.commit())
        throw PictureError("Cannot write " + path + ": " + file.errorString().toStdString());
}

std::optional<Raster> LoadPictureByExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // Each byte goes through unsigned char, which keeps tolower defined for bytes above 127;
    // "PHOTO.JPG" matches ".jpg".
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".jpg" && extension != ".jpeg" && extension != ".png" && extension != ".bmp")
        return std::nullopt;
    // Past the filter, anything that is neither .png nor .bmp is .jpg or .jpeg, so Jpeg is the
    // fallback. GIF is never chosen by extension.
    const PictureKind kind = extension == ".png"   ? PictureKind::Png
                             : extension == ".bmp" ? PictureKind::Bmp
                                                   : PictureKind::Jpeg;
    return LoadPicture(path, kind);
}

Raster LoadPicture(const std::string& path, PictureKind kind) {
    // The FileInput is made outside the try, so an open failure, whose message already names the
    // path, is not prefixed a second time.
    FileInput input(path);
    try {
        return DecodePicture(input, kind);
    } catch (const PictureError& e) {
        // Decoders speak of "the picture"; a message about a file names it.
        throw PictureError(path + ": " + e.what());
    }
}

}  // namespace ink
