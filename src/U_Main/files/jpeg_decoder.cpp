// JPEG decoding through libjpeg's scanline interface: the data is pulled from the input as the
// rows need it, so a file is never held whole and a picture that ends early stops the decoding
// at the first missing row.

// jpeglib.h needs <cstdio> before it, and jerror.h needs jpeglib.h.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "U_Main/files/growing_raster.h"
#include "U_Main/files/picture_input.h"
#include "U_Main/files/picture_limits.h"

namespace ink {
namespace {

constexpr size_t kInputBuffer = 64 * 1024;

// libjpeg reports errors by longjmp; the message travels here. Everything with a destructor
// lives outside the guarded region, so the jump skips no C++ object.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    bool outOfMemory = false;
    // What the jump needs to know, kept in memory rather than in registers it may clobber.
    bool headerRead = false;
    int width = 0, height = 0;
};

void OnError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    const int code = cinfo->err->msg_code;
    err->outOfMemory = code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE;
    std::longjmp(err->jump, 1);
}

// Warnings for well-formed pictures with harmless oddities (padding before a marker, a newer
// JFIF revision, a broken colour profile or colour-transform code). Every other warning means lost
// image data, typically a file that ends early, and must not pass as a picture with a grey bottom.
bool IsHarmlessWarning(int code) {
    return code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_BOGUS_ICC ||
           code == JWRN_ADOBE_XFORM;
}

void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0 && !IsHarmlessWarning(cinfo->err->msg_code)) OnError(cinfo);
}

struct Source {
    jpeg_source_mgr pub;
    PictureInput* input;
    std::vector<uint8_t>* buffer;
};

void InitSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr cinfo) {
    auto* src = reinterpret_cast<Source*>(cinfo->src);
    size_t n = 0;
    try {
        n = src->input->read(src->buffer->data(), src->buffer->size());
    } catch (const PictureError&) {
        n = 0;  // reported below as the file ending early
    }
    if (n == 0) {
        // Ends the decoding with the warning that the file is incomplete.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        static const JOCTET kEnd[2] = {0xFF, JPEG_EOI};
        src->pub.next_input_byte = kEnd;
        src->pub.bytes_in_buffer = 2;
        return TRUE;
    }
    src->pub.next_input_byte = src->buffer->data();
    src->pub.bytes_in_buffer = n;
    return TRUE;
}

void SkipInput(j_decompress_ptr cinfo, long count) {
    auto* src = reinterpret_cast<Source*>(cinfo->src);
    while (count > static_cast<long>(src->pub.bytes_in_buffer)) {
        count -= static_cast<long>(src->pub.bytes_in_buffer);
        FillInput(cinfo);
    }
    src->pub.next_input_byte += count;
    src->pub.bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

struct Decompressor {
    jpeg_decompress_struct cinfo{};
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
};

uint64_t BlockCount(const jpeg_decompress_struct& c) {
    uint64_t blocks = 0;
    for (int i = 0; i < c.num_components; ++i)
        blocks +=
            static_cast<uint64_t>(c.comp_info[i].width_in_blocks) * c.comp_info[i].height_in_blocks;
    return blocks;
}

// Whether libjpeg keeps every coefficient of the picture before it gives the first row (several
// scans), and the memory that takes.
bool KeepsAllCoefficients(const jpeg_decompress_struct& c) {
    return c.progressive_mode || c.comps_in_scan < c.num_components;
}

uint64_t CoefficientBytes(const jpeg_decompress_struct& c) {
    return KeepsAllCoefficients(c) ? BlockCount(c) * sizeof(JBLOCK) : 0;
}

// The least number of bytes the entropy-coded data can take. With Huffman coding every block
// codes at least a DC difference and an end of block (one bit each) in a sequential picture, and
// at least its DC difference in a progressive one. Arithmetic coding has no hard bound; a picture
// of several scans, whose coefficients are all allocated before any row shows, must give at least
// a bit for every eight blocks, which any photograph does many times over.
uint64_t LeastEntropyBytes(const jpeg_decompress_struct& c) {
    const uint64_t blocks = BlockCount(c);
    if (c.arith_code) return KeepsAllCoefficients(c) ? blocks / 64 : 0;
    return (blocks * (c.progressive_mode ? 1 : 2) + 7) / 8;
}

inline uint8_t Scale(int a, int b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// C, M, Y, K samples to B, G, R. Adobe's writers store the inks inverted (255 = no ink), and
// libjpeg's YCCK conversion yields that form too; other writers store the ink itself.
void CmykRowToBgr(const uint8_t* cmyk, uint8_t* bgr, int width, bool inverted) {
    for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        bgr[0] = Scale(y, k);
        bgr[1] = Scale(m, k);
        bgr[2] = Scale(c, k);
    }
}

std::string DamagedText(const ErrorManager& err) {
    return std::string("This JPEG picture is damaged or incomplete (") + err.message + ").";
}

// The first APP1 segment that holds EXIF data, as libjpeg kept it.
Bytes ExifSegment(const jpeg_decompress_struct& c) {
    static const uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
    for (jpeg_saved_marker_ptr m = c.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= sizeof kExif &&
            std::memcmp(m->data, kExif, sizeof kExif) == 0)
            return Bytes(m->data, m->data + m->data_length);
    return {};
}

}  // namespace

