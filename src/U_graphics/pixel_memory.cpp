#include "pixel_memory.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace ink {

namespace {

#if defined(__linux__)
constexpr size_t kHugePage = size_t{2} << 20;
// Below this the rounding to whole huge pages would waste too much.
constexpr size_t kHugeMinimum = size_t{1} << 20;

size_t RoundedToHugePages(size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}
#endif

}  // namespace

void* AllocatePixels(size_t bytes) {
#if defined(__linux__)
    if (bytes >= kHugeMinimum) {
        const size_t rounded = RoundedToHugePages(bytes);
        void* p = std::aligned_alloc(kHugePage, rounded);
        if (!p) throw std::bad_alloc();
        // Only a hint: without huge pages the block works as usual.
        madvise(p, rounded, MADV_HUGEPAGE);
        return p;
    }
#endif
    return ::operator new(bytes);
}

void FreePixels(void* p, size_t bytes) {
#if defined(__linux__)
    if (bytes >= kHugeMinimum) {
        std::free(p);
        return;
    }
#endif
    ::operator delete(p);
}

}  // namespace ink
