/*
 * Each wrapper runs one painting style on the whole picture through a Conversion. Most start with
 * beginWrapper, take copies of the source, run the effect and store the result either through
 * finish or straight into the drawing, then end with Finalize and clearing the busy flag. Style 20
 * skips beginWrapper, sets the zoom and repaints itself, and also clears the running effect at the
 * end.
 */
#include "U_Main/pipeline/paint_wrappers.h"

#include "U_Main/pipeline/conversion.h"
#include "U_graphics/brush_painting.h"
#include "U_graphics/cartoon.h"
#include "U_graphics/filters.h"
#include "U_graphics/progress.h"
#include "U_graphics/region_painting.h"
#include "U_graphics/smoothing_painting.h"

namespace ink {

namespace {

// The closing steps every wrapper shares.
void End(Conversion& c) {
    c.Finalize();
    c.host().setBusy(false);
}

// The recorded drawing size the ellipse layer of style 5 is scaled by.
int DrawingExtent(Conversion& c) {
    // The same sum RenderRetouchedArea passes, so the brush and the whole-picture runs of styles 5
    // and 6 scale alike.
    return c.state().DrawingWidth + c.state().DrawingHeight;
}

}  // namespace

void ProcessPainting(Conversion& c) {
    c.beginWrapper();
    c.host().centreImages();
    c.drawingFromSource();
    const Raster a = c.copyOfSource();
    Raster b = c.blank();
    PaintStrokeWalk(c.ctx(), a, b);
    c.finish(b);
    End(c);
}

void ProcessPainting2(Conversion& c) {
    c.beginWrapper();
    Raster a = c.copyOfSource();
    Raster b = c.blank();
    BilateralSmooth(c.ctx(), a, b, 1, 1, DrawingExtent(c));
    // No finish step: the smoothed picture replaces the drawing as it is.
    c.state().drawing = std::move(b);
    End(c);
}

void ProcessPainting3(Conversion& c) {
    c.beginWrapper();
    c.host().centreImages();
    Raster a = c.copyOfSource();
    Raster b = c.copyOfSource();
    BlurImage(b);
    // The counts differ from the brush's style 6 row: 1, 2 here and 2, 2 for the bilateral pass,
    // where the brush passes 1, 1 to both.
    MedianSmooth(c.ctx(), a, b, c.slider(2) + 1, 1, 2);
    SharpenImage(b);
    BilateralSmooth(c.ctx(), b, a, 2, 2, DrawingExtent(c));
    c.state().drawing = std::move(a);
    End(c);
}

void ProcessPainting4(Conversion& c) {
    c.beginWrapper();
    c.host().centreImages();
    EffectContext& ctx = c.ctx();
    Raster a = c.copyOfSource();
    Raster b = c.blank();
    b.draw(a, 0, 0);
    AdjustSaturation(c.host(), a, c.slider(3) * 2 - 100);
    AdjustBrightness(a, c.slider(4) - 127);
    ReportProgress(c.host(), 0, 100, 1, 1);
    for (int i = 0; i < c.slider(1); ++i) {
        // i == 5 is the sixth pass, the same pass the brush version widens with i == 6 counting
        // from 1.
        b = MedianFilter(a, i == 5 ? 5 : 3);
        SharpenImage(b);
        SharpenImage(b);
        a.draw(b, 0, 0);
    }
    if (c.slider(2) > 0) EnhanceLocalContrast(ctx, a, c.slider(2));
    c.finish(a);
    ReportProgress(c.host(), 101, 100, 1, 1);
    End(c);
}

void ProcessRegionGrowing(Conversion& c) {
    c.beginWrapper();
    c.host().centreImages();
    c.drawingFromSource();
    const Raster a = c.copyOfSource();
    Raster b;  // the patch painter makes it white at the source's size
    c.host().setBusy(true);
    // Styles 8 and 9 share this wrapper; any style number other than 8 gets Impasto.
    GrowColourRegions(c.ctx(), a, b, c.ctx().params.CurrentStyle == 8 ? "Watercolor" : "Impasto");
    c.finish(b);
    End(c);
}

void ProcessCartoonify(Conversion& c) {
    c.beginWrapper();
    c.host().centreImages();
    c.drawingFromSource();
    const Raster a = c.copyOfSource();
    Raster b;  // the patch painter makes it white at the source's size
    PaintCartoon(c.ctx(), a, b);
    c.finish(b);
    End(c);
}

void ProcessExpressivePainting(Conversion& c) {
    // The effect raises the busy flag itself.
    c.host().setZoom(100);
    c.host().centreImages();
    MainState& s = c.state();
    c.drawingFromSource();
    // The recorded drawing size is set from the source before the effect runs.
    s.DrawingWidth = s.source.width();
    s.DrawingHeight = s.source.height();
    c.host().repaintPanels();
    // Panels are repainted and pending events handled before the long effect starts.
    c.host().processMessages();
    Raster a = c.copyOfSource();
    PaintExpressiveStrokes(c.ctx(), a, s.drawing);
    c.finish(s.drawing);
    c.Finalize();
    c.host().setBusy(false);
    c.host().setRunningEffect(0);
}

}  // namespace ink
