#include "preview_runs.h"

#include <array>

#include "U_graphics/filters.h"
#include "U_graphics/finishing.h"
#include "preview_picture.h"
#include "style_catalogue.h"

namespace ink {

namespace {

using PreviewEffect = void (*)(EffectContext&, const PreviewScene&, Raster& preview, Raster& work);

struct PreviewRun {
    PreviewEffect effect;  // nullptr: the style's routines are not in the program yet
    bool texture;          // the soften-and-texture step follows
};

// No effect: the texture step alone, taken from the preview picture.
void PreviewNoEffect(EffectContext& ctx, const PreviewScene&, Raster& preview, Raster& work) {
    work.fill(kWhite);
    ApplySoftenAndTexture(ctx, preview, work);
}

// One row per style number; the drawing styles fill theirs as their routines join the program.
constexpr std::array<PreviewRun, kStyleCount> kPreviewRuns = {{
    {nullptr, false},           // 0 RotateBitmapWithProgress, PencilSketchPass
    {nullptr, false},           // 1 DrawSobelSketch
    {nullptr, false},           // 2 DrawColourSobelSketch
    {nullptr, false},           // 3 DrawPenAndInk
    {nullptr, true},            // 4 PaintStrokeWalk
    {nullptr, false},           // 5 BilateralSmooth
    {nullptr, false},           // 6 BlurImage, MedianSmooth, SharpenImage, BilateralSmooth
    {nullptr, true},            // 7 recursive median
    {nullptr, true},            // 8 GrowColourRegions "Watercolor"
    {nullptr, true},            // 9 GrowColourRegions "Impasto"
    {nullptr, true},            // 10 PaintSquares
    {nullptr, true},            // 11 PaintCircles
    {nullptr, true},            // 12 VivifyPhoto
    {nullptr, true},            // 13 MergeWithDrawing
    {&PreviewNoEffect, false},  // 14 (its texture step is part of the run)
    {nullptr, true},            // 15 PaintRandomStrokes
    {nullptr, true},            // 16 PaintPencilStrokes
    {nullptr, true},            // 17 PaintCartoon
    {nullptr, true},            // 18 DrawColourInk
    {nullptr, true},            // 19 AgePhoto
    {nullptr, true},            // 20 PaintExpressiveStrokes
    {nullptr, true},            // 21 InkThreshold, SimplifyInk
    {nullptr, true},            // 22 PaintRandomPolygons
    {nullptr, false},           // 23 DrawNewPencilSketch
    {nullptr, false},           // 24 DrawPencilSketch5
    {nullptr, true},            // 25 PaintShadedTriangles
    {nullptr, true},            // 26 DrawHalftoneLines
}};

const PreviewRun* RunOf(int style) {
    return style >= 0 && style < kStyleCount && kPreviewRuns[style].effect ? &kPreviewRuns[style]
                                                                           : nullptr;
}

// These effects set the busy flag while they draw; the preview clears it after them.
bool ClearsBusyAfter(int style) {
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
    if (!run) return false;
    EffectHost& host = ctx.host;
    if (style >= 17 && style <= 19) host.setBusy(true);
    run->effect(ctx, scene, preview, work);
    if (run->texture) ApplySoftenAndTexture(ctx, work, work);
    if (ClearsBusyAfter(style)) host.setBusy(false);
    if (style == 20 || style == 21) host.setRunningEffect(0);

    const Rect inner{1, 1, kPreviewSize - 2, kPreviewSize - 2};
    preview.copyRect(inner, work, inner);
    if (style == 0) SoftenImage(preview);
    DrawPreviewFrames(preview);
    return true;
}

}  // namespace ink
