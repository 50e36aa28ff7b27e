#pragma once
// The modify window's 150 x 150 preview: which part of the source it shows, its two black frames,
// and the corrections run on it.

#include "U_graphics/raster.h"
#include "U_retouch/source_adjustments.h"

namespace ink {

class EffectHost;
struct MeanColour;

inline constexpr int kModifyPreviewSize = 150;
// The preview first looks at the source from this column on.
inline constexpr int kModifyPreviewStartLeft = 110;

// Keeps the viewed part on the source: 0 .. extent - 150, 0 for a smaller source.
int ClampModifyOrigin(int origin, int sourceExtent);

// The viewed part (left, top)-(left + 150, top + 150) of the source on a white preview, framed.
void ShowSourceInModifyPreview(const Raster& source, int left, int top, Raster& preview);

// The frames (0,0)-(149,149) and (1,1)-(148,148).
void DrawModifyPreviewFrames(Raster& preview);

// The preview of Proceed: the viewed part, the corrections on the preview picture itself, the
// frames drawn again.
void RenderModifyPreview(EffectHost& host, const MeanColour& mean, const Raster& source, int left,
                         int top, Raster& preview, const SourceAdjustments& adjustments);

}  // namespace ink
