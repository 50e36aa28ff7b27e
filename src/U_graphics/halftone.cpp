#include "halftone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "canvas.h"
#include "effect_context.h"
#include "filters.h"
#include "parallel_rows.h"
#include "progress.h"
#include "rotate.h"

namespace ink {

namespace {

// floor and ceil of a value that is never negative (thicknesses and their halves), without a
// library call: truncation is the floor there.
inline double FloorOfPositive(double v) {
    return static_cast<double>(static_cast<int64_t>(v));
}
inline int CeilOfPositive(double v) {
    const auto t = static_cast<int>(v);
    return t < v ? t + 1 : t;
}

// The thickness of the line along one band, moving toward each cell's target with a step that
// grows while it moves.
struct LineState {
    double v = 0.0;  // thickness
    double d = 0.2;  // step

    void moveToward(int target, int b) {
        const double floorV = FloorOfPositive(v);
        if (target - d > floorV) {
            v += d;
            d += 0.07;
        } else if (target + d < floorV) {
            v -= d;
            d += 0.07;
        } else {
            d = 0.2;
        }
        if (d > 2.5) d = 2.5;
        if (b > 15 && v > b - 1.5) v = b - 1.5;
        if (v < 1.1) v = 1.1;
    }
};

// Sum of (2 R + G + B) over the b x b block with its top-left corner at (left, top).
int64_t BlockBrightness(const Raster& source, int left, int top, int b) {
    int64_t m = 0;
    for (int i = 0; i < b; ++i) {
        const uint8_t* p = source.scanLine(top + i) + 3 * left;
        for (int k = 0; k < b; ++k, p += 3) m += 2 * p[2] + p[1] + p[0];
    }
    return m;
}

}  // namespace

void DrawHalftoneLines(EffectContext& ctx, const Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    const int W = source.width(), H = source.height();
    const int b = ctx.slider(1) / 2 + 4, h = b / 2;
    const int colourShare = ctx.slider(3);
    LineState line;
    int previous[3] = {255, 255, 255};  // B, G, R of the last edge mix, kept across bands
    if (!ctx.preview()) ReportProgress(host, 0, H, 2, 3);
    // A picture narrower than one cell has no room for a line, as one lower than a band.
    if (W - b - h < 0) return;

    // The cells' brightness does not depend on the lines: all of it first, rows on threads.
    const int cellRows = H - b - h - 1 > 0 ? (H - b - h - 2) / b + 1 : 0;
    const int cellColumns = (W - b - h) / b + 1;
    std::vector<int> brightness(static_cast<size_t>(cellRows) * cellColumns);
    ComputeRowsInParallel(cellRows, int64_t{W} * b, [&](int first, int last) {
        for (int i = first; i < last; ++i)
            for (int k = 0; k < cellColumns; ++k)
                brightness[static_cast<size_t>(i) * cellColumns + k] = static_cast<int>(
                    BlockBrightness(source, k * b + h, i * b + h, b) / (4 * b * b));
    });

    Canvas canvas(dest);
    int e = 0, c = 0;
    while (e < H - b - h - 1) {
        const int M = brightness[static_cast<size_t>(e / b) * cellColumns + c / b];
        const int r = 255 - M;
        const uint8_t* sample = source.scanLine(e + b) + 3 * (c + b);
        int pen[3];
        for (int ch = 0; ch < 3; ++ch)
            pen[ch] = (sample[ch] * colourShare) / 100 + ((100 - colourShare) * M) / 165;
        canvas.penColor = {static_cast<uint8_t>(pen[0]), static_cast<uint8_t>(pen[1]),
                           static_cast<uint8_t>(pen[2])};
        const int target = r / (255 / b);
        const int yc = e + b + h;

        for (int x = c; x < c + b; ++x) {
            // The line from yc - core down to yc + core, its end left out.
            const int core = static_cast<int>(line.v / 2);
            if (x < dest.width())
                for (int y = std::max(yc - core, 0); y < std::min(yc + core, dest.height()); ++y)
                    dest.setPixel(x, y, canvas.penColor);

            const int w = static_cast<int>(255 * (line.v - FloorOfPositive(line.v)));
            uint8_t tone[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int mixed = (w * pen[ch] + (255 - w) * 255) / 255;
                tone[ch] = static_cast<uint8_t>((pen[ch] + mixed + previous[ch]) / 3);
                previous[ch] = mixed;
            }
            const Bgr edge{tone[0], tone[1], tone[2]};
            const int outer = CeilOfPositive(line.v / 2);
            canvas.setPixel(x, yc - outer, edge);
            canvas.setPixel(x, yc + outer - 1, edge);
            line.moveToward(target, b);
        }

        c += b;
        if (c > W - b - h) {
            c = 0;
            e += b;
            line = LineState{};
        }
        if (e % 50 == 0 && !ctx.preview()) ReportProgress(host, e, H, 2, 3);
        if (e % 100 == 0) host.processMessages();
    }
}

void DrawLinearHalftone(EffectContext& ctx, const Raster& source, Raster& dest, int sharpenPasses) {
    EffectHost& host = ctx.host;
    const int angle = ctx.slider(2);
    // P is all white until the first turn sizes it; starting it empty gives the same pixels
    // without filling and copying a raster that is about to be replaced.
    Raster P;
    Raster Q(source.width() + 50, source.height() + 50);
    Q.draw(source, 25, 25);
    // Margins repeat the bands of the picture next to them: left, top, right, bottom.
    const int W = Q.width(), H = Q.height();
    Q.copyRect({0, 0, 25, H - 1}, Q, {25, 0, 50, H - 1});
    Q.copyRect({0, 0, W - 1, 25}, Q, {0, 25, W - 1, 50});
    Q.copyRect({W - 25, 0, W - 1, H - 1}, Q, {W - 50, 0, W - 25, H - 1});
    Q.copyRect({0, H - 25, W - 1, H - 1}, Q, {0, H - 50, W - 1, H - 25});

    RotateBitmapWithProgress(host, Q, P, angle);
    Q = Raster(P.width(), P.height());
    DrawHalftoneLines(ctx, P, Q);
    // Turned back, the lines are needed only where they land on the source-sized drawing.
    Raster R(source.width(), source.height());
    R.draw(Q, 0, 0);
    RotateCentreWithProgress(host, Q, P, R, -angle);
    Q = std::move(R);
    SoftenImage(Q);
    for (int i = 0; i < sharpenPasses; ++i) SharpenImage(Q);
    dest = std::move(Q);
}

}  // namespace ink
