#include "U_Main/files/picture_files.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace ink {

void CheckPictureSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw PictureError("The picture has no pixels (" + std::to_string(width) + " x " +
                           std::to_string(height) + ").");
    if (width > kMaxRasterWidth || height > kMaxRasterHeight)
        throw PictureError("The picture is " + std::to_string(width) + " x " +
                           std::to_string(height) + " pixels; the largest picture accepted is " +
                           std::to_string(kMaxRasterWidth) + " x " +
                           std::to_string(kMaxRasterHeight) + " pixels.");
}

Raster DecodePicture(const Bytes& data, PictureKind kind) {
    switch (kind) {
        case PictureKind::Jpeg:
            return DecodeUprightJpeg(data);
        case PictureKind::Png:
            return DecodePng(data);
        case PictureKind::Bmp:
            return DecodeWithQt(data, "BMP");
        case PictureKind::Gif:
            return DecodeWithQt(data, "GIF");
    }
    throw PictureError("Unknown picture kind.");
}

PictureKind SniffPictureKind(const Bytes& data) {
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

Bytes ReadWholeFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) throw PictureError("Cannot open " + path);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw PictureError("Cannot open " + path);
    const std::streamoff size = in.tellg();
    if (size < 0) throw PictureError("Cannot read " + path);
    Bytes data(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size))
        throw PictureError("Cannot read " + path);
    return data;
}

void WriteFileAtomically(const std::string& path, const Bytes& data) {
    // QSaveFile writes beside the target and renames on commit; an uncommitted file is removed.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        throw PictureError("Cannot write " + path + ": " + file.errorString().toStdString());
    const auto written =
        file.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size()));
    if (written != static_cast<qint64>(data.size()) || !file.commit())
        throw PictureError("Cannot write " + path + ": " + file.errorString().toStdString());
}

std::optional<Raster> LoadPictureByExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".jpg" && extension != ".jpeg" && extension != ".png" && extension != ".bmp")
        return std::nullopt;
    const Bytes data = ReadWholeFile(path);
    try {
        if (extension == ".jpg" || extension == ".jpeg") return DecodeUprightJpeg(data);
        if (extension == ".png") return DecodePng(data);
        return DecodeWithQt(data, "BMP");
    } catch (const PictureError& e) {
        // Decoders speak of "the picture"; a message about a file names it.
        throw PictureError(path + ": " + e.what());
    }
}

}  // namespace ink
