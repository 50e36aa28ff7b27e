#pragma once
// The engine's tone, colour and neighbourhood filters. Channels are treated alike and
// independently; neighbourhood filters read unchanged values unless a routine says otherwise.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "hls.h"
#include "raster.h"

namespace ink {

class EffectHost;
struct EffectContext;
struct MeanColour;

// --- tone and colour (tone.cpp) ---

// Positive percent moves toward white in proportion to the distance from white, negative
// toward black in proportion to the value.
void AdjustBrightness(Raster& raster, int percent);
// Spreads (or pulls together) every channel around the pivot.
void AdjustContrast(Raster& raster, int pivot, int percent);
// Moves each channel away from (or toward) the pixel's grey (R + G + B) div 3. Lets messages
// run after each row of a full conversion and stops on a cancel request, leaving the rows done.
void AdjustSaturation(EffectHost& host, Raster& raster, int percent);
// Contrast against a reference that blends the mean of the 9 x 9 neighbourhood with the
// picture's mean colour. The last column and the last row stay as they are. Lets messages run
// every 25 rows while the busy flag is set; no cancel test.
void IncreaseContrast(EffectContext& ctx, Raster& raster, int percent);
void IncreaseContrast(EffectHost& host, const MeanColour& mean, Raster& raster, int percent);

// --- 3 x 3 and 5 x 5 neighbourhoods (neighbourhood.cpp) ---

void SharpenImage(Raster& raster);  // border unchanged
void SoftenImage(Raster& raster);   // edges softened along themselves; corners unchanged
// Row `at` of SoftenImage's result, from the rows around it as they were (above and below null
// on the top and bottom rows) into out, which holds at's values on entry (the corners keep
// them); scratch has 3 * width entries.
void SoftenRow(const uint8_t* above, const uint8_t* at, const uint8_t* below, int width,
               uint8_t* out, std::vector<uint16_t>& scratch);
void BlurImage(Raster& raster);  // box mean; border unchanged
// Amplifies local deviations from the 5 x 5 mean, quadratically, into pixels 2..W-3 of rows
// 2..H-3 of dest. With dest == source later windows see the results already written.
void EnhanceDetail(const Raster& source, Raster& dest, int strength);

// --- median (median.cpp) ---

// Median of the (2 * (size div 2) + 1)-square window, clipped at the border; an even count
// gives the mean of the two middle samples, rounded down. Returns a new raster.
Raster MedianFilter(const Raster& source, int size);
// Counting sort.
void SortBytes(std::span<uint8_t> bytes, bool ascending);

// --- histograms (histogram.cpp) ---

using Histogram = std::array<int32_t, 256>;
using HistogramWeights = std::array<float, 256>;

void ComputeHistograms(const Raster& raster, Histogram& red, Histogram& green, Histogram& blue);
// Inclusive running sums in single precision, in index order.
void CumulateHistogram(const HistogramWeights& weights, HistogramWeights& cumulated);
// Histogram equalisation with the counts raised to exponent first: 1 is the classic
// equalisation, smaller exponents bring the mapping closer to linear.
void EqualizeHistogram(Raster& raster, float exponent);

}  // namespace ink
