/*
 * Names, classifies and encodes the files written by batch processing. An output name is the
 * folder, a slash, kBatchOutputPrefix and the input's file name. Inputs without a JPEG, PNG or BMP
 * extension get ".bmp" appended. The output name's extension, compared without case, selects the
 * format, and EncodeBatchOutput writes the bytes in that format.
 */
#include "U_batch/batch_output.h"

#include <algorithm>
#include <cctype>

namespace ink {

namespace {

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // Only '/' is treated as a separator.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string LowerExtensionOf(const std::string& name) {
    const std::string file = FileNameOf(name);
    // Only the last path component is searched, so a dot in a folder name never counts. The result
    // keeps its dot, as in ".jpg", and is empty when there is none.
    const size_t dot = file.find_last_of('.');
    if (dot == std::string::npos) return {};
    std::string ext = file.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

bool HasWrittenFormatExtension(const std::string& name) {
    const std::string ext = LowerExtensionOf(name);
    return ext == ".jpg" || ext == ".jpeg" || ext == ".png" || ext == ".bmp";
}

std::string BatchOutputName(const std::string& folder, const std::string& input) {
    std::string name = folder;
    if (!name.empty() && name.back() != '/') name += '/';
    name += kBatchOutputPrefix;
    name += FileNameOf(input);
    // For example, input "scans/photo.TIF" in folder "out" becomes "out/" + prefix +
    // "photo.TIF.bmp", while "photo.JPG" keeps its name.
    if (!HasWrittenFormatExtension(input)) name += ".bmp";
    return name;
}

BatchFormat BatchOutputFormat(const std::string& outputName) {
    const std::string ext = LowerExtensionOf(outputName);
    if (ext == ".jpg" || ext == ".jpeg") return BatchFormat::Jpeg;
    if (ext == ".png") return BatchFormat::Png;
    return BatchFormat::Bmp;
}

Bytes EncodeBatchOutput(const Raster& drawing, BatchFormat format, int jpegQuality, int dpi) {
    switch (format) {
        case BatchFormat::Jpeg: {
            Bytes jpeg = EncodeJpeg(drawing, jpegQuality);
            // The density is written only for a positive dpi; zero or a negative value leaves the
            // encoder's output unchanged.
            if (dpi > 0) WriteJpegDensity(jpeg, dpi);
            return jpeg;
        }
        case BatchFormat::Png:
            return EncodePng(drawing, kBatchPngCompression);
        case BatchFormat::Bmp:
            break;
    }
    // Bmp, and any value the switch does not list, end up here.
    return EncodeBmp(drawing);
}

}  // namespace ink
