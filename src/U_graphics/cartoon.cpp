// Style 17 and its tile-by-tile contrast boost.

#include "cartoon.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "arithmetic.h"
#include "block_merge.h"
#include "effect_context.h"
#include "filters.h"
#include "parallel_rows.h"
#include "progress.h"
#include "region_painting.h"
#include "smoothing_painting.h"

namespace ink {

namespace {

// Every byte of the raster through a 256-entry table.
void MapBytes(Raster& raster, const std::array<uint8_t, 256>& table) {
    uint8_t* p = raster.bits();
    for (size_t i = 0, n = raster.byteSize(); i < n; ++i) p[i] = table[p[i]];
}

// 0, 12, ..., 252, or 255 for the values whose level would pass it.
void ReduceLevels(Raster& raster) {
    std::array<uint8_t, 256> table;
    for (int c = 0; c < 256; ++c) table[c] = static_cast<uint8_t>(std::min(255, (c / 11) * 12));
    MapBytes(raster, table);
}

void ShiftBrightness(Raster& raster, int b) {
    std::array<uint8_t, 256> table;
    for (int c = 0; c < 256; ++c)
        table[c] = Clamp255(b > 0 ? c + (255 - c) * b / 100 : c + b * c / 100);
    MapBytes(raster, table);
}

// A 3 x 3 box blur written in place, so pixels above and to the left are read blurred.
void BlurInPlace(Raster& raster) {
    for (int y = 1; y + 1 < raster.height(); ++y) {
        uint8_t* rows[3] = {raster.scanLine(y - 1), raster.scanLine(y), raster.scanLine(y + 1)};
        for (int x = 1; x + 1 < raster.width(); ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (uint8_t* r : rows)
                    sum += r[3 * (x - 1) + c] + r[3 * x + c] + r[3 * (x + 1) + c];
                rows[1][3 * x + c] = static_cast<uint8_t>(sum / 9);
            }
    }
}

// Darkens the destination where the blurred copy has an edge stronger than the threshold.
// Pixels are independent, so bands of columns are computed row by row on two threads.
void DrawOutlines(EffectContext& ctx, const Raster& blurred, Raster& dest) {
    const int W = dest.width(), H = dest.height();
    const int threshold = 255 - ctx.slider(4);
    const bool hidden = !ctx.preview();
    const auto atColumn = [&](int i) {
        if (hidden) {
            ReportProgress(ctx.host, i + 1, W, 3, 3);
            ctx.host.processMessages();
        }
        return true;
    };
    const auto outlineColumns = [&](int first, int last) {
        for (int y = 1; y + 1 < H; ++y) {
            const uint8_t* up = blurred.scanLine(y - 1);
            const uint8_t* mid = blurred.scanLine(y);
            const uint8_t* down = blurred.scanLine(y + 1);
            uint8_t* d = dest.scanLine(y);
            for (int x = first + 1; x < last + 1; ++x) {
                const int o = 3 * x;
                int g = 0;
                for (int c = 0; c < 3; ++c)
                    g += std::abs(up[o + c] - down[o + c]) +
                         std::abs(mid[o + c - 3] - mid[o + c + 3]);
                g = std::min(255, g / 3);
                if (g <= threshold) continue;
                for (int c = 0; c < 3; ++c) d[o + c] = Clamp255(d[o + c] + 1 - 2 * g);
            }
        }
    };
    ComputeRowBands(W - 2, 256, H, atColumn, outlineColumns);
}

// AdjustContrast's byte table for each pivot, made on first use by running AdjustContrast on a
// ramp of all byte values.
class ContrastTables {
  public:
    explicit ContrastTables(int percent) : percent_(percent) {}
    const std::array<uint8_t, 256>& forPivot(int pivot) {
        auto& slot = tables_[static_cast<size_t>(pivot)];
        if (!slot) {
            Raster ramp(86, 1);  // 258 bytes
            for (int i = 0; i < 256; ++i) ramp.bits()[i] = static_cast<uint8_t>(i);
            AdjustContrast(ramp, pivot, percent_);
            slot.emplace();
            std::copy(ramp.bits(), ramp.bits() + 256, slot->begin());
        }
        return *slot;
    }

