#pragma once
// A picture decoded top to bottom. Until the first eighth of its rows has been decoded the data
// has not shown that a picture of the declared size exists, so those rows are kept in bands as
// they come; the full raster is allocated when decoding goes past them.

#include <cstdint>
#include <vector>

#include "U_graphics/raster.h"

namespace ink {

class GrowingRaster {
  public:
    GrowingRaster() = default;
    GrowingRaster(int width, int height) { reset(width, height); }
    void reset(int width, int height);
    // Storage for row y; rows are asked for in order, 0 first.
    uint8_t* row(int y);
    // The whole picture, once every row has been written.
    Raster take();

  private:
    void allocateFull();

    int width_ = 0, height_ = 0;
    int proofRows_ = 0;  // rows decoded into bands before the full raster is allocated
    int bandRows_ = 1;
    std::vector<Raster> bands_;
    Raster full_;
};

}  // namespace ink
