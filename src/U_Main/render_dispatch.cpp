#include <array>

#include "conversion.h"
#include "sketch_wrappers.h"

namespace ink {

namespace {
// One entry per style number; the drawing styles fill their rows as they join the program.
constexpr std::array<StyleWrapper, kStyleCount> kWrappers = {
    &ProcessPencilSketch,  // 0
    &ProcessSobelFilter,  // 1
    &ProcessColourSobel,  // 2
    &ProcessPenandInkSketch,  // 3
    nullptr,           // 4 ProcessPainting
    nullptr,           // 5 ProcessPainting2
    nullptr,           // 6 ProcessPainting3
    nullptr,           // 7 ProcessPainting4
    nullptr,           // 8 ProcessRegionGrowing (watercolour)
    nullptr,           // 9 ProcessRegionGrowing (impasto)
    nullptr,           // 10 ProcessColouredSquares
    nullptr,           // 11 ProcessColouredCircles
    nullptr,           // 12 ProcessVivify
    nullptr,           // 13 ProcessAlphaBlend
    &ProcessNoFilter,  // 14
    nullptr,           // 15 ProcessRandomStrokes
    &ProcessPencilStrokes,  // 16
    nullptr,           // 17 ProcessCartoonify
    &ProcessColourInk,  // 18
    nullptr,           // 19 ProcessSepia
    nullptr,           // 20 ProcessExpressivePainting
    &ProcessPenandInkSketch2,  // 21
    nullptr,           // 22 ProcessRandomPolygons
    &ProcessNewPencilSketch,  // 23
    &ProcessPencilSketch5,  // 24
    nullptr,           // 25 ProcessShadedTriangles
    &ProcessHalfToneLines,  // 26
};
}  // namespace

StyleWrapper WrapperOf(int style) {
    return style >= 0 && style < kStyleCount ? kWrappers[style] : nullptr;
}

bool StyleAvailable(int style) {
    return WrapperOf(style) != nullptr;
}

}  // namespace ink
