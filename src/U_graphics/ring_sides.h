#pragma once
// The ring test of the patch painter: along one side of a ring, which pixels that are still
// blank lie near the seed's colour. The source is read from planar copies, and the blank
// pixels from a bit map, each laid out once along rows and once along columns, so that both
// kinds of side are contiguous runs.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pixel_memory.h"
#include "raster.h"

namespace ink {

// A side of a ring: its pixels' blue, green and red bytes one after another, and where its
// blank bits start (bit k of byte i is the bit 8 i + k).
struct RingSide {
    const uint8_t* b;
    const uint8_t* g;
    const uint8_t* r;
    const uint8_t* blankBits;
    int64_t firstBit;
};

class RingPlanes {
  public:
    // Every pixel blank at first.
    explicit RingPlanes(const Raster& source);

    bool blank(int x, int y) const {
        return (rows_.bits[static_cast<size_t>(y) * rowBytes_ + (x >> 3)] >> (x & 7)) & 1;
    }
    void setPainted(int x, int y) {
        rows_.bits[static_cast<size_t>(y) * rowBytes_ + (x >> 3)] &= ~(1u << (x & 7));
        columns_.bits[static_cast<size_t>(x) * columnBytes_ + (y >> 3)] &= ~(1u << (y & 7));
    }

    // From pixel (x, y) on, to the right / downwards.
    RingSide alongRow(int x, int y) const {
        return side(rows_, static_cast<size_t>(y) * W_ + x, rowBytes_ * 8 * int64_t{y} + x);
    }
    RingSide alongColumn(int x, int y) const {
        return side(columns_, static_cast<size_t>(x) * H_ + y, columnBytes_ * 8 * int64_t{x} + y);
    }

  private:
    struct Layout {
        std::vector<uint8_t, PixelAllocator<uint8_t>> planes;  // blue, green, red, then a margin
        std::vector<uint8_t, PixelAllocator<uint8_t>> bits;
    };
    RingSide side(const Layout& l, size_t i, int64_t bit) const {
        const uint8_t* p = l.planes.data() + i;
        return {p, p + size_, p + 2 * size_, l.bits.data(), bit};
    }
    int W_, H_;
    size_t size_;
    int64_t rowBytes_, columnBytes_;  // of blank bits per row / column, with a margin
    Layout rows_, columns_;
};

// Along one side of `count` pixels: each pixel still blank whose colour lies within e of the
// seed's (the sum of the three channel distances below e) is accepted and marked in the work
// raster with the seed's colour, work pixels `step` bytes apart. Pixels no longer blank are left
// out and do not break a run. Returns the longest run accepted.
int AcceptAlong(const RingSide& side, uint8_t* work, size_t step, int count, Bgr seed, int e);

// Hints that a side of `count` pixels will soon be tested: its blank bits, and its colours
// where a pixel is still blank.
void PrefetchBlankBits(const RingSide& side, int count);
void PrefetchColours(const RingSide& side, int count);

}  // namespace ink
