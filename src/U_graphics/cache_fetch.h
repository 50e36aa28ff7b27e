#pragma once
// Asking for memory ahead of its use, for the stroke painters whose strokes land at random places
// of pictures larger than the cache.

#include <cstdint>

#include "raster.h"

namespace ink {

// Asks for the n bytes from p to be brought into the cache.
inline void Prefetch(const uint8_t* p, int n) {
    for (int i = 0; i < n; i += 64) __builtin_prefetch(p + i);
    if (n > 0) __builtin_prefetch(p + n - 1);
}

// Whether a picture and a canvas of its size outgrow the cache (about 4 MB together).
inline bool LargePicture(const Raster& picture) {
    return static_cast<int64_t>(picture.width()) * picture.height() * 6 > (int64_t{4} << 20);
}

}  // namespace ink
