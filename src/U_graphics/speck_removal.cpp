#include "speck_removal.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ink {

namespace {

// The pyramid-weighted 7 x 7 sums (weights 7 - |dx| - |dy|, total 175) of the plane for pixels
// x0 <= x < x1 of row y, whose window's top row is plane row y, into sums[x]. vertical and
// weighted are scratch indexed by plane column.
void PyramidSums(const uint8_t* __restrict plane, int planeW, int y, int x0, int x1,
                 int* __restrict vertical, int* __restrict weighted, int* __restrict sums) {
    const uint8_t* const r0 = plane + static_cast<size_t>(y) * planeW;
    const uint8_t *const r1 = r0 + planeW, *const r2 = r1 + planeW, *const r3 = r2 + planeW,
                         *const r4 = r3 + planeW, *const r5 = r4 + planeW, *const r6 = r5 + planeW;
    // The window of x covers plane columns x .. x + 6: their plain sums and sums weighted by |dy|.
    for (int px = x0; px < x1 + 6; ++px) {
        const int outer = r0[px] + r6[px], middle = r1[px] + r5[px], inner = r2[px] + r4[px];
        vertical[px] = outer + middle + inner + r3[px];
        weighted[px] = 3 * outer + 2 * middle + inner;
    }
    // The window's three sums slide along the row (byX, the sum weighted by |dx|, loses 3 v[x-1],
    // gains 3 v[x+6], and the columns between shift by one).
    const int* v = vertical;
    int box = 0, byX = 0, byY = 0;
    for (int k = 0; k <= 6; ++k) {
        box += v[x0 + k];
        byX += std::abs(k - 3) * v[x0 + k];
        byY += weighted[x0 + k];
    }
    sums[x0] = 7 * box - byX - byY;
    for (int x = x0 + 1; x < x1; ++x) {
        byX += 3 * (v[x + 6] - v[x - 1]) + (v[x] + v[x + 1] + v[x + 2]) -
               (v[x + 3] + v[x + 4] + v[x + 5]);
        box += v[x + 6] - v[x - 1];
        byY += weighted[x + 6] - weighted[x - 1];
        sums[x] = 7 * box - byX - byY;
    }
}

}  // namespace

SpeckPasses::SpeckPasses(const Raster& raster, int low, int high)
    : width_(std::max(raster.width(), 0)),
      height_(std::max(raster.height(), 0)),
      planeWidth_(width_ + 6),
      blocks_((width_ + kBlock - 1) / kBlock),
      low_(low),
      high_(high),
      plane_(static_cast<size_t>(planeWidth_) * (height_ + 6), 255),
      changed_(static_cast<size_t>(blocks_) * height_),
      changing_(changed_.size()),
      rowChanged_(height_),
      rowChanging_(height_) {}

void SpeckPasses::loadRows(const Raster& raster, int first, int last) {
    for (int y = first; y < last; ++y) {
        if (!allDue_ && !rowChanged_[y]) continue;
        const uint8_t* row = raster.scanLine(y);
        uint8_t* p = &plane_[static_cast<size_t>(y + 3) * planeWidth_ + 3];
        const uint8_t* changed = &changed_[static_cast<size_t>(y) * blocks_];
        for (int b = 0; b < blocks_; ++b) {
            if (!allDue_ && !changed[b]) continue;
            for (int x = b * kBlock, end = std::min(width_, x + kBlock); x < end; ++x)
                p[x] = row[3 * x + 2];
        }
    }
}

// Where the last pass changed nothing within three pixels, this pass reads the same sums as the
// last one, and the last one's verdict stands: a pixel it turned black has a sum at most low, and
// so below high, and is not turned back (likewise for white). So only blocks next to a change
// are worked out.
bool SpeckPasses::dueBlocks(int y, std::vector<uint8_t>& near, std::vector<uint8_t>& due) const {
    const int top = std::max(0, y - 3), bottom = std::min(height_ - 1, y + 3);
    if (allDue_) {
        std::fill(due.begin(), due.end(), 1);
        return true;
    }
    bool any = false;
    for (int r = top; r <= bottom; ++r) any = any || rowChanged_[r];
    if (!any) return false;
    std::fill(near.begin(), near.end(), 0);
    for (int r = top; r <= bottom; ++r) {
        if (!rowChanged_[r]) continue;
        const uint8_t* changed = &changed_[static_cast<size_t>(r) * blocks_];
        for (int b = 0; b < blocks_; ++b) near[b] |= changed[b];
    }
    for (int b = 0; b < blocks_; ++b)
        due[b] = near[b] | (b > 0 ? near[b - 1] : 0) | (b + 1 < blocks_ ? near[b + 1] : 0);
    return true;
}

int SpeckPasses::passRows(Raster& raster, int first, int last) {
    std::vector<int> vertical(planeWidth_), weighted(planeWidth_), sums(width_);
    std::vector<uint8_t> near(blocks_), due(blocks_);
    int changes = 0;
    for (int y = first; y < last; ++y) {
        uint8_t* changing = &changing_[static_cast<size_t>(y) * blocks_];
        if (!dueBlocks(y, near, due)) {
            std::fill(changing, changing + blocks_, 0);
            rowChanging_[y] = 0;
            continue;
        }
        uint8_t* out = raster.scanLine(y);
        int rowChanges = 0;
        for (int b = 0; b < blocks_;) {
            if (!due[b]) {
                changing[b++] = 0;
                continue;
            }
            int end = b + 1;
            while (end < blocks_ && due[end]) ++end;
            PyramidSums(plane_.data(), planeWidth_, y, b * kBlock, std::min(width_, end * kBlock),
                        vertical.data(), weighted.data(), sums.data());
            for (; b < end; ++b) {
                int found = 0;
                for (int x = b * kBlock, xe = std::min(width_, x + kBlock); x < xe; ++x) {
                    uint8_t& red = out[3 * x + 2];
                    if (sums[x] <= low_ && red == 255) {
                        red = 0;
                        ++found;
                    } else if (sums[x] >= high_ && red == 0) {
                        red = 255;
                        ++found;
                    }
                }
                changing[b] = found > 0;
                rowChanges += found;
            }
        }
        rowChanging_[y] = rowChanges > 0;
        changes += rowChanges;
    }
    return changes;
}

void SpeckPasses::endPass() {
    // With low >= high a pixel can flip back and forth on the same sum: every block stays due.
    if (low_ >= high_) return;
    allDue_ = false;
    std::swap(changed_, changing_);
    std::swap(rowChanged_, rowChanging_);
}

}  // namespace ink
