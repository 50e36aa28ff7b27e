#pragma once
// The parameters window's 200 x 200 preview picture: which part of the source it views, how that
// part is copied in, its black frames, and the timer intervals that arm a preview run.

#include <algorithm>

#include "U_graphics/raster.h"

namespace ink {

inline constexpr int kPreviewSize = 200;

// The origin that centres the preview on a source extent (0 when the source is not wider than
// the preview).
int CentredPreviewOrigin(int sourceExtent);
// Keeps the viewed rectangle on the source: 0 .. extent - 200, 0 for a smaller source.
int ClampPreviewOrigin(int origin, int sourceExtent);

// The viewed source rectangle, (left, top)-(left + 199, top + 199).
Rect PreviewSourceRect(int left, int top);
// Copies the viewed rectangle onto dest of the preview (stretching); what lies beyond the source
// stays as it was.
void CopySourceIntoPreview(const Raster& source, int left, int top, Raster& preview,
                           const Rect& dest);
// The inner area (1,1)-(199,199) made white and the viewed rectangle copied onto it, framed.
void ShowSourceInPreview(const Raster& source, int left, int top, Raster& preview);
// The two 1-pixel frames (0,0)-(199,199) and (1,1)-(198,198).
void DrawPreviewFrames(Raster& preview);
// A frame of the given thickness on the picture's outer edge.
void DrawPreviewBorder(Raster& preview, int thickness);

// The preview runs on a one-shot timer; pending is the interval still set (0 when idle). An event
// that adds time adds it to the pending interval and caps the sum.
inline int AddedInterval(int pending, int add, int cap) {
    return std::min(pending + add, cap);
}

}  // namespace ink
