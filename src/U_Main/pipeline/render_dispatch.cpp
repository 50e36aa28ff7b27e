/*
 * Maps a style number to the function that converts a picture in that style. kWrappers holds one
 * function pointer per style number, indexed from 0, and styles 8 and 9 share
 * ProcessRegionGrowing. In this table every number from 0 to 26 has a wrapper. WrapperOf is the
 * single lookup, and StyleAvailable is built on it, so callers never index the array themselves.
 */
#include <array>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/pipeline/paint_wrappers.h"
#include "U_Main/pipeline/sketch_wrappers.h"
#include "U_Main/pipeline/stylised_wrappers.h"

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
    &ProcessColouredSquares,     // 10
    &ProcessColouredCircles,     // 11
    &ProcessVivify,              // 12
    &ProcessAlphaBlend,          // 13
    &ProcessNoFilter,            // 14
    &ProcessRandomStrokes,       // 15
    &ProcessPencilStrokes,       // 16
    &ProcessCartoonify,          // 17
    &ProcessColourInk,           // 18
    &ProcessSepia,               // 19
    &ProcessExpressivePainting,  // 20
    &ProcessPenandInkSketch2,    // 21
    &ProcessRandomPolygons,      // 22
    &ProcessNewPencilSketch,     // 23
    &ProcessPencilSketch5,       // 24
    &ProcessShadedTriangles,     // 25
    &ProcessHalfToneLines,       // 26
};
}  // namespace

// A negative number, or one of kStyleCount or more, gives nullptr instead of reading past the
// array. For example, -1 gives nullptr.
StyleWrapper WrapperOf(int style) {
    return style >= 0 && style < kStyleCount ? kWrappers[style] : nullptr;
}

// True exactly when the lookup yields a function, so out-of-range numbers also count as
// unavailable.
bool StyleAvailable(int style) { return WrapperOf(style) != nullptr; }

}  // namespace ink
