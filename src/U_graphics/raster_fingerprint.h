#pragma once
// A 64-bit fingerprint of a raster's size and pixels: telling whether a picture changed without
// keeping a copy of it (a copy of a 12 MP picture is 36 MB of fresh memory).

#include <cstdint>

#include "raster.h"

namespace ink {

struct RasterFingerprint {
    int width = 0, height = 0;
    uint64_t pixels = 0;
    friend bool operator==(const RasterFingerprint&, const RasterFingerprint&) = default;
};

RasterFingerprint FingerprintOf(const Raster& raster);

}  // namespace ink
