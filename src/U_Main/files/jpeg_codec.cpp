/*
 * Encodes a raster as JPEG with TurboJPEG. The compressor handle is owned by a unique_ptr that
 * destroys it on every exit. Rows are passed as BGR with the raster's stride, 4:2:0 chroma and the
 * given quality. The library-allocated output is copied into Bytes and then freed.
 */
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

}  // namespace

Bytes EncodeJpeg(const Raster& raster, int quality) {
    if (raster.empty()) throw PictureError("An empty picture cannot be saved as JPEG.");
    TjHandle handle = MakeHandle(tjInitCompress());
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    if (tjCompress2(handle.get(), raster.bits(), raster.width(), static_cast<int>(raster.stride()),
                    raster.height(), TJPF_BGR, &out, &outSize, TJSAMP_420, quality, 0) != 0) {
        // out is freed on failure too, as the library may have allocated it.
        tjFree(out);
        throw PictureError("Cannot encode the picture as JPEG: " +
                           std::string(tjGetErrorStr2(handle.get())));
    }
    // The output is copied so the library's buffer can be freed with tjFree.
    Bytes result(out, out + outSize);
    tjFree(out);
    return result;
}

}  // namespace ink
