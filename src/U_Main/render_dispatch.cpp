#include <array>

#include "conversion.h"
#include "paint_wrappers.h"
#include "sketch_wrappers.h"

namespace ink {

namespace {
// One entry per style number; a style not in this build has none.
constexpr std::array<StyleWrapper, kStyleCount> kWrappers = {
    &ProcessPencilSketch,        // 0
    &ProcessSobelFilter,         // 1
    &ProcessColourSobel,         // 2
    &ProcessPenandInkSketch,     // 3
    &ProcessPainting,            // 4
    &ProcessPainting2,           // 5
    &ProcessPainting3,           // 6
    &ProcessPainting4,           // 7
    &ProcessRegionGrowing,       // 8 watercolour
    &ProcessRegionGrowing,       // 9 impasto
    nullptr,                     // 10 ProcessColouredSquares
    nullptr,                     // 11 ProcessColouredCircles
    nullptr,                     // 12 ProcessVivify
    nullptr,                     // 13 ProcessAlphaBlend
    &ProcessNoFilter,            // 14
    nullptr,                     // 15 ProcessRandomStrokes
    &ProcessPencilStrokes,       // 16
    &ProcessCartoonify,          // 17
    &ProcessColourInk,           // 18
    nullptr,                     // 19 ProcessSepia
    &ProcessExpressivePainting,  // 20
    &ProcessPenandInkSketch2,    // 21
    nullptr,                     // 22 ProcessRandomPolygons
    &ProcessNewPencilSketch,     // 23
    &ProcessPencilSketch5,       // 24
    nullptr,                     // 25 ProcessShadedTriangles
    &ProcessHalfToneLines,       // 26
};
}  // namespace

StyleWrapper WrapperOf(int style) {
    return style >= 0 && style < kStyleCount ? kWrappers[style] : nullptr;
}

bool StyleAvailable(int style) { return WrapperOf(style) != nullptr; }

}  // namespace ink
