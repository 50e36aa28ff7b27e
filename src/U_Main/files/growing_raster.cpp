#include "U_Main/files/growing_raster.h"

#include <algorithm>
#include <cstring>

namespace ink {
namespace {

// A picture this small is allocated whole at once: copying its first rows would cost more than
// the memory it could waste. Bands are this size too.
constexpr uint64_t kSmallPicture = uint64_t{16} << 20;

}  // namespace

void GrowingRaster::reset(int width, int height) {
    width_ = width;
    height_ = height;
    const uint64_t rowBytes = static_cast<uint64_t>(width) * 3;
    proofRows_ = rowBytes * height <= kSmallPicture ? 0 : (height + 7) / 8;
    bandRows_ =
        static_cast<int>(std::max<uint64_t>(1, kSmallPicture / std::max<uint64_t>(rowBytes, 1)));
    bands_.clear();
    full_ = Raster();
}

void GrowingRaster::allocateFull() {
    full_ = Raster(width_, height_);
    int y = 0;
    for (Raster& band : bands_) {
        std::memcpy(full_.scanLine(y), band.bits(), band.byteSize());
        y += band.height();
        band = Raster();
    }
    bands_.clear();
}

uint8_t* GrowingRaster::row(int y) {
    if (!full_.empty()) return full_.scanLine(y);
    if (y >= proofRows_) {
        allocateFull();
        return full_.scanLine(y);
    }
    const size_t band = static_cast<size_t>(y / bandRows_);
    if (band == bands_.size()) bands_.emplace_back(width_, std::min(bandRows_, proofRows_ - y));
    return bands_[band].scanLine(y % bandRows_);
}

Raster GrowingRaster::take() {
    if (full_.empty()) allocateFull();
    return std::move(full_);
}

}  // namespace ink
