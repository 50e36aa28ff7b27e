#include <array>

#include "conversion.h"
#include "stylised_wrappers.h"

namespace ink {

namespace {
// One entry per style number; the drawing styles fill their rows as they join the program.
constexpr std::array<StyleWrapper, kStyleCount> kWrappers = {
    nullptr,                  // 0 ProcessPencilSketch
    nullptr,                  // 1 ProcessSobelFilter
    nullptr,                  // 2 ProcessColourSobel
    nullptr,                  // 3 ProcessPenandInkSketch
    nullptr,                  // 4 ProcessPainting
    nullptr,                  // 5 ProcessPainting2
    nullptr,                  // 6 ProcessPainting3
    nullptr,                  // 7 ProcessPainting4
    nullptr,                  // 8 ProcessRegionGrowing (watercolour)
    nullptr,                  // 9 ProcessRegionGrowing (impasto)
    &ProcessColouredSquares,  // 10
    &ProcessColouredCircles,  // 11
    &ProcessVivify,           // 12
    &ProcessAlphaBlend,       // 13
    &ProcessNoFilter,         // 14
    &ProcessRandomStrokes,    // 15
    nullptr,                  // 16 ProcessPencilStrokes
    nullptr,                  // 17 ProcessCartoonify
    nullptr,                  // 18 ProcessColourInk
    &ProcessSepia,            // 19
    nullptr,                  // 20 ProcessExpressivePainting
    nullptr,                  // 21 ProcessPenandInkSketch2
    &ProcessRandomPolygons,   // 22
    nullptr,                  // 23 ProcessNewPencilSketch
    nullptr,                  // 24 ProcessPencilSketch5
    &ProcessShadedTriangles,  // 25
    nullptr,                  // 26 ProcessHalfToneLines
};
}  // namespace

StyleWrapper WrapperOf(int style) {
    return style >= 0 && style < kStyleCount ? kWrappers[style] : nullptr;
}

bool StyleAvailable(int style) {
    return WrapperOf(style) != nullptr;
}

}  // namespace ink
