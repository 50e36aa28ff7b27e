/*
 * Renders a style on the brush's area by looking the current style number up in kBrushRuns, a
 * table of one effect call per style plus a flag for the shared finish. StampOnDrawing works one
 * stamp at a time on a square tile of the drawing. RenderRetouchedArea, run after the last stamp,
 * resets the drawing to its clean copy, crops the source under the painted box, runs
 * ProcessManualBrush on the crop and blends the result back through the mask before clearing it.
 */
#include "U_Main/pipeline/manual_brush.h"

#include <array>

#include "U_controls/style_catalogue.h"
#include "U_graphics/brush_painting.h"
#include "U_graphics/cartoon.h"
#include "U_graphics/edge_styles.h"
#include "U_graphics/filters.h"
#include "U_graphics/finishing.h"
#include "U_graphics/halftone.h"
#include "U_graphics/ink_styles.h"
#include "U_graphics/mosaic.h"
#include "U_graphics/pencil_styles.h"
#include "U_graphics/photo_styles.h"
#include "U_graphics/polygons.h"
#include "U_graphics/random_strokes.h"
#include "U_graphics/region_painting.h"
#include "U_graphics/smoothing_painting.h"

namespace ink {

namespace {

constexpr int kBoxMargin = 10;

// L drawn onto R, then soften edges and texture from R into L.
void Finish(EffectContext& ctx, Raster& R, Raster& L) {
    R.draw(L, 0, 0);
    ApplySoftenAndTexture(ctx, R, L);
}

// Styles 22 and 25: the shapes painted over a copy of the area.
void Emergence(EffectContext& ctx, Raster& R, Raster& L,
               void (*paint)(EffectContext&, Raster&, Raster&)) {
    // A and B are both copies of R; paint reads A and writes B, and L is written only by the
    // soften-and-texture step.
    Raster A = R;
    Raster B = R;
    paint(ctx, A, B);
    ApplySoftenAndTexture(ctx, B, L);
}

void RecursiveMedian(EffectContext& ctx, Raster& R, Raster& L) {
    // Slider 3 is doubled and offset by 100 (50 gives 0), slider 4 offset by 127 (127 gives 0).
    AdjustSaturation(ctx.host, R, ctx.slider(3) * 2 - 100);
    AdjustBrightness(R, ctx.slider(4) - 127);
    for (int i = 1; i <= ctx.slider(1); ++i) {
        // Slider 1 sets the pass count; the sixth pass passes 5 where the others pass 3, and each
        // result is sharpened twice and drawn back onto R so the next pass works on it.
        MedianSmooth(ctx, R, L, i == 6 ? 5 : 3, 1, 1);
        SharpenImage(L);
        SharpenImage(L);
        R.draw(L, 0, 0);
    }
    if (ctx.slider(2) >= 1) EnhanceLocalContrast(ctx, R, ctx.slider(2));
    ApplySoftenAndTexture(ctx, R, L);
}

// One style's run on the brush area: the effect from R into L, then, where `finish` is set, L
// drawn onto R and soften edges and texture from R into L.
struct BrushRun {
    // Every effect receives drawingExtent, but only the rows for styles 5 and 6 read it.
    void (*effect)(EffectContext& ctx, Raster& R, Raster& L, int drawingExtent);
    bool finish;
};

using Ctx = EffectContext;

// One row per style number, the steps of the style's conversion on the brush area.
constexpr std::array<BrushRun, kStyleCount> kBrushRuns = {{
    // 0: the pencil path of the drawing, without its copy of column 1 onto column 0.
    {[](Ctx& c, Raster& R, Raster& L, int) { DrawPencilSketch(c, R, L, false); }, false},
    {[](Ctx& c, Raster& R, Raster& L, int) { DrawSobelSketch(c, R, L); }, false},
    {[](Ctx& c, Raster& R, Raster& L, int) { DrawColourSobelSketch(c, R, L); }, false},
    {[](Ctx& c, Raster& R, Raster& L, int) { DrawPenAndInk(c, R, L); }, false},
    {[](Ctx& c, Raster& R, Raster& L, int) {
         PaintStrokeWalk(c, R, L);
         // Soften and texture run in place on L.
         ApplySoftenAndTexture(c, L, L);
     },
     false},
    {[](Ctx& c, Raster& R, Raster& L, int extent) { BilateralSmooth(c, R, L, 1, 1, extent); },
     false},
    {[](Ctx& c, Raster& R, Raster& L, int extent) {
         Raster A = R;
         BlurImage(A);
         // Here L is the median's input and A its output; the bilateral pass then reads A back
         // into L.
         MedianSmooth(c, L, A, c.slider(2) + 1, 1, 1);
         SharpenImage(A);
         BilateralSmooth(c, A, L, 1, 1, extent);
     },
     false},
    {[](Ctx& c, Raster& R, Raster& L, int) { RecursiveMedian(c, R, L); }, false},
    {[](Ctx& c, Raster& R, Raster& L, int) { GrowColourRegions(c, R, L, "Watercolor"); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { GrowColourRegions(c, R, L, "Impasto"); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { PaintSquares(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { PaintCircles(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { VivifyPhoto(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { MergeWithDrawing(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { ApplySoftenAndTexture(c, R, L); }, false},
    {[](Ctx& c, Raster& R, Raster& L, int) {
         PaintRandomStrokes(c, R, L, c.slider(1), c.slider(2), c.slider(3), c.slider(4),
                            c.slider(5));
     },
     true},
    {[](Ctx& c, Raster& R, Raster& L, int) { PaintPencilStrokes(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { PaintCartoon(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { DrawColourInk(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { AgePhoto(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) { PaintExpressiveStrokes(c, R, L); }, true},
    {[](Ctx& c, Raster& R, Raster& L, int) {
         InkThreshold(c, R, 100);
         for (int i = 0; i < 3; ++i) SimplifyInk(c, R);  // the drawing's wrapper runs it once
         ApplySoftenAndTexture(c, R, L);
     },
     false},
    {[](Ctx& c, Raster& R, Raster& L, int) { Emergence(c, R, L, &PaintRandomPolygons); }, false},
    {[](Ctx& c, Raster& R, Raster& L, int) {
         L.fill(kWhite);
         DrawNewPencilSketch(c, R, L, c.slider(1), c.slider(2) + 1, c.slider(3), c.slider(4), 0);
     },
     false},
    {[](Ctx& c, Raster& R, Raster& L, int) { DrawPencilSketch5(c, R, L); }, false},
    {[](Ctx& c, Raster& R, Raster& L, int) { Emergence(c, R, L, &PaintShadedTriangles); }, false},
    // 26: sharpened once where the drawing's wrapper sharpens twice.
    {[](Ctx& c, Raster& R, Raster& L, int) { DrawLinearHalftone(c, R, L, 1); }, false},
}};

}  // namespace

void ProcessManualBrush(EffectContext& ctx, Raster& R, Raster& L, int drawingExtent) {
    const int style = ctx.params.CurrentStyle;
    if (style < 0 || style >= kStyleCount) return;  // L keeps its content
    const BrushRun& run = kBrushRuns[style];
    run.effect(ctx, R, L, drawingExtent);
    // Finish draws L onto R, so R holds the effect's result when soften and texture read it into
    // L.
    if (run.finish) Finish(ctx, R, L);
}

void StampOnDrawing(const Raster& brushShape, int strength, int brushSize, Raster& drawing,
                    RetouchMask& mask, int px, int py) {
    // The tile is n by n around the pointer: for n = 5 at px = 20, left is 18 and the tile spans
    // columns 18 to 22.
    const int n = StampSide(brushSize);
    const int left = px - n / 2, top = py - n / 2;
    Raster tile(n, n);
    // StampBrush works on a copy of the drawing under the tile, told the tile's offset, and the
    // tile is then drawn back.
    tile.copyRect({0, 0, n, n}, drawing, {left, top, left + n, top + n});
    StampBrush(brushShape, strength, tile, mask, left, top);
    drawing.draw(tile, left, top);
}

std::optional<Rect> RenderRetouchedArea(EffectContext& ctx, MainState& state, const Raster& clean,
                                        RetouchMask& mask, int ox, int oy) {
    // The box comes from the mask alone; the drawing is reset to clean whether or not anything was
    // painted, which removes the stamp tint.
    const std::optional<Rect> box = PaintedBox(mask, kBoxMargin);
    state.drawing = clean;
    if (!box) return std::nullopt;
    const Rect b = *box;
    Raster R(b.width(), b.height());
    // The box is in drawing coordinates; subtracting the frame margin (ox, oy) finds the same area
    // in the source.
    R.copyRect({0, 0, b.width(), b.height()}, state.source,
               {b.left - ox, b.top - oy, b.right - ox, b.bottom - oy});
    Raster L;
    // The merge style starts from the drawing's own area, taken after the reset so it carries no
    // tint; every other style starts from the source crop.
    if (ctx.params.CurrentStyle == kMergeStyle) {
        L = Raster(b.width(), b.height());
        L.copyRect({0, 0, b.width(), b.height()}, state.drawing, b);
    } else {
        L = R;
    }
    // The recorded drawing size is passed, not the box's, the same sum the whole-picture wrappers
    // use.
    ProcessManualBrush(ctx, R, L, state.DrawingWidth + state.DrawingHeight);
    BlendThroughMask(state.drawing, b, L, mask);
    // Clearing the mask lets the next stroke start from nothing painted.
    mask.clear();
    return b;
}

}  // namespace ink