Raster DecodeJpeg(PictureInput& input, Bytes* exif) {
    if (input.size() == 0) throw PictureError("The JPEG file is empty.");
    Decompressor d;
    ErrorManager err;
    std::vector<uint8_t> buffer(kInputBuffer);
    std::vector<uint8_t> cmykRow;
    GrowingRaster raster;
    Source source{};

    jpeg_decompress_struct& c = d.cinfo;
    c.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    if (setjmp(err.jump)) {
        if (err.outOfMemory && err.headerRead) throw PictureTooLarge(err.width, err.height);
        if (!err.headerRead)
            throw PictureError(std::string("This is not a readable JPEG picture (") + err.message +
                               ").");
        throw PictureError(DamagedText(err));
    }
    jpeg_create_decompress(&c);
    source.pub.init_source = InitSource;
    source.pub.fill_input_buffer = FillInput;
    source.pub.skip_input_data = SkipInput;
    source.pub.resync_to_restart = jpeg_resync_to_restart;
    source.pub.term_source = TermSource;
    source.input = &input;
    source.buffer = &buffer;
    c.src = &source.pub;
    if (exif) jpeg_save_markers(&c, JPEG_APP0 + 1, 0xFFFF);

    jpeg_read_header(&c, TRUE);
    err.headerRead = true;
    // Saved markers live until the decoding ends.
    if (exif) *exif = ExifSegment(c);
    const int width = err.width = static_cast<int>(std::min<JDIMENSION>(c.image_width, 0x7fffffff));
    const int height = err.height =
        static_cast<int>(std::min<JDIMENSION>(c.image_height, 0x7fffffff));
    // Every C++ object of this function is made before setjmp, so neither libjpeg's jump nor
    // these exceptions skip a destructor.
    CheckPictureSize(width, height);
    CheckEnoughData(input.size(), LeastEntropyBytes(c), width, height, "JPEG");
    const bool cmyk = c.jpeg_color_space == JCS_CMYK || c.jpeg_color_space == JCS_YCCK;
    if (!cmyk && c.num_components != 1 && c.num_components != 3)
        throw PictureError("This JPEG picture has " + std::to_string(c.num_components) +
                           " colour components; only grey, colour and CMYK pictures are read.");
    c.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    const uint64_t coefficients = CoefficientBytes(c);
    CheckPictureMemory(width, height, coefficients);
    // libjpeg's own working memory stays within the cap too: past it, it fails instead of
    // allocating.
    const uint64_t rasterBytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3;
    c.mem->max_memory_to_use = static_cast<long>(PictureMemoryCap() - rasterBytes);

    try {
        raster.reset(width, height);
        if (cmyk) cmykRow.resize(static_cast<size_t>(width) * 4);
        jpeg_start_decompress(&c);
        while (c.output_scanline < c.output_height) {
            const int y = static_cast<int>(c.output_scanline);
            JSAMPROW row = cmyk ? cmykRow.data() : raster.row(y);
            jpeg_read_scanlines(&c, &row, 1);
            if (cmyk) CmykRowToBgr(cmykRow.data(), raster.row(y), width, c.saw_Adobe_marker);
        }
        jpeg_finish_decompress(&c);
        return raster.take();
    } catch (const std::bad_alloc&) {
        throw PictureTooLarge(width, height);
    }
}

Raster DecodeJpeg(const Bytes& data) {
    MemoryInput input(data);
    return DecodeJpeg(input);
}

}  // namespace ink
