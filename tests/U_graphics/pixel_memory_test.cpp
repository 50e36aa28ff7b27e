#include "U_graphics/pixel_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ink {
namespace {

constexpr size_t kMB = size_t{1} << 20;

// A large block given back is handed out again for the same size or a little less, not for one
// under half its size; an ask that finds nothing to reuse returns the kept blocks to the system
// first, so keeping them never raises the peak. Every block is writable to its full size.
TEST(PixelMemory, LargeBlocksComeBackForTheSameSizeOnly) {
#if defined(__linux__)
    void* a = AllocatePixels(36 * kMB);
    std::memset(a, 7, 36 * kMB);
    FreePixels(a, 36 * kMB);
    void* b = AllocatePixels(35 * kMB);
    EXPECT_EQ(b, a);
    std::memset(b, 1, 35 * kMB);
    FreePixels(b, 35 * kMB);

    void* small = AllocatePixels(8 * kMB);  // nothing of 8 to 16 MB is kept
    EXPECT_NE(small, b);
    std::memset(small, 2, 8 * kMB);
    void* again = AllocatePixels(35 * kMB);  // the 36 MB block went back with that miss
    std::memset(again, 3, 35 * kMB);
    FreePixels(again, 35 * kMB);
    FreePixels(small, 8 * kMB);
    void* tiny = AllocatePixels(1000);  // small blocks never touch the kept ones
    FreePixels(tiny, 1000);
    EXPECT_EQ(AllocatePixels(8 * kMB), small);
    FreePixels(small, 8 * kMB);
#endif
}

}  // namespace
}  // namespace ink
