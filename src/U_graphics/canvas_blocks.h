#pragma once
// Sums over 8 x 8 blocks of how far a canvas is from its source and how far it is from white,
// kept up to date as shapes go down. They bound a window's sums without visiting its pixels.

#include <cstdint>
#include <vector>

#include "raster.h"

namespace ink {

class CanvasBlocks {
  public:
    static constexpr int kSize = 8;

    // Both rasters must outlive the blocks and keep their size.
    CanvasBlocks(const Raster& source, const Raster& canvas);

    // Brings the blocks under r up to date after the canvas changed there.
    void refresh(const Rect& r);

    struct Bounds {
        uint64_t maxDiff;     // at least the window's sum of |source - canvas|, all channels
        uint64_t minDeficit;  // at most the window's sum of 255 - canvas, all channels
    };
    // For the window of columns x0..x1 and rows y0..y1 (inclusive, inside the rasters).
    Bounds bounds(int x0, int y0, int x1, int y1) const;
    // Hints that bounds() will soon be asked for that window.
    void prefetch(int x0, int y0, int x1, int y1) const;

  private:
    struct Block {
        uint16_t diff = 0, deficit = 0;  // at most 64 pixels * 765
        // The largest canvas byte and the largest byte distance to the source: they bound the
        // part of a block a window cuts, per pixel and channel.
        uint8_t brightest = 0, farthest = 0;
    };
    void measure(int bx, int by);

    const Raster& source_;
    const Raster& canvas_;
    int columns_, rows_;  // blocks across and down
    std::vector<Block> blocks_;
};

}  // namespace ink
