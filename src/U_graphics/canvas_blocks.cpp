#include "canvas_blocks.h"

#include <algorithm>

#include "byte_sums.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ink {

CanvasBlocks::CanvasBlocks(const Raster& source, const Raster& canvas)
    : source_(source),
      canvas_(canvas),
      columns_((canvas.width() + kSize - 1) / kSize),
      rows_((canvas.height() + kSize - 1) / kSize),
      blocks_(static_cast<size_t>(columns_) * rows_) {
    refresh({0, 0, canvas.width(), canvas.height()});
}

void CanvasBlocks::measure(int bx, int by) {
    const int x0 = bx * kSize, x1 = std::min(x0 + kSize, canvas_.width());
    const int y0 = by * kSize, y1 = std::min(y0 + kSize, canvas_.height());
    ByteSums sums;
    AddWindowByteSums(source_.scanLine(y0) + 3 * x0, canvas_.scanLine(y0) + 3 * x0,
                      source_.stride(), x1 - x0, y1 - y0, sums);
    const uint64_t white = 255ull * 3 * (x1 - x0) * (y1 - y0);
    ByteMaxima maxima;
    WindowByteMaxima(source_.scanLine(y0) + 3 * x0, canvas_.scanLine(y0) + 3 * x0, source_.stride(),
                     x1 - x0, y1 - y0, maxima);
    blocks_[static_cast<size_t>(by) * columns_ + bx] = {static_cast<uint16_t>(sums.absDiff),
                                                        static_cast<uint16_t>(white - sums.b),
                                                        maxima.b, maxima.distance};
}

void CanvasBlocks::refresh(const Rect& r) {
    const int x0 = std::max(r.left, 0), x1 = std::min(r.right, canvas_.width());
    const int y0 = std::max(r.top, 0), y1 = std::min(r.bottom, canvas_.height());
    if (x0 >= x1 || y0 >= y1) return;
    for (int by = y0 / kSize; by <= (y1 - 1) / kSize; ++by)
        for (int bx = x0 / kSize; bx <= (x1 - 1) / kSize; ++bx) measure(bx, by);
}

CanvasBlocks::Bounds CanvasBlocks::bounds(int x0, int y0, int x1, int y1) const {
    const int bx0 = x0 / kSize, bx1 = x1 / kSize, by0 = y0 / kSize, by1 = y1 / kSize;
    // The blocks wholly inside the window: those not cut by its edges (a block cut by the
    // picture's edge is whole when the window reaches that edge).
    const int fx0 = x0 % kSize == 0 ? bx0 : bx0 + 1;
    const int fy0 = y0 % kSize == 0 ? by0 : by0 + 1;
    const int fx1 = (x1 + 1) % kSize == 0 || x1 + 1 == canvas_.width() ? bx1 : bx1 - 1;
    const int fy1 = (y1 + 1) % kSize == 0 || y1 + 1 == canvas_.height() ? by1 : by1 - 1;
    // A block the window cuts adds what its maxima allow for the pixels it shares, within
    // what the whole block holds: each of a pixel's three bytes is at most `farthest` from the
    // source, and at least 255 - `brightest` below white.
    Bounds b{0, 0};
    for (int by = by0; by <= by1; ++by) {
        const Block* row = blocks_.data() + static_cast<size_t>(by) * columns_;
        const bool wholeRow = by >= fy0 && by <= fy1;
        const int rows = std::min(y1, by * kSize + kSize - 1) - std::max(y0, by * kSize) + 1;
        for (int bx = bx0; bx <= bx1; ++bx) {
            const Block& k = row[bx];
            const int shared =
                3 * rows * (std::min(x1, bx * kSize + kSize - 1) - std::max(x0, bx * kSize) + 1);
            b.maxDiff += std::min<uint64_t>(k.diff, uint64_t{k.farthest} * shared);
            if (wholeRow && bx >= fx0 && bx <= fx1)
                b.minDeficit += k.deficit;
            else
                b.minDeficit += uint64_t{255u - k.brightest} * shared;
        }
    }
    return b;
}

void CanvasBlocks::prefetch(int x0, int y0, int x1, int y1) const {
#if defined(__SSE2__)
    for (int by = y0 / kSize; by <= y1 / kSize; ++by) {
        const Block* row = blocks_.data() + static_cast<size_t>(by) * columns_;
        _mm_prefetch(reinterpret_cast<const char*>(row + x0 / kSize), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(row + x1 / kSize), _MM_HINT_T0);
    }
#endif
}

}  // namespace ink
