#pragma once
// Edge-preserving smoothing behind the bilateral, median and recursive-median painting styles.

#include <cstdint>
#include <span>

#include "raster.h"

namespace ink {

class EffectHost;
struct EffectContext;

// Softens, saturates and raises the contrast of source in place, then flattens it into dest
// through passes of 2 x 2 block merging (style 5 adds a layer of small ellipses first).
// drawingExtent is the recorded drawing width plus height, which sizes those ellipses.
void BilateralSmooth(EffectContext& ctx, Raster& source, Raster& dest, int step, int stepCount,
                     int drawingExtent);

// One merging pass over 2 x 2 blocks whose grid starts at (offset, offset): the pixels of a
// block close enough to its top-left pixel take the block's mean colour. The threshold is
// base + (R + G + B) div 30 - 25 of the top-left pixel. With a host, messages run after every
// block row.
void MergeBlocks(Raster& raster, int offset, int base, EffectHost* host);

// A square median of side q (clamped to 2..11) into dest, reading the source through its
// repeated top and left bands and the white bands right and below. dest is left as it was when
// cancelled.
void MedianSmooth(EffectContext& ctx, const Raster& source, Raster& dest, int q, int step,
                  int stepCount);

// The smallest v >= start such that (last div 2) of values[0..last] are at or below it (the
// values below start are not counted); 0 when none up to 255 qualifies.
int HistogramRank(std::span<const uint16_t> values, int last, int start);

// Pushes every pixel away from its 9 x 9 neighbourhood mean by strength percent, except in flat
// areas (deviation within half the source image's mean colour), which are smoothed instead.
void EnhanceLocalContrast(EffectContext& ctx, Raster& picture, int strength);

}  // namespace ink
