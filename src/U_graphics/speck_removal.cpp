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
    // Weights 4 5 6 7 6 5 4 across the columns' plain sums, less their weighted sums.
    for (int x = x0; x < x1; ++x) {
        const int* v = vertical + x;
        const int* w = weighted + x;
        sums[x] = 4 * (v[0] + v[6]) + 5 * (v[1] + v[5]) + 6 * (v[2] + v[4]) + 7 * v[3] -
                  (w[0] + w[1] + w[2] + w[3] + w[4] + w[5] + w[6]);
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
    std::vector<uint8_t> near(blocks_), due(blocks_), freshRed(width_);
    // Locals, so that the byte stores below cannot be taken for stores to them.
    const int low = low_, high = high_;
    const int* __restrict sum = sums.data();
    uint8_t* __restrict fresh = freshRed.data();
    int changes = 0;
    for (int y = first; y < last; ++y) {
        uint8_t* changing = &changing_[static_cast<size_t>(y) * blocks_];
        if (!dueBlocks(y, near, due)) {
            std::fill(changing, changing + blocks_, 0);
            rowChanging_[y] = 0;
            continue;
        }
        uint8_t* out = raster.scanLine(y);
        const uint8_t* plane = &plane_[static_cast<size_t>(y + 3) * planeWidth_ + 3];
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
                const int xs = b * kBlock, xe = std::min(width_, xs + kBlock);
                // The row's red as the pass found it is its plane row.
                int found = 0;
                for (int x = xs; x < xe; ++x) {
                    const uint8_t red = plane[x];
                    const bool black = sum[x] <= low && red == 255;
                    const bool white = sum[x] >= high && red == 0;
                    found += black + white;
                    fresh[x] = black ? 0 : white ? 255 : red;
                }
                if (found)
                    for (int x = xs; x < xe; ++x) out[3 * x + 2] = fresh[x];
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
