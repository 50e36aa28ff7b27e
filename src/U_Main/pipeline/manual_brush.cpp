#include "U_Main/pipeline/manual_brush.h"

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
    Raster A = R;
    Raster B = R;
    paint(ctx, A, B);
    ApplySoftenAndTexture(ctx, B, L);
}

void RecursiveMedian(EffectContext& ctx, Raster& R, Raster& L) {
    AdjustSaturation(ctx.host, R, ctx.slider(3) * 2 - 100);
    AdjustBrightness(R, ctx.slider(4) - 127);
    for (int i = 1; i <= ctx.slider(1); ++i) {
        MedianSmooth(ctx, R, L, i == 6 ? 5 : 3, 1, 1);
        SharpenImage(L);
        SharpenImage(L);
        R.draw(L, 0, 0);
    }
    if (ctx.slider(2) >= 1) EnhanceLocalContrast(ctx, R, ctx.slider(2));
    ApplySoftenAndTexture(ctx, R, L);
}

}  // namespace

void ProcessManualBrush(EffectContext& ctx, Raster& R, Raster& L, int drawingExtent) {
    switch (ctx.params.CurrentStyle) {
        case 0:
            // The pencil path of the drawing, without its copy of column 1 onto column 0.
            DrawPencilSketch(ctx, R, L, false);
            break;
        case 1:
            DrawSobelSketch(ctx, R, L);
            break;
        case 2:
            DrawColourSobelSketch(ctx, R, L);
            break;
        case 3:
            DrawPenAndInk(ctx, R, L);
            break;
        case 4:
            PaintStrokeWalk(ctx, R, L);
            ApplySoftenAndTexture(ctx, L, L);
            break;
        case 5:
            BilateralSmooth(ctx, R, L, 1, 1, drawingExtent);
            break;
        case 6: {
            Raster A = R;
            BlurImage(A);
            MedianSmooth(ctx, L, A, ctx.slider(2) + 1, 1, 1);
            SharpenImage(A);
            BilateralSmooth(ctx, A, L, 1, 1, drawingExtent);
            break;
        }
        case 7:
            RecursiveMedian(ctx, R, L);
            break;
        case 8:
        case 9:
            GrowColourRegions(ctx, R, L, ctx.params.CurrentStyle == 8 ? "Watercolor" : "Impasto");
            Finish(ctx, R, L);
            break;
        case 10:
            PaintSquares(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 11:
            PaintCircles(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 12:
            VivifyPhoto(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 13:
            MergeWithDrawing(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 14:
            ApplySoftenAndTexture(ctx, R, L);
            break;
        case 15:
            PaintRandomStrokes(ctx, R, L, ctx.slider(1), ctx.slider(2), ctx.slider(3),
                               ctx.slider(4), ctx.slider(5));
            Finish(ctx, R, L);
            break;
        case 16:
            PaintPencilStrokes(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 17:
            PaintCartoon(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 18:
            DrawColourInk(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 19:
            AgePhoto(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 20:
            PaintExpressiveStrokes(ctx, R, L);
            Finish(ctx, R, L);
            break;
        case 21:
            InkThreshold(ctx, R, 100);
            for (int i = 0; i < 3; ++i) SimplifyInk(ctx, R);
            ApplySoftenAndTexture(ctx, R, L);
            break;
        case 22:
            Emergence(ctx, R, L, &PaintRandomPolygons);
            break;
        case 23:
            L.fill(kWhite);
            DrawNewPencilSketch(ctx, R, L, ctx.slider(1), ctx.slider(2) + 1, ctx.slider(3),
                                ctx.slider(4), 0);
            break;
        case 24:
            DrawPencilSketch5(ctx, R, L);
            break;
        case 25:
            Emergence(ctx, R, L, &PaintShadedTriangles);
            break;
        case 26:
            DrawLinearHalftone(ctx, R, L, 1);
            break;
        default:
            break;  // L keeps its content
    }
}

void StampOnDrawing(const Raster& brushShape, int strength, int brushSize, Raster& drawing,
                    RetouchMask& mask, int px, int py) {
    const int n = StampSide(brushSize);
    const int left = px - n / 2, top = py - n / 2;
    Raster tile(n, n);
    tile.copyRect({0, 0, n, n}, drawing, {left, top, left + n, top + n});
    StampBrush(brushShape, strength, tile, mask, left, top);
    drawing.draw(tile, left, top);
}

std::optional<Rect> RenderRetouchedArea(EffectContext& ctx, MainState& state, const Raster& clean,
                                        RetouchMask& mask, int ox, int oy) {
    const std::optional<Rect> box = PaintedBox(mask, kBoxMargin);
    state.drawing = clean;
    if (!box) return std::nullopt;
    const Rect b = *box;
    Raster R(b.width(), b.height());
    R.copyRect({0, 0, b.width(), b.height()}, state.source,
               {b.left - ox, b.top - oy, b.right - ox, b.bottom - oy});
    Raster L;
    if (ctx.params.CurrentStyle == kMergeStyle) {
        L = Raster(b.width(), b.height());
        L.copyRect({0, 0, b.width(), b.height()}, state.drawing, b);
    } else {
        L = R;
    }
    ProcessManualBrush(ctx, R, L, state.DrawingWidth + state.DrawingHeight);
    BlendThroughMask(state.drawing, b, L, mask);
    mask.clear();
    return b;
}

}  // namespace ink
