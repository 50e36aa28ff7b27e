#include "pixel_memory.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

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

// Large blocks freed, kept for the next block of about their size: a conversion makes and drops
// several rasters of the picture's size, and memory the process has not touched yet costs a
// page fault and a page of zeros per page (on a virtual machine, often the host's fault too).
class BlockCache {
  public:
    // The smallest block kept of at least `bytes`, if it is at most twice as large (a larger
    // block is known afterwards by the size asked for: the rest of it is not used again); null
    // when there is none.
    void* take(size_t bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        size_t best = blocks_.size();
        for (size_t i = 0; i < blocks_.size(); ++i)
            if (blocks_[i].bytes >= bytes && blocks_[i].bytes <= 2 * bytes &&
                (best == blocks_.size() || blocks_[i].bytes < blocks_[best].bytes))
                best = i;
        if (best == blocks_.size()) {
            // New memory is coming: the kept blocks go back first, so the peak stays where it
            // would be without them.
            for (const Block& b : blocks_) std::free(b.p);
            blocks_.clear();
            held_ = 0;
            return nullptr;
        }
        void* p = blocks_[best].p;
        held_ -= blocks_[best].bytes;
        blocks_[best] = blocks_.back();
        blocks_.pop_back();
        return p;
    }
    // False when keeping the block would pass the budget.
    bool keep(void* p, size_t bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (held_ + bytes > kBudget) return false;
        blocks_.push_back({p, bytes});
        held_ += bytes;
        return true;
    }

  private:
    static constexpr size_t kBudget = size_t{256} << 20;
    struct Block {
        void* p;
        size_t bytes;
    };
    std::mutex mutex_;
    std::vector<Block> blocks_;
    size_t held_ = 0;
};

BlockCache& Cache() {
    static BlockCache* cache = new BlockCache;  // never destroyed: blocks may be freed at exit
    return *cache;
}
#endif

}  // namespace

void* AllocatePixels(size_t bytes) {
#if defined(__linux__)
    if (bytes >= kHugeMinimum) {
        const size_t rounded = RoundedToHugePages(bytes);
        if (void* cached = Cache().take(rounded)) return cached;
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
        if (!Cache().keep(p, RoundedToHugePages(bytes))) std::free(p);
        return;
    }
#endif
    ::operator delete(p);
}

}  // namespace ink
