#pragma once
// The "Emergence" styles: the picture emerges on black from random shapes, coarse ones first,
// each kept only when it brings the canvas closer to the source. Flat four-cornered polygons
// (22) or triangles shaded between their corners' colours (25).

#include <array>
#include <cstdint>

#include "raster.h"

namespace ink {

struct EffectContext;

// Both change the source (contrast and brightness) and overwrite the destination. A long run of
// rejected shapes stops them through the cancel request; the request they raise themselves is
// cleared again before they return, so that callers see only the user's cancel.
void PaintRandomPolygons(EffectContext& ctx, Raster& source, Raster& dest);
void PaintShadedTriangles(EffectContext& ctx, Raster& source, Raster& dest);

struct ShadedVertex {
    int32_t x = 0, y = 0;
    float red = 0, green = 0, blue = 0;
};
using ShadedTriangle = std::array<ShadedVertex, 3>;

// Fills the triangle with colours interpolated between its corners; the bottom row and each
// row's right end are left out. Returns false when a colour fell outside 0..255, which ends the
// triangle where it is.
bool ShadeTriangle(Raster& raster, const ShadedTriangle& triangle);

}  // namespace ink
