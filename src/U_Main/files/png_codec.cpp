#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "U_Main/files/over_white.h"
#include "U_Main/files/picture_files.h"

namespace ink {
namespace {

// libpng reports errors by longjmp. Everything with a destructor lives outside the guarded
// regions below, so the jump skips no C++ object; the message travels in this struct.
struct PngIo {
    const Bytes* input = nullptr;
    size_t position = 0;
    Bytes* output = nullptr;
    char message[256] = {};
};

PngIo& Io(png_structp png) {
    return *static_cast<PngIo*>(png_get_io_ptr(png));
}

void OnError(png_structp png, png_const_charp message) {
    PngIo* io = static_cast<PngIo*>(png_get_error_ptr(png));
    std::strncpy(io->message, message, sizeof io->message - 1);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // ancillary oddities do not stop a picture

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    PngIo& io = Io(png);
    if (length > io.input->size() - io.position) png_error(png, "the file ends too early");
    std::memcpy(out, io.input->data() + io.position, length);
    io.position += length;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    Bytes& out = *Io(png).output;
    out.insert(out.end(), data, data + length);
}

void FlushNothing(png_structp) {}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct WriteStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteStructs() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// Any colour type and depth becomes 8-bit B, G, R with an alpha byte when hasAlpha.
void RequestBgr8(png_structp png, png_infop info, bool& hasAlpha) {
    const int colourType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (png_get_bit_depth(png, info) < 8) png_set_expand(png);
    hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
        hasAlpha = true;
    }
    png_set_bgr(png);
}

}  // namespace

Raster DecodePng(const Bytes& data) {
    if (data.empty()) throw PictureError("The PNG file is empty.");
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0)
        throw PictureError("This is not a PNG picture.");

    PngIo io;
    io.input = &data;
    ReadStructs s;
    Raster raster;
    Bytes alphaRows;  // B, G, R, A rows when the picture has transparency
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning);
    if (!s.png) throw PictureError("Cannot start the PNG codec.");
    s.info = png_create_info_struct(s.png);
    if (!s.info) throw PictureError("Cannot start the PNG codec.");
    png_set_read_fn(s.png, &io, ReadFromMemory);

    if (setjmp(png_jmpbuf(s.png)))
        throw PictureError(std::string("This PNG picture is damaged or incomplete (") + io.message +
                           ").");
    png_read_info(s.png, s.info);
    const png_uint_32 w = png_get_image_width(s.png, s.info);
    const png_uint_32 h = png_get_image_height(s.png, s.info);
    CheckPictureSize(w > 0x7fffffffu ? -1 : static_cast<int>(w),
                     h > 0x7fffffffu ? -1 : static_cast<int>(h));
    const int width = static_cast<int>(w), height = static_cast<int>(h);
    bool hasAlpha = false;
    RequestBgr8(s.png, s.info, hasAlpha);
    const int passes = png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);

    raster.setSize(width, height);  // one memset, unlike the filling constructor
    if (!hasAlpha) {
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < height; ++y) png_read_row(s.png, raster.scanLine(y), nullptr);
        return raster;
    }
    // Interlaced passes fill in earlier rows, so they need every row kept; otherwise one will do.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    alphaRows.resize(passes > 1 ? rowBytes * height : rowBytes);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            uint8_t* row = alphaRows.data() + (passes > 1 ? rowBytes * y : 0);
            png_read_row(s.png, row, nullptr);
            if (pass == passes - 1) BgraRowOverWhite(row, raster.scanLine(y), width);
        }
    return raster;
}

Bytes EncodePng(const Raster& raster, int compressionLevel) {
    if (raster.empty()) throw PictureError("An empty picture cannot be saved as PNG.");
    Bytes out;
    PngIo io;
    io.output = &out;
    WriteStructs s;
    Bytes row(static_cast<size_t>(raster.width()) * 4, 255);
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning);
    if (!s.png) throw PictureError("Cannot start the PNG codec.");
    s.info = png_create_info_struct(s.png);
    if (!s.info) throw PictureError("Cannot start the PNG codec.");
    png_set_write_fn(s.png, &io, WriteToMemory, FlushNothing);

    if (setjmp(png_jmpbuf(s.png)))
        throw PictureError(std::string("Cannot encode the picture as PNG: ") + io.message);
    png_set_compression_level(s.png, compressionLevel);
    png_set_IHDR(s.png, s.info, raster.width(), raster.height(), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(s.png, s.info);
    for (int y = 0; y < raster.height(); ++y) {
        const uint8_t* bgr = raster.scanLine(y);
        uint8_t* rgba = row.data();
        for (int x = 0; x < raster.width(); ++x, bgr += 3, rgba += 4) {
            rgba[0] = bgr[2];
            rgba[1] = bgr[1];
            rgba[2] = bgr[0];  // rgba[3] stays 255: the drawing is opaque
        }
        png_write_row(s.png, row.data());
    }
    png_write_end(s.png, nullptr);
    return out;
}

}  // namespace ink
