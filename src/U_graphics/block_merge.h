#pragma once
// The 2 x 2 block merging passes of the bilateral painting and the cartoon, run on the three
// channels held in separate planes so that eight blocks are merged at once.

#include <cstdint>
#include <vector>

#include "pixel_memory.h"
#include "raster.h"

namespace ink {

class EffectHost;

class MergePlanes {
  public:
    // Copies the raster's channels into the planes.
    explicit MergePlanes(const Raster& raster);

    // One merging pass over 2 x 2 blocks whose grid starts at (offset, offset): the pixels of a
    // block close enough to its top-left pixel take the block's mean colour. The threshold is
    // base + (R + G + B) div 30 - 25 of the top-left pixel. With a host, messages run after
    // every block row.
    void mergePass(int offset, int base, EffectHost* host);

    // Writes the planes back into a raster of the same size.
    void storeTo(Raster& raster) const;

  private:
    uint8_t* plane(int c, int y) { return planes_.data() + (size_t{3} * y + c) * width_; }
    const uint8_t* plane(int c, int y) const {
        return planes_.data() + (size_t{3} * y + c) * width_;
    }
    void mergeRows(int offset, int base, int first, int last);

    int width_, height_;
    // Row y of channel c at (3 y + c) * width: a block's two rows of all channels lie together.
    std::vector<uint8_t, PixelAllocator<uint8_t>> planes_;
};

}  // namespace ink
