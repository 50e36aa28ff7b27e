/*
 * Holds the memory cap for one picture's decoding and the checks that decoders run before they
 * allocate. The cap is the test override when it is nonzero, otherwise a value derived from the
 * machine's physical memory. CheckPictureMemory counts 3 bytes per pixel plus the codec's extra
 * bytes against the cap and throws PictureTooLarge. CheckEnoughData refuses input shorter than the
 * least data a format needs for the declared size.
 */
#include "U_Main/files/picture_limits.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace ink {
namespace {

// 0 means no override. The atomic lets one thread set the cap while another reads it without a
// data race.
std::atomic<uint64_t> g_capOverride{0};

uint64_t DefaultCap() {
    constexpr uint64_t kCeiling = uint64_t{4} << 30;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return kCeiling;
    // Three quarters of physical memory, capped at 4 GiB: a machine with 8 GiB gets 4 GiB, one
    // with 4 GiB gets 3 GiB. If sysconf cannot tell, the ceiling is used.
    return std::min(kCeiling,
                    static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize) / 4 * 3);
}

std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 32);
    return text;
}

}  // namespace

std::string OutOfMemoryText(int width, int height) {
    return "the picture is too large for the memory available: " + std::to_string(width) + " x " +
           std::to_string(height);
}

PictureTooLarge::PictureTooLarge(int w, int h)
    : PictureError(Capitalised(OutOfMemoryText(w, h)) + "."), width(w), height(h) {}

uint64_t PictureMemoryCap() {
    const uint64_t cap = g_capOverride.load();
    return cap != 0 ? cap : DefaultCap();
}

void SetPictureMemoryCap(uint64_t bytes) {
    g_capOverride.store(bytes);
}

void CheckPictureMemory(int width, int height, uint64_t extraBytes) {
    // Both sizes are widened to 64 bits before multiplying, so the product of two ints cannot
    // overflow.
    const uint64_t raster = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3;
    if (raster + extraBytes > PictureMemoryCap()) throw PictureTooLarge(width, height);
}

void CheckEnoughData(uint64_t available, uint64_t least, int width, int height,
                     const char* format) {
    if (available >= least) return;
    throw PictureError(std::string("This ") + format + " picture is damaged or incomplete: a " +
                       std::to_string(width) + " x " + std::to_string(height) +
                       " picture needs at least " + std::to_string(least) + " bytes, there are " +
                       std::to_string(available) + ".");
}

}  // namespace ink
