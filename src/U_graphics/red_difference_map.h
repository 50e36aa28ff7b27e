#pragma once
// One bit per pixel: whether the red of the source and of the canvas differ by at least a
// threshold, the test by which the brushstroke painters pick where a stroke may go. Their random
// position draws read this small map instead of two 12 MP rasters, whose reads miss the cache.

#include <cstdint>
#include <vector>

#include "raster.h"

namespace ink {

class RedDifferenceMap {
  public:
    RedDifferenceMap(const Raster& source, const Raster& canvas, int threshold);

    bool at(int x, int y) const {
        return (bits_[static_cast<size_t>(y) * words_ + (x >> 6)] >> (x & 63)) & 1;
    }
    // Takes the canvas's pixels in r (clipped to the picture) again, after they changed.
    void update(const Raster& canvas, const Rect& r);
    bool any() const;

  private:
    void refresh(const Raster& canvas, int y, int x0, int x1);

    const Raster& source_;
    int threshold_, width_, height_;
    size_t words_;
    std::vector<uint64_t> bits_;
};

}  // namespace ink
