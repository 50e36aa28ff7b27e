/*
 * Decodes and encodes PNG through libpng, with callbacks that pull bytes from a PictureInput or
 * append them to a Bytes vector. Decoding checks the signature and reads the header. It then runs
 * the size, least-data and memory checks, asks libpng for 8-bit BGR with an optional alpha byte,
 * and reads row by row, compositing alpha over white. When libpng fails, OnError copies its
 * message into PngIo and longjmps back to the setjmp in the calling function, which throws
 * PictureError. Encoding writes either RGBA with every alpha at 255, or RGB with each row filtered
 * by the row above.
 */
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "U_Main/files/growing_raster.h"
#include "U_Main/files/over_white.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/files/picture_input.h"
#include "U_Main/files/picture_limits.h"

namespace ink {
namespace {

// libpng reports errors by longjmp. Everything with a destructor lives outside the guarded
// regions below, so the jump skips no C++ object; the message travels in this struct.
struct PngIo {
    // Reading sets `input` and writing sets `output`; the other stays null.
    PictureInput* input = nullptr;
    Bytes* output = nullptr;
    char message[256] = {};
};

PngIo& Io(png_structp png) {
    return *static_cast<PngIo*>(png_get_io_ptr(png));
}

void OnError(png_structp png, png_const_charp message) {
    PngIo* io = static_cast<PngIo*>(png_get_error_ptr(png));
    // The last byte is never written and starts as zero, so the copied message always ends in a
    // terminator.
    std::strncpy(io->message, message, sizeof io->message - 1);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // ancillary oddities do not stop a picture

void ReadFromInput(png_structp png, png_bytep out, png_size_t length) {
    size_t got = 0;
    try {
        // A C++ exception must not cross libpng's C frames, so a read error becomes png_error,
        // which jumps back to the setjmp.
        got = Io(png).input->read(out, length);
    } catch (const PictureError&) {
        png_error(png, "the file cannot be read");
    }
    // libpng asks for exactly `length` bytes, so any shortfall is treated as a file that ends
    // early.
    if (got != length) png_error(png, "the file ends too early");
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    Bytes& out = *Io(png).output;
    out.insert(out.end(), data, data + length);
}

void FlushNothing(png_structp) {}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // png_destroy_read_struct is given a null info pointer when no info struct was made.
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
    // Alpha is taken from the colour type first; a tRNS chunk below can add it for palette, grey
    // or RGB pictures.
    hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
        hasAlpha = true;
    }
    // Pixels are delivered blue first, the byte order of the raster.
    png_set_bgr(png);
}

// Deflate turns at most 258 bytes into two bits, so the compressed rows of a declared size take
// at least their raw length / 1032 bytes.
uint64_t LeastCompressedBytes(png_structp png, png_infop info) {
    const uint64_t width = png_get_image_width(png, info);
    const uint64_t height = png_get_image_height(png, info);
    const uint64_t bitsPerPixel =
        static_cast<uint64_t>(png_get_channels(png, info)) * png_get_bit_depth(png, info);
    // Each row has one filter-type byte plus its packed pixels. For 1000 x 1000 8-bit RGB: 3001
    // bytes a row, 3001000 raw, so at least 2907 bytes. The channel count and bit depth are the
    // file's own, because this runs before RequestBgr8.
    const uint64_t raw = height * (1 + (width * bitsPerPixel + 7) / 8);
    return raw / 1032;
}

}  // namespace

