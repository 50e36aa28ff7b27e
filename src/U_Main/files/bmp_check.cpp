/*
 * Checks a whole BMP file before it is decoded. It reads the file and info headers, then checks
 * the size, depth, colour table and pixel offset. It also checks that the pixel data is long
 * enough, walking run-length data to prove every pixel gets a colour. On success it rewinds the
 * input and returns the declared width and row count.
 */
#include <cstdint>
#include <string>

#include "U_Main/files/picture_limits.h"
#include "U_Main/files/whole_picture_checks.h"

namespace ink {
namespace {

// These values follow the BMP header's compression field; any other value is refused in the switch
// below.
enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6 };

[[noreturn]] void Damaged(const std::string& why) {
    throw PictureError("This BMP picture is damaged or incomplete: " + why + ".");
}

struct BmpHeader {
    uint32_t dataOffset = 0, headerSize = 0;
    int64_t width = 0, height = 0;  // height < 0: rows stored top down
    int bitsPerPixel = 0;
    uint32_t compression = kRgb, coloursUsed = 0;
};

// Both bytes of "BM" are read before either is compared, because of the || short circuit only when
// the first one matches.
BmpHeader ReadHeader(ByteReader& in) {
    if (in.u8() != 'B' || in.u8() != 'M') throw PictureError("This is not a BMP picture.");
    BmpHeader h;
    in.skip(8);  // the file size and two reserved words: writers disagree on them
    h.dataOffset = in.u32();
    h.headerSize = in.u32();
    // The 12-byte core header holds unsigned 16-bit sizes and no compression or colour count, so
    // those stay kRgb and 0.
    if (h.headerSize == 12) {
        h.width = in.u16();
        h.height = in.u16();
        in.u16();  // planes
        h.bitsPerPixel = in.u16();
        return h;
    }
    // Sizes 40 to 124 are accepted, but only the fields up to the colour count are read.
    if (h.headerSize < 40 || h.headerSize > 124)
        Damaged("its header size " + std::to_string(h.headerSize) + " is unknown");
    // The cast to int32 keeps a negative height, which marks top-down rows, as a negative int64.
    h.width = static_cast<int32_t>(in.u32());
    h.height = static_cast<int32_t>(in.u32());
    in.u16();  // planes
    h.bitsPerPixel = in.u16();
    h.compression = in.u32();
    in.skip(12);  // image size, resolution
    h.coloursUsed = in.u32();
    return h;
}

// Walks run-length data row by row. Every pixel must be given: a run may not pass the end of a
// row, and the escapes that skip pixels (an early end of line or of the picture, a jump) leave
// them without a colour.
void CheckRunLengths(ByteReader& in, int64_t width, int64_t rows, bool fourBit) {
    // x counts the pixels given so far in row y.
    int64_t x = 0, y = 0;
    while (y < rows) {
        if (x == width && y == rows - 1 && in.atEnd()) return;  // no end marker after the last row
        const uint8_t count = in.u8(), value = in.u8();
        if (count > 0) {
            // A count above zero is an encoded run of count pixels of one value.
            x += count;
        } else if (value == 0) {
            if (x != width) Damaged("row " + std::to_string(y) + " ends before its last pixel");
            x = 0;
            ++y;
        } else if (value == 1) {
            if (x != width || y != rows - 1) Damaged("its data ends before the last row");
            return;
        } else if (value == 2) {
            Damaged("it skips pixels, which then have no colour");
        } else {
            x += value;
            // Absolute mode: value literal pixels follow, padded to an even byte count. Five 4-bit
            // pixels take 3 bytes, padded to 4.
            const int bytes = fourBit ? (value + 1) / 2 : value;
            in.skip(static_cast<uint64_t>(bytes + (bytes & 1)));
        }
        // This is checked after every step, so an absolute run that overshoots fails too.
        if (x > width) Damaged("a run passes the end of row " + std::to_string(y));
    }
}

}  // namespace

DeclaredSize CheckBmpWhole(PictureInput& input) {
    ByteReader in(input, "BMP");
    const BmpHeader h = ReadHeader(in);
    // Negating INT32_MIN gives 2^31, which cannot be passed as the int row count to
    // CheckPictureSize.
    if (h.height == INT32_MIN) Damaged("its height is out of range");
    const int64_t rows = h.height < 0 ? -h.height : h.height;
    CheckPictureSize(static_cast<int>(h.width), static_cast<int>(rows));
    const int bpp = h.bitsPerPixel;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        Damaged(std::to_string(bpp) + " bits per pixel is not a BMP depth");

    // 14 is the file header, which comes before the info header.
    uint64_t tableEnd = 14 + uint64_t{h.headerSize};
    // Only a 40-byte header is followed by separate masks: three 4-byte masks, or four with alpha.
    if (h.headerSize == 40 && (h.compression == kBitfields || h.compression == kAlphaBitfields))
        tableEnd += h.compression == kBitfields ? 12 : 16;  // the channel masks
    if (bpp <= 8) {
        // A colour count of 0 means the full table. At 8 bits that is 256 entries, and 256 × 4 =
        // 1024 bytes.
        const uint64_t entries = h.coloursUsed != 0 ? h.coloursUsed : uint64_t{1} << bpp;
        if (entries > 256) Damaged("its colour table has " + std::to_string(entries) + " entries");
        // The 12-byte core header uses 3-byte table entries; the others use 4.
        tableEnd += entries * (h.headerSize == 12 ? 3 : 4);
    }
    if (tableEnd > input.size()) in.incomplete();
    if (h.dataOffset > input.size()) in.incomplete();
    if (h.dataOffset < 14 + uint64_t{h.headerSize}) Damaged("its pixels start inside its header");

    const uint64_t size = input.size();
    switch (h.compression) {
        case kRgb:
        case kBitfields:
        case kAlphaBitfields: {
            // Rows are padded to 4 bytes. Three 24-bit pixels are 72 bits, and (72 + 31) / 32 × 4
            // = 12 bytes.
            const uint64_t rowBytes = (static_cast<uint64_t>(h.width) * bpp + 31) / 32 * 4;
            CheckEnoughData(size - h.dataOffset, rowBytes * rows, static_cast<int>(h.width),
                            static_cast<int>(rows), "BMP");
            break;
        }
        case kRle8:
        case kRle4:
            if (bpp != (h.compression == kRle8 ? 8 : 4))
                Damaged("its run-length coding does not match its depth");
            // The reader is moved to the pixel data so the run-length walk starts there.
            in.skip(h.dataOffset - in.position());
            CheckRunLengths(in, h.width, rows, h.compression == kRle4);
            break;
        default:
            throw PictureError("This BMP picture uses a compression (" +
                               std::to_string(h.compression) + ") that is not read.");
    }
    // The input is rewound so the decoder reads the file again from its first byte.
    input.rewind();
    return {static_cast<int>(h.width), static_cast<int>(rows)};
}

}  // namespace ink
