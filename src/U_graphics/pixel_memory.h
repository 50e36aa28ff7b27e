#pragma once
// Storage for raster pixels. A large picture is first touched page by page, and with ordinary
// 4 KB pages each of those faults costs more than filling the page; where the system offers
// huge pages on request, large blocks ask for them.

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace ink {

void* AllocatePixels(size_t bytes);
void FreePixels(void* p, size_t bytes);

// A std::allocator for pixel vectors that routes through AllocatePixels.
template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(AllocatePixels(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { FreePixels(p, n * sizeof(T)); }
    template <class U>
    friend bool operator==(const PixelAllocator&, const PixelAllocator<U>&) {
        return true;
    }
};

// The same storage, but a vector grown without a value leaves its new bytes as they are: for
// rasters whose every byte is written next, on several threads at once, so that the first
// touch of fresh pages is shared between them.
template <class T>
struct PixelAllocatorForOverwrite : PixelAllocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = PixelAllocatorForOverwrite<U>;
    };
    PixelAllocatorForOverwrite() = default;
    template <class U>
    PixelAllocatorForOverwrite(const PixelAllocatorForOverwrite<U>&) {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace ink
