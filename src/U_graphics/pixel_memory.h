#pragma once
// Storage for raster pixels. A large picture is first touched page by page, and with ordinary
// 4 KB pages each of those faults costs more than filling the page; where the system offers
// huge pages on request, large blocks ask for them.

#include <cstddef>
#include <cstdint>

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

}  // namespace ink
