// Per-pixel tone and colour adjustments, and the 9 x 9 contrast boost.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "arithmetic.h"
#include "effect_context.h"
#include "effect_host.h"
#include "filters.h"
#include "fourfold_padding.h"
#include "parallel_rows.h"

namespace ink {

namespace {

using ChannelTable = std::array<uint8_t, 256>;

void ApplyTable(Raster& raster, const ChannelTable& table) {
    uint8_t* p = raster.bits();
    for (size_t i = 0, n = raster.byteSize(); i < n; ++i) p[i] = table[p[i]];
}

}  // namespace

void AdjustBrightness(Raster& raster, int percent) {
    ChannelTable table;
    for (int c = 0; c < 256; ++c) {
        const int64_t delta =
            percent <= 0 ? int64_t{percent} * c / 100 : int64_t{percent} * (255 - c) / 100;
        table[c] = Clamp255(static_cast<int>(std::clamp<int64_t>(c + delta, -1, 256)));
    }
    ApplyTable(raster, table);
}

void AdjustContrast(Raster& raster, int pivot, int percent) {
    ChannelTable table;
    for (int c = 0; c < 256; ++c) {
        const int64_t v = c + int64_t{percent} * (c - pivot) / 100;
        table[c] = Clamp255(static_cast<int>(std::clamp<int64_t>(v, -1, 256)));
    }
    ApplyTable(raster, table);
}

void AdjustSaturation(EffectHost& host, Raster& raster, int percent) {
    // percent * (c - grey) div 100 for every difference -255..255.
    std::array<int, 511> shift;
    for (int d = -255; d <= 255; ++d)
        shift[d + 255] =
            static_cast<int>(std::clamp<int64_t>(int64_t{percent} * d / 100, -512, 512));
    const int w = raster.width();
    // Pixels are independent; a cancel leaves the rows up to its own adjusted.
    ComputeRowsUntilStopped(
        raster.height(), 256, w,
        [&](int) {
            if (!host.parametersWindowVisible()) host.processMessages();
            return !host.cancelRequested();
        },
        [&](int first, int last) {
            for (int y = first; y < last; ++y) {
                uint8_t* p = raster.scanLine(y);
                for (int x = 0; x < w; ++x, p += 3) {
                    const int grey = (p[0] + p[1] + p[2]) / 3;
                    p[0] = Clamp255(p[0] + shift[p[0] - grey + 255]);
                    p[1] = Clamp255(p[1] + shift[p[1] - grey + 255]);
                    p[2] = Clamp255(p[2] + shift[p[2] - grey + 255]);
                }
            }
        });
}

namespace {

// A channel value c raised against the reference that blends its 9 x 9 neighbours' mean n with
// the picture's mean colour.
uint8_t BoostedChannel(int c, int n, int64_t mean, int percent) {
    const int64_t ref = (2 * int64_t{n} + mean) / 3;
    const int64_t v = c + percent * (c - ref) / 100;
    return Clamp255(static_cast<int>(std::clamp<int64_t>(v, -1, 256)));
}

// BoostedChannel for every neighbour mean n and value c of one channel, at [n * 256 + c].
std::vector<uint8_t> BoostTable(int64_t mean, int percent) {
    std::vector<uint8_t> table(256 * 256);
    for (int n = 0; n < 256; ++n)
        for (int c = 0; c < 256; ++c) table[n * 256 + c] = BoostedChannel(c, n, mean, percent);
    return table;
}

}  // namespace

void IncreaseContrast(EffectContext& ctx, Raster& raster, int percent) {
    IncreaseContrast(ctx.host, ctx.mean, raster, percent);
}

void IncreaseContrast(EffectHost& host, const MeanColour& meanColour, Raster& raster, int percent) {
    host.setWaitCursor(true);
    const int w = raster.width(), h = raster.height();
    const std::vector<uint8_t> boost[3] = {BoostTable(meanColour.blue, percent),
                                           BoostTable(meanColour.green, percent),
                                           BoostTable(meanColour.red, percent)};

    // The window of row y covers rows y + 5 .. y + 13 of the padded picture (fourfold_padding.h).
    // Each padded row is made when it enters the window and kept until it leaves, so it holds
    // the values from before this call rewrote the rows above.
    constexpr int kMargin = 9, kKept = 10;
    const size_t pstride = static_cast<size_t>(w + 2 * kMargin) * 3;
    std::vector<uint8_t> kept(kKept * pstride);
    const auto enter = [&](int py) {
        uint8_t* row = kept.data() + (py % kKept) * pstride;
        FourfoldPaddedRow(raster, kMargin, py, row);
        return row;
    };
    // Sums of the window's rows per padded column and channel.
    std::vector<int> columnSums(pstride, 0);
    for (int py = 5; py <= 13 && h >= 2; ++py) {
        const uint8_t* row = enter(py);
        for (size_t i = 0; i < pstride; ++i) columnSums[i] += row[i];
    }
    for (int y = 0; y <= h - 2; ++y) {
        if ((y + 5) % 25 == 0 && host.busy()) host.processMessages();
        if (y > 0) {
            const uint8_t* leaving = kept.data() + ((y + 4) % kKept) * pstride;
            const uint8_t* entering = enter(y + 13);
            for (size_t i = 0; i < pstride; ++i) columnSums[i] += entering[i] - leaving[i];
        }
        uint8_t* out = raster.scanLine(y);
        int sum[3] = {0, 0, 0};
        for (int px = 5; px <= 13; ++px)
            for (int ch = 0; ch < 3; ++ch) sum[ch] += columnSums[3 * px + ch];
        for (int x = 0; x <= w - 2; ++x, out += 3) {
            if (x > 0)
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += columnSums[3 * (x + 13) + ch] - columnSums[3 * (x + 4) + ch];
            // The window without its centre: 80 samples.
            for (int ch = 0; ch < 3; ++ch) {
                const int c = out[ch];
                out[ch] = boost[ch][(sum[ch] - c) / 80 * 256 + c];
            }
        }
    }
    host.setWaitCursor(false);
}

}  // namespace ink
