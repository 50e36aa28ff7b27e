#pragma once
// The passes of style 21's speck removal over the red channel of a black-and-white raster: a
// white pixel turns black where the pyramid-weighted 7 x 7 sum of the previous pass's red is at
// most `low`, a black one white where it is at least `high`.

#include <cstdint>
#include <vector>

#include "pixel_memory.h"
#include "raster.h"

namespace ink {

class SpeckPasses {
  public:
    SpeckPasses(const Raster& raster, int low, int high);

    // Takes the red channel as the last pass left it into the plane the next pass reads. Rows
    // are independent: this may run in bands on several threads.
    void loadRows(const Raster& raster, int first, int last);
    // One pass over rows first .. last - 1 of raster, reading the plane; returns how many pixels
    // changed. Rows are independent, as above.
    int passRows(Raster& raster, int first, int last);
    // Called once all rows of a pass are done, before the next loadRows.
    void endPass();

  private:
    // A pixel's sum covers three columns either side: the plane is worked out in blocks of this
    // many pixels of a row, and a pass remembers which blocks it changed.
    static constexpr int kBlock = 16;

    // due[b] := whether block b of row y must be worked out this pass; false when none is.
    // near is scratch.
    bool dueBlocks(int y, std::vector<uint8_t>& near, std::vector<uint8_t>& due) const;

    int width_, height_, planeWidth_, blocks_;
    int low_, high_;
    // (width + 6) x (height + 6), a 3-pixel white margin
    std::vector<uint8_t, PixelAllocator<uint8_t>> plane_;
    // Every block is worked out in the first pass, and in all while low >= high.
    bool allDue_ = true;
    // Per row and block, and per row: whether the last pass changed a pixel there, and what the
    // running pass changes.
    std::vector<uint8_t> changed_, changing_, rowChanged_, rowChanging_;
};

}  // namespace ink
