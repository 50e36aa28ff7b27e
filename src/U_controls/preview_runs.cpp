/*
 * Renders a style's preview on the 200 x 200 picture: each style number indexes a table row
 * holding its preview routine and whether the soften-and-texture step follows it. RenderPreview
 * runs the routine with the preview as source and a work raster as drawing, applies the texture
 * step to the work raster, sets or clears the host's busy flag and running effect for certain
 * styles, then copies the work raster's inner area back onto the preview and redraws its frames.
 * PreviewAvailable and PreviewTextureStep answer from the same table without drawing.
 */
#include "preview_runs.h"

#include <array>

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
#include "preview_picture.h"
#include "style_catalogue.h"

namespace ink {

namespace {

using PreviewEffect = void (*)(EffectContext&, const PreviewScene&, Raster& preview, Raster& work);

// The row's position in kPreviewRuns is its style number.
struct PreviewRun {
    PreviewEffect effect;  // nullptr: the style's routines are not in the program yet
    bool texture;          // the soften-and-texture step follows
};

// Each run below takes the same steps as the style's full conversion, with the preview picture
// in place of the source image and the work raster in place of the drawing. Routines that change
// their source get a copy, so the preview keeps showing the plain picture until the copy back.

void PreviewPencilSketch(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    DrawPencilSketch(ctx, preview, work);
}

void PreviewSobel(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    DrawSobelSketch(ctx, preview, work);
}

void PreviewColourSobel(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    DrawColourSobelSketch(ctx, preview, work);
}

void PreviewPenAndInk(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    Raster a = preview;
    DrawPenAndInk(ctx, a, work);
}

void PreviewPainting(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    PaintStrokeWalk(ctx, preview, work);
}

// The ellipse layer of style 5 is sized by the recorded drawing.
int DrawingExtent(const PreviewScene& scene) {
    // A recorded drawing of 800 x 600 gives 1400, whatever the preview's own size.
    return scene.drawing.width() + scene.drawing.height();
}

void PreviewPainting2(EffectContext& ctx, const PreviewScene& scene, Raster& preview,
                      Raster& work) {
    Raster a = preview;
    BilateralSmooth(ctx, a, work, 1, 1, DrawingExtent(scene));
}

void PreviewPainting3(EffectContext& ctx, const PreviewScene& scene, Raster& preview,
                      Raster& work) {
    // b is blurred, MedianSmooth works on a and b with slider 2 plus one as its size (slider 0
    // gives 1), b is sharpened and BilateralSmooth works on b and a; a then replaces the work
    // raster.
    Raster a = preview;
    Raster b = preview;
    BlurImage(b);
    MedianSmooth(ctx, a, b, ctx.slider(2) + 1, 1, 2);
    SharpenImage(b);
    BilateralSmooth(ctx, b, a, 2, 2, DrawingExtent(scene));
    work = std::move(a);
}

void PreviewPainting4(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    work.fill(kWhite);
    Raster a = preview;
    // Saturation maps slider 3 from 0 .. 100 to -100 .. +100, 50 leaving it unchanged; brightness
    // is centred on slider 4 = 127.
    AdjustSaturation(ctx.host, a, ctx.slider(3) * 2 - 100);
    AdjustBrightness(a, ctx.slider(4) - 127);
    // Slider 1 sets the number of passes, none at 0; only the sixth pass (i = 5) uses a 5-wide
    // median, the others 3-wide.
    for (int i = 0; i < ctx.slider(1); ++i) {
        Raster m = MedianFilter(a, i == 5 ? 5 : 3);
        SharpenImage(m);
        SharpenImage(m);
        a.draw(m, 0, 0);
    }
    // Local contrast runs only for a positive slider 2, which is also its strength.
    if (ctx.slider(2) > 0) EnhanceLocalContrast(ctx, a, ctx.slider(2));
    work = std::move(a);
}

void PreviewWatercolour(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    // The name picks the texture table GrowColourRegions uses; impasto passes its own name.
    GrowColourRegions(ctx, preview, work, "Watercolor");
}

void PreviewImpasto(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    GrowColourRegions(ctx, preview, work, "Impasto");
}

// No effect: the texture step alone, taken from the preview picture.
void PreviewNoEffect(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    // The white ground is what the texture step lays the preview onto.
    work.fill(kWhite);
    ApplySoftenAndTexture(ctx, preview, work);
}

void PreviewPencilStrokes(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    Raster a = preview;
    PaintPencilStrokes(ctx, a, work);
}

void PreviewCartoon(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    PaintCartoon(ctx, preview, work);
}

void PreviewColourInk(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    Raster a = preview;
    DrawColourInk(ctx, a, work);
}

void PreviewExpressive(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    // The strokes are laid over the picture itself, as the drawing starts as the source.
    work = preview;
    Raster a = preview;
    PaintExpressiveStrokes(ctx, a, work);
}

void PreviewPenAndInk2(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    Raster a = preview;
    // The thresholded and simplified copy becomes the work raster, replacing what was in it.
    InkThreshold(ctx, a, 100);
    SimplifyInk(ctx, a);
    work = std::move(a);
}

void PreviewNewPencilSketch(EffectContext& ctx, const PreviewScene&, Raster& preview,
                            Raster& work) {
    work.fill(kWhite);
    // The sliders go straight in, slider 2 raised by one so its lowest value is 1.
    DrawNewPencilSketch(ctx, preview, work, ctx.slider(1), ctx.slider(2) + 1, ctx.slider(3),
                        ctx.slider(4), 0);
}

void PreviewPencilSketch5(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    Raster a = preview;
    DrawPencilSketch5(ctx, a, work);
}

void PreviewHalftone(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    DrawLinearHalftone(ctx, preview, work);
}

void PreviewSquares(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    // The black ground shows in the gaps the squares leave; the circles below use it the same way.
    work.fill(kBlack);
    PaintSquares(ctx, preview, work);
}

void PreviewCircles(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    work.fill(kBlack);
    PaintCircles(ctx, preview, work);
}

void PreviewVivify(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    Raster a = preview;
    VivifyPhoto(ctx, a, work);
}

// The merge shows the source rectangle one pixel further on, merged with the same rectangle of
// the drawing.
void PreviewMerge(EffectContext& ctx, const PreviewScene& scene, Raster& preview, Raster& work) {
    const Rect inner{1, 1, kPreviewSize - 2, kPreviewSize - 2};
    // With left = 150 the source columns read are 151 .. 348, one pixel further on than
    // PreviewSourceRect's 150 .. 349.
    const Rect from{scene.left + 1, scene.top + 1, scene.left + kPreviewSize - 2,
                    scene.top + kPreviewSize - 2};
    preview.copyRect(inner, scene.source, from);
    // The drawing's rectangle lands on white, so any part beyond the drawing stays white.
    work.fill(kWhite);
    work.copyRect(inner, scene.drawing, from);
    MergeWithDrawing(ctx, preview, work);
}

void PreviewRandomStrokes(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    Raster a = preview;
    PaintRandomStrokes(ctx, a, work, ctx.slider(1), ctx.slider(2), ctx.slider(3), ctx.slider(4),
                       ctx.slider(5));
}

void PreviewVintage(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    Raster a = preview;
    AgePhoto(ctx, a, work);
}

void PreviewPolygons(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    // The polygons are laid over a copy of the picture, as are the triangles below.
    work = preview;
    Raster a = preview;
    PaintRandomPolygons(ctx, a, work);
}

void PreviewTriangles(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    work = preview;
    Raster a = preview;
    PaintShadedTriangles(ctx, a, work);
}

// One row per style number.
constexpr std::array<PreviewRun, kStyleCount> kPreviewRuns = {{
    {&PreviewPencilSketch, false},     // 0
    {&PreviewSobel, false},            // 1
    {&PreviewColourSobel, false},      // 2
    {&PreviewPenAndInk, false},        // 3
    {&PreviewPainting, true},          // 4
    {&PreviewPainting2, false},        // 5
    {&PreviewPainting3, false},        // 6
    {&PreviewPainting4, true},         // 7
    {&PreviewWatercolour, true},       // 8
    {&PreviewImpasto, true},           // 9
    {&PreviewSquares, true},           // 10
    {&PreviewCircles, true},           // 11
    {&PreviewVivify, true},            // 12
    {&PreviewMerge, true},             // 13
    {&PreviewNoEffect, false},         // 14 (its texture step is part of the run)
    {&PreviewRandomStrokes, true},     // 15
    {&PreviewPencilStrokes, true},     // 16
    {&PreviewCartoon, true},           // 17
    {&PreviewColourInk, true},         // 18
    {&PreviewVintage, true},           // 19
    {&PreviewExpressive, true},        // 20
    {&PreviewPenAndInk2, true},        // 21
    {&PreviewPolygons, true},          // 22
    {&PreviewNewPencilSketch, false},  // 23
    {&PreviewPencilSketch5, false},    // 24
    {&PreviewTriangles, true},         // 25
    {&PreviewHalftone, true},          // 26
}};

// Out-of-range numbers such as -1 or kStyleCount give nullptr; every row in the table has an
// effect, so a null effect never selects it today.
const PreviewRun* RunOf(int style) {
    return style >= 0 && style < kStyleCount && kPreviewRuns[style].effect ? &kPreviewRuns[style]
                                                                           : nullptr;
}

// These effects set the busy flag while they draw; the preview clears it after them.
bool ClearsBusyAfter(int style) {
    // Styles 17 to 19 also set the flag before their run; the others here only have it cleared.
    return (style >= 15 && style <= 23) || style == 25;
}

}  // namespace

bool PreviewAvailable(int style) {
    return RunOf(style) != nullptr;
}

bool PreviewTextureStep(int style) {
    const PreviewRun* run = RunOf(style);
    return run && run->texture;
}

bool RenderPreview(EffectContext& ctx, int style, const PreviewScene& scene, Raster& preview,
                   Raster& work) {
    const PreviewRun* run = RunOf(style);
    // An unavailable style leaves both the preview and the work raster untouched.
    if (!run) return false;
    EffectHost& host = ctx.host;
    if (style >= 17 && style <= 19) host.setBusy(true);
    run->effect(ctx, scene, preview, work);
    // The texture step reads and writes the work raster in place.
    if (run->texture) ApplySoftenAndTexture(ctx, work, work);
    if (ClearsBusyAfter(style)) host.setBusy(false);
    // Styles 20 and 21 reset the running effect to 0 after their run.
    if (style == 20 || style == 21) host.setRunningEffect(0);

    const Rect inner{1, 1, kPreviewSize - 2, kPreviewSize - 2};
    // Only (1,1)-(198,198) is copied, so the outer frame pixels come from DrawPreviewFrames alone.
    preview.copyRect(inner, work, inner);
    // Softening style 0 before the frames are drawn keeps them sharp.
    if (style == 0) SoftenImage(preview);
    DrawPreviewFrames(preview);
    // true tells the caller the preview now holds the style's result.
    return true;
}

}  // namespace ink
