#include <turbojpeg.h>

#include <cstring>
#include <memory>
#include <string>

#include "U_Main/files/picture_files.h"

namespace ink {
namespace {

struct TjHandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjHandleCloser>;

TjHandle MakeHandle(tjhandle handle) {
    if (!handle)
        throw PictureError("Cannot start the JPEG codec: " + std::string(tjGetErrorStr2(nullptr)));
    return TjHandle(handle);
}

// Warnings that libjpeg raises for well-formed pictures with harmless oddities (padding before a
// marker, a newer JFIF revision, a broken colour profile). Every other warning means lost image
// data, typically a truncated file, and must not pass as a picture with a grey bottom.
bool IsHarmlessWarning(const std::string& message) {
    return message.find("extraneous bytes before marker") != std::string::npos ||
           message.find("unknown JFIF revision") != std::string::npos ||
           message.find("ICC profile") != std::string::npos;
}

[[noreturn]] void ThrowJpegError(tjhandle handle) {
    throw PictureError("This JPEG picture is damaged or incomplete (" +
                       std::string(tjGetErrorStr2(handle)) + ").");
}

}  // namespace

Raster DecodeJpeg(const Bytes& data) {
    if (data.empty()) throw PictureError("The JPEG file is empty.");
    TjHandle handle = MakeHandle(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), data.data(), data.size(), &width, &height, &subsampling,
                            &colourspace) != 0 &&
        (tjGetErrorCode(handle.get()) == TJERR_FATAL || width <= 0 || height <= 0)) {
        throw PictureError("This is not a readable JPEG picture (" +
                           std::string(tjGetErrorStr2(handle.get())) + ").");
    }
    CheckPictureSize(width, height);

    // setSize clears with one memset; the filling constructor walks every pixel.
    Raster raster;
    raster.setSize(width, height);
    auto decode = [&](int flags) {
        return tjDecompress2(handle.get(), data.data(), data.size(), raster.bits(), width,
                             static_cast<int>(raster.stride()), height, TJPF_BGR, flags);
    };
    if (decode(TJFLAG_STOPONWARNING) == 0) return raster;
    if (tjGetErrorCode(handle.get()) == TJERR_FATAL ||
        !IsHarmlessWarning(tjGetErrorStr2(handle.get())))
        ThrowJpegError(handle.get());
    // Only a harmless warning stopped the strict pass: decode again, tolerating warnings.
    if (decode(0) != 0 && tjGetErrorCode(handle.get()) == TJERR_FATAL) ThrowJpegError(handle.get());
    return raster;
}

Bytes EncodeJpeg(const Raster& raster, int quality) {
    if (raster.empty()) throw PictureError("An empty picture cannot be saved as JPEG.");
    TjHandle handle = MakeHandle(tjInitCompress());
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    if (tjCompress2(handle.get(), raster.bits(), raster.width(), static_cast<int>(raster.stride()),
                    raster.height(), TJPF_BGR, &out, &outSize, TJSAMP_420, quality, 0) != 0) {
        tjFree(out);
        throw PictureError("Cannot encode the picture as JPEG: " +
                           std::string(tjGetErrorStr2(handle.get())));
    }
    Bytes result(out, out + outSize);
    tjFree(out);
    return result;
}

}  // namespace ink
