/*
 * Cuts each brush row into maximal runs of pixels whose red byte is below edge, in row then column
 * order, which ForEachRun's early break on later rows relies on.
 */
#include "brush_runs.h"

namespace ink {

std::vector<BrushRun> BrushRuns(const Raster& brush, int edge) {
    std::vector<BrushRun> runs;
    for (int y = 0; y < brush.height(); ++y) {
        const uint8_t* p = brush.scanLine(y);
        for (int x = 0; x < brush.width();) {
            if (p[3 * x + 2] >= edge) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < brush.width() && p[3 * x + 2] < edge) ++x;
            runs.push_back({y, first, x});
        }
    }
    return runs;
}

}  // namespace ink