Raster DecodePng(PictureInput& input) {
    if (input.size() == 0) throw PictureError("The PNG file is empty.");
    uint8_t signature[8] = {};
    // These 8 bytes are consumed here; png_set_sig_bytes below tells libpng so.
    if (input.read(signature, 8) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        throw PictureError("This is not a PNG picture.");

    PngIo io;
    io.input = &input;
    ReadStructs s;
    GrowingRaster rows;
    Raster interlaced;
    Bytes alphaRows;  // B, G, R, A rows when the picture has transparency
    int width = 0, height = 0;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning);
    if (!s.png) throw PictureError("Cannot start the PNG codec.");
    s.info = png_create_info_struct(s.png);
    if (!s.info) throw PictureError("Cannot start the PNG codec.");
    png_set_read_fn(s.png, &io, ReadFromInput);
    png_set_sig_bytes(s.png, 8);

    // Every C++ object of this function is made before setjmp, so libpng's jump skips no
    // destructor.
    if (setjmp(png_jmpbuf(s.png)))
        throw PictureError(std::string("This PNG picture is damaged or incomplete (") + io.message +
                           ").");
    png_read_info(s.png, s.info);
    const png_uint_32 w = png_get_image_width(s.png, s.info);
    const png_uint_32 h = png_get_image_height(s.png, s.info);
    // A dimension above the int range becomes -1, so CheckPictureSize refuses it instead of a
    // wrapped negative value.
    CheckPictureSize(w > 0x7fffffffu ? -1 : static_cast<int>(w),
                     h > 0x7fffffffu ? -1 : static_cast<int>(h));
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    CheckEnoughData(input.size(), LeastCompressedBytes(s.png, s.info), width, height, "PNG");
    bool hasAlpha = false;
    RequestBgr8(s.png, s.info, hasAlpha);
    // Returns 7 for an Adam7 picture and 1 otherwise; each pass reads every row.
    const int passes = png_set_interlace_handling(s.png);
    // Must follow the transform requests, so that libpng's row layout includes them.
    png_read_update_info(s.png, s.info);
    const size_t alphaRowBytes = static_cast<size_t>(width) * 4;
    // Interlaced passes fill in earlier rows, so they need every row kept; otherwise one will do.
    const bool keepAlphaRows = hasAlpha && passes > 1;
    // Only interlaced transparency keeps a whole BGRA buffer; the single-row scratch of the other
    // path is too small to count.
    CheckPictureMemory(width, height, keepAlphaRows ? uint64_t{alphaRowBytes} * height : 0);

    return WithPictureMemory(width, height, [&] {
        if (passes == 1) {
            rows.reset(width, height);
            if (hasAlpha) alphaRows.resize(alphaRowBytes);
            for (int y = 0; y < height; ++y) {
                uint8_t* row = rows.row(y);
                // Opaque rows decode straight into the raster; transparent ones go through the
                // scratch row and are composited into it.
                png_read_row(s.png, hasAlpha ? alphaRows.data() : row, nullptr);
                if (hasAlpha) BgraRowOverWhite(alphaRows.data(), row, width);
            }
            return rows.take();
        }
        interlaced.setSize(width, height);  // one memset, unlike the filling constructor
        if (hasAlpha) alphaRows.resize(alphaRowBytes * height);
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < height; ++y) {
                uint8_t* row =
                    hasAlpha ? alphaRows.data() + alphaRowBytes * y : interlaced.scanLine(y);
                png_read_row(s.png, row, nullptr);
                // Only the last pass leaves a row complete, so compositing waits for it.
                if (hasAlpha && pass == passes - 1)
                    BgraRowOverWhite(row, interlaced.scanLine(y), width);
            }
        // `interlaced` is captured by reference, so it is moved out of the lambda, not copied.
        return std::move(interlaced);
    });
}

Raster DecodePng(const Bytes& data) {
    MemoryInput input(data);
    return DecodePng(input);
}

namespace {

enum class PngLayout { Rgba, RgbUpFilter };

Bytes EncodePngAs(const Raster& raster, int compressionLevel, PngLayout layout) {
    if (raster.empty()) throw PictureError("An empty picture cannot be saved as PNG.");
    const bool rgba = layout == PngLayout::Rgba;
    const int channels = rgba ? 4 : 3;
    Bytes out;
    PngIo io;
    io.output = &out;
    WriteStructs s;
    // The row is filled with 255 once; the loop overwrites only the colour bytes, so in RGBA each
    // alpha byte stays 255.
    Bytes row(static_cast<size_t>(raster.width()) * channels, 255);
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning);
    if (!s.png) throw PictureError("Cannot start the PNG codec.");
    s.info = png_create_info_struct(s.png);
    if (!s.info) throw PictureError("Cannot start the PNG codec.");
    png_set_write_fn(s.png, &io, WriteToMemory, FlushNothing);

    if (setjmp(png_jmpbuf(s.png)))
        throw PictureError(std::string("Cannot encode the picture as PNG: ") + io.message);
    png_set_compression_level(s.png, compressionLevel);
    // Only the RGB layout fixes the filter to Up; RGBA keeps libpng's default filter choice.
    if (!rgba) png_set_filter(s.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(s.png, s.info, raster.width(), raster.height(), 8,
                 rgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(s.png, s.info);
    for (int y = 0; y < raster.height(); ++y) {
        const uint8_t* bgr = raster.scanLine(y);
        uint8_t* px = row.data();
        for (int x = 0; x < raster.width(); ++x, bgr += 3, px += channels) {
            px[0] = bgr[2];
            px[1] = bgr[1];
            px[2] = bgr[0];  // an alpha byte stays 255: the drawing is opaque
        }
        png_write_row(s.png, row.data());
    }
    png_write_end(s.png, nullptr);
    return out;
}

}  // namespace

Bytes EncodePng(const Raster& raster, int compressionLevel) {
    return EncodePngAs(raster, compressionLevel, PngLayout::Rgba);
}

Bytes EncodeOpaquePng(const Raster& raster, int compressionLevel) {
    return EncodePngAs(raster, compressionLevel, PngLayout::RgbUpFilter);
}

}  // namespace ink
