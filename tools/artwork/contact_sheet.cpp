// The contact sheet: every picture reduced into a cell of a grid, in the order generated.

#include <algorithm>

#include "pictures.h"

namespace art {
namespace {

constexpr int kCellW = 300, kCellH = 230, kGap = 10, kColumns = 6;

// Area-average reduction of src into a w x h raster.
ink::Raster Reduce(const ink::Raster& src, int w, int h) {
    // Each output pixel averages the source block from y*H/h up to (y+1)*H/h; max keeps that block
    // at least one pixel wide, and the 64-bit products keep large sizes from overflowing. Reducing
    // 1500 columns to 300, output x = 1 averages columns 5 to 9.
    ink::Raster out(w, h);
    for (int y = 0; y < h; ++y) {
        const int y0 = int(int64_t(y) * src.height() / h),
                  y1 = std::max(y0 + 1, int(int64_t(y + 1) * src.height() / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = int(int64_t(x) * src.width() / w),
                      x1 = std::max(x0 + 1, int(int64_t(x + 1) * src.width() / w));
            int sum[3] = {0, 0, 0}, n = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx) {
                    const uint8_t* p = src.scanLine(yy) + 3 * xx;
                    sum[0] += p[0], sum[1] += p[1], sum[2] += p[2], ++n;
                }
            out.setPixel(x, y, {uint8_t(sum[0] / n), uint8_t(sum[1] / n), uint8_t(sum[2] / n)});
        }
    }
    return out;
}

}  // namespace

ink::Raster ContactSheet(const std::vector<Picture>& pictures) {
    // Rounds up: 14 pictures fill 3 rows of 6.
    const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
    ink::Raster sheet(kColumns * (kCellW + kGap) + kGap, rows * (kCellH + kGap) + kGap,
                      ink::Bgr{96, 96, 96});
    for (size_t i = 0; i < pictures.size(); ++i) {
        const ink::Raster& p = pictures[i].raster;
        // Fits the cell without ever enlarging: 1500 x 1125 gives k = min(1, 0.2, 0.204) = 0.2, so
        // 300 x 225.
        const double k = std::min({1.0, double(kCellW) / p.width(), double(kCellH) / p.height()});
        const int w = std::max(1, int(p.width() * k)), h = std::max(1, int(p.height() * k));
        const int cx = kGap + int(i % kColumns) * (kCellW + kGap),
                  cy = kGap + int(i / kColumns) * (kCellH + kGap);
        // Centres the reduced picture in its cell on the grey background.
        sheet.draw(Reduce(p, w, h), cx + (kCellW - w) / 2, cy + (kCellH - h) / 2);
    }
    return sheet;
}

}  // namespace art
