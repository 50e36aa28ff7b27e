#include <array>

#include "conversion.h"
#include "paint_wrappers.h"

namespace ink {

namespace {
// One entry per style number; the drawing styles fill their rows as they join the program.
constexpr std::array<StyleWrapper, kStyleCount> kWrappers = {
    nullptr,           // 0 ProcessPencilSketch
    nullptr,           // 1 ProcessSobelFilter
    nullptr,           // 2 ProcessColourSobel
    nullptr,           // 3 ProcessPenandInkSketch
    &ProcessPainting,  // 4 ProcessPainting
    &ProcessPainting2,  // 5 ProcessPainting2
    &ProcessPainting3,  // 6 ProcessPainting3
    &ProcessPainting4,  // 7 ProcessPainting4
    &ProcessRegionGrowing,  // 8 ProcessRegionGrowing (watercolour)
    &ProcessRegionGrowing,  // 9 ProcessRegionGrowing (impasto)
    nullptr,           // 10 ProcessColouredSquares
    nullptr,           // 11 ProcessColouredCircles
    nullptr,           // 12 ProcessVivify
    nullptr,           // 13 ProcessAlphaBlend
    &ProcessNoFilter,  // 14
    nullptr,           // 15 ProcessRandomStrokes
    nullptr,           // 16 ProcessPencilStrokes
    &ProcessCartoonify,  // 17 ProcessCartoonify
    nullptr,           // 18 ProcessColourInk
    nullptr,           // 19 ProcessSepia
    &ProcessExpressivePainting,  // 20 ProcessExpressivePainting
    nullptr,           // 21 ProcessPenandInkSketch2
    nullptr,           // 22 ProcessRandomPolygons
    nullptr,           // 23 ProcessNewPencilSketch
    nullptr,           // 24 ProcessPencilSketch5
    nullptr,           // 25 ProcessShadedTriangles
    nullptr,           // 26 ProcessHalfToneLines
};
}  // namespace

StyleWrapper WrapperOf(int style) {
    return style >= 0 && style < kStyleCount ? kWrappers[style] : nullptr;
}

bool StyleAvailable(int style) {
    return WrapperOf(style) != nullptr;
}

}  // namespace ink