  private:
    int percent_;
    std::array<std::optional<std::array<uint8_t, 256>>, 256> tables_;
};

// One pass of tiles, each 10 x 10 tile's contrast raised in place around a pivot that follows
// the tile brightness along the row; false when a cancel request stopped it.
bool BoostTiles(EffectContext& ctx, Raster& picture, ContrastTables& tables, int amount, int shift,
                int step) {
    EffectHost& host = ctx.host;
    const int W = picture.width(), H = picture.height();
    // Tile rows and columns that fit entirely; the stated (H - 10 - shift) div 10 would
    // truncate to 0 on small pictures and take one tile past the edge.
    const int rows = (H - shift) / 10, cols = (W - shift) / 10;
    const int progressMax = (H - 10 - shift) / 10;
    for (int i = 0; i < rows; ++i) {
        int pivot = 127;
        for (int j = 0; j < cols; ++j) {
            const int left = 3 * (10 * j + shift), top = 10 * i + shift;
            int m = 0;
            for (int y = 0; y < 10; ++y) {
                const uint8_t* p = picture.scanLine(top + y) + left;
                for (int k = 0; k < 30; ++k) m += p[k];
            }
            pivot += (m / 300 - pivot) / 2;
            const auto& table = tables.forPivot(pivot);
            for (int y = 0; y < 10; ++y) {
                uint8_t* p = picture.scanLine(top + y) + left;
                for (int k = 0; k < 30; ++k) p[k] = table[p[k]];
            }
            if (shift != 0 && host.cancelRequested()) return false;
        }
        if (!ctx.preview()) {
            if (amount == 20) ReportProgress(host, i, progressMax, step, 2);
            host.processMessages();
            if (host.cancelRequested()) return false;
        }
    }
    return true;
}

}  // namespace

void BoostTileContrast(EffectContext& ctx, Raster& picture, int amount) {
    ContrastTables tables(amount >> 1);
    if (BoostTiles(ctx, picture, tables, amount, 0, 1))
        BoostTiles(ctx, picture, tables, amount, 5, 2);
}

void PaintCartoon(EffectContext& ctx, const Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    const bool hidden = !ctx.preview();
    const auto progress = [&](int position, int maximum, int step) {
        if (hidden) ReportProgress(host, position, maximum, step, 3);
    };
    PatchStage stage;
    stage.colourOffset = false;
    stage.stepCount = hidden ? 3 : 0;  // no reports while the preview draws
    stage.hiddenOnlyDisplay = true;
    // The outlines' blurred copy reads only the source, so it is made while the patches paint.
    Raster blurred;
    SideTask blur(int64_t{source.width()} * source.height(), [&] {
        blurred = source;
        BlurInPlace(blurred);
    });
    if (!PaintColourPatches(ctx, source, dest, stage)) return;

    ReduceLevels(dest);
    progress(0, 35, 2);
    {
        MergePlanes planes(dest);
        for (int p = 0; p <= 35; ++p) {
            progress(p, 35, 2);
            planes.mergePass(p % 2, 40, &host);
        }
    }
    progress(100, 100, 2);
    ShiftBrightness(dest, (ctx.slider(3) - 50) * 2);

    blur.wait();
    progress(0, dest.width(), 3);
    DrawOutlines(ctx, blurred, dest);
    BoostTileContrast(ctx, dest, 50);
    AdjustSaturation(host, dest, (ctx.slider(5) - 127) * 100 / 127);
    progress(101, 100, 3);
    if (host.busy() && hidden && !host.retouchBrushMode()) host.showDrawingInProgress(dest);
    host.setWaitCursor(false);
    host.setBusy(false);
}

}  // namespace ink
