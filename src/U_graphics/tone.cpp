// Per-pixel tone and colour adjustments, and the 9 x 9 contrast boost.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "arithmetic.h"
#include "effect_context.h"
#include "effect_host.h"
#include "filters.h"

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
    for (int y = 0; y < raster.height(); ++y) {
        uint8_t* p = raster.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const int grey = (p[0] + p[1] + p[2]) / 3;
            p[0] = Clamp255(p[0] + shift[p[0] - grey + 255]);
            p[1] = Clamp255(p[1] + shift[p[1] - grey + 255]);
            p[2] = Clamp255(p[2] + shift[p[2] - grey + 255]);
        }
        if (!host.parametersWindowVisible()) host.processMessages();
        if (host.cancelRequested()) return;
    }
}

namespace {

// The raster drawn four times onto a white canvas 18 pixels larger, at (0, 0), (9, 0), (0, 9)
// and (9, 9): the margins repeat the picture shifted along one axis, right and bottom stay white.
Raster PaddedForContrast(const Raster& raster) {
    Raster padded(raster.width() + 18, raster.height() + 18);
    padded.draw(raster, 0, 0);
    padded.draw(raster, 9, 0);
    padded.draw(raster, 0, 9);
    padded.draw(raster, 9, 9);
    return padded;
}

}  // namespace

void IncreaseContrast(EffectContext& ctx, Raster& raster, int percent) {
    IncreaseContrast(ctx.host, ctx.mean, raster, percent);
}

void IncreaseContrast(EffectHost& host, const MeanColour& meanColour, Raster& raster, int percent) {
    host.setWaitCursor(true);
    const Raster padded = PaddedForContrast(raster);
    const int w = raster.width(), h = raster.height();
    const int64_t mean[3] = {meanColour.blue, meanColour.green, meanColour.red};

    // Sums of the 9 rows y + 5 .. y + 13 of the padded copy, per padded column and channel.
    const size_t pstride = padded.stride();
    std::vector<int> columnSums(pstride, 0);
    for (int py = 5; py <= 13 && h >= 2; ++py) {
        const uint8_t* row = padded.scanLine(py);
        for (size_t i = 0; i < pstride; ++i) columnSums[i] += row[i];
    }
    for (int y = 0; y <= h - 2; ++y) {
        if ((y + 5) % 25 == 0 && host.busy()) host.processMessages();
        if (y > 0) {
            const uint8_t* leaving = padded.scanLine(y + 4);
            const uint8_t* entering = padded.scanLine(y + 13);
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
            for (int ch = 0; ch < 3; ++ch) {
                const int c = out[ch];
                const int64_t neighbours = (sum[ch] - c) / 80;
                const int64_t ref = (2 * neighbours + mean[ch]) / 3;
                const int64_t v = c + percent * (c - ref) / 100;
                out[ch] = Clamp255(static_cast<int>(std::clamp<int64_t>(v, -1, 256)));
            }
        }
    }
    host.setWaitCursor(false);
}

}  // namespace ink
