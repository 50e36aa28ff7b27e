#pragma once
// The about box's logo turning on a cylinder seen from the front: 361 columns of the logo strip
// laid over the picture's columns 5 .. 229 with cosine spacing, so the middle is wide and bright
// and the sides narrow and darkened by up to 56 levels.

#include <array>

#include "U_graphics/raster.h"

namespace ink {

inline constexpr int kLogoStripWidth = 1225, kLogoStripHeight = 110;
inline constexpr int kAboutPictureWidth = 235, kAboutPictureHeight = 110;

// c[i] = Floor(cos(i x pi / 360) x 112): 112 down to -112.
using CylinderTable = std::array<int, 361>;
CylinderTable MakeCylinderTable();

// The strip turned to column k, drawn into `picture` (at least 230 columns and as many rows as
// the strip); the columns the cylinder does not cover are left as they are.
void RotateCylinderFrame(const Raster& strip, int k, const CylinderTable& c, Raster& picture);

}  // namespace ink
