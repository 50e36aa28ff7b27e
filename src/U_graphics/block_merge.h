#pragma once
// The 2 x 2 block merging passes of the bilateral painting and the cartoon, run on the three
// channels held in separate planes so that eight blocks are merged at once.

#include <cstdint>

#include "raster.h"

namespace ink {

class EffectHost;

// While it lives, each row of the raster holds its blue, green and red values one after the
// other (three planes per row in the row's own bytes) instead of pixel by pixel.
class MergePlanes {
  public:
    explicit MergePlanes(Raster& raster);
    // Puts the rows back into pixels.
    ~MergePlanes();
    MergePlanes(const MergePlanes&) = delete;
    MergePlanes& operator=(const MergePlanes&) = delete;

    // One merging pass over 2 x 2 blocks whose grid starts at (offset, offset): the pixels of a
    // block close enough to its top-left pixel take the block's mean colour. The threshold is
    // base + (R + G + B) div 30 - 25 of the top-left pixel. With a host, messages run after
    // every block row.
    void mergePass(int offset, int base, EffectHost* host);

  private:
    uint8_t* plane(int c, int y) { return raster_.scanLine(y) + static_cast<size_t>(c) * width_; }
    void mergeRows(int offset, int base, int first, int last);

    Raster& raster_;
    int width_, height_;
};

}  // namespace ink
