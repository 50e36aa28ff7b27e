/*
 * Checks that a GIF file holds a complete first image before it is decoded. It reads the signature
 * and logical screen, skipping colour tables and extensions. It then walks the first image's LZW
 * codes, counting only the pixels they would give, without building colours. It returns the
 * logical screen size and rewinds the input.
 */
#include <cstdint>
#include <string>

#include "U_Main/files/picture_limits.h"
#include "U_Main/files/whole_picture_checks.h"

namespace ink {
namespace {

[[noreturn]] void Damaged(const std::string& why) {
    throw PictureError("This GIF picture is damaged or incomplete: " + why + ".");
}

// Each sub-block is a length byte and that many bytes; a zero length ends the chain.
void SkipSubBlocks(ByteReader& in) {
    while (const uint8_t length = in.u8()) in.skip(length);
}

// The code stream of one image, read across its sub-blocks, least significant bit first.
class CodeReader {
  public:
    // The reader starts with no bytes held and no sub-block open, so the first next() reads a
    // length byte.
    explicit CodeReader(ByteReader& in) : in_(in) {}
    // False when the sub-blocks end before the code does.
    bool next(int bits, int& code) {
        while (held_ < bits) {
            // A zero length byte is the chain's terminator. ended_ records it so skipRest does not
            // read past it.
            if (left_ == 0 && (ended_ || (left_ = in_.u8()) == 0)) {
                ended_ = true;
                return false;
            }
            --left_;
            // Least significant bit first: each new byte goes above the bits already held.
            buffer_ |= static_cast<uint32_t>(in_.u8()) << held_;
            held_ += 8;
        }
        // With bits = 3 and buffer 0b10110, code is 0b110 = 6 and 0b10 is kept.
        code = static_cast<int>(buffer_ & ((1u << bits) - 1));
        buffer_ >>= bits;
        held_ -= bits;
        return true;
    }
    void skipRest() {
        if (ended_) return;
        // The rest of the open sub-block is skipped, then every sub-block after it.
        in_.skip(left_);
        SkipSubBlocks(in_);
    }

  private:
    ByteReader& in_;
    uint32_t buffer_ = 0;
    int held_ = 0;
    int left_ = 0;  // bytes left in the current sub-block
    bool ended_ = false;
};

// Counts the pixels the LZW codes give, keeping only the length of each table entry.
uint64_t CountLzwPixels(ByteReader& in, int minimumCodeSize, uint64_t wanted) {
    // With a minimum code size of 8, clear is 256, end is 257 and the first new entry is 258.
    const int clear = 1 << minimumCodeSize, endOfData = clear + 1;
    // length[i] is the number of pixels code i stands for; every root code stands for one.
    uint16_t length[4096];
    for (int i = 0; i < clear; ++i) length[i] = 1;
    int codeSize = minimumCodeSize + 1, next = endOfData + 1, previous = -1;
    uint64_t pixels = 0;
    CodeReader codes(in);
    int code = 0;
    // Counting stops once the wanted pixels are reached, so codes after that are not needed.
    while (pixels < wanted && codes.next(codeSize, code)) {
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            next = endOfData + 1;
            previous = -1;
            continue;
        }
        if (code == endOfData) break;
        // After a clear, the first code must be a root.
        if (previous < 0) {
            if (code >= clear) Damaged("its picture data starts with an unknown code");
            pixels += 1;
            previous = code;
            continue;
        }
        // code == next is the case where the code being defined is used at once. It stands for the
        // previous string plus one pixel.
        if (code > next || (code == next && next >= 4096))
            Damaged("its picture data holds an unknown code");
        const int added = length[previous] + 1;
        pixels += code == next ? added : length[code];
        if (next < 4096) {
            length[next++] = static_cast<uint16_t>(added);
            // The code width grows when next reaches 2^codeSize, up to 12 bits: at 9 bits, next
            // reaching 512 makes it 10.
            if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        previous = code;
    }
    codes.skipRest();
    return pixels;
}

}  // namespace

DeclaredSize CheckGifWhole(PictureInput& input) {
    ByteReader in(input, "GIF");
    char signature[6];
    for (char& c : signature) c = static_cast<char>(in.u8());
    const std::string version(signature, 6);
    if (version != "GIF87a" && version != "GIF89a")
        throw PictureError("This is not a GIF picture.");
    const int screenWidth = in.u16(), screenHeight = in.u16();
    const uint8_t flags = in.u8();
    in.skip(2);  // background colour, aspect ratio
    // The colour table holds 3 × 2^(n + 1) bytes: with n = 7 that is 768.
    if (flags & 0x80) in.skip(3u << ((flags & 7) + 1));
    CheckPictureSize(screenWidth, screenHeight);
    for (;;) {
        const uint8_t introducer = in.u8();
        if (introducer == 0x21) {  // extension: label, then sub-blocks
            in.u8();
            SkipSubBlocks(in);
            continue;
        }
        // The trailer came before any image.
        if (introducer == 0x3B) throw PictureError("This GIF file holds no picture.");
        if (introducer != 0x2C) Damaged("it holds an unknown block");
        in.skip(4);  // left, top
        const int width = in.u16(), height = in.u16();
        const uint8_t imageFlags = in.u8();
        if (imageFlags & 0x80) in.skip(3u << ((imageFlags & 7) + 1));
        const int minimumCodeSize = in.u8();
        // 1..11 keeps the clear code below 4096, within the length table.
        if (minimumCodeSize < 1 || minimumCodeSize > 11) Damaged("its code size is out of range");
        const uint64_t area = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        // This uses the image's own width and height, not the screen's.
        if (CountLzwPixels(in, minimumCodeSize, area) < area)
            Damaged("its picture data ends before the last pixel");
        input.rewind();
        return {screenWidth, screenHeight};
    }
}

}  // namespace ink
