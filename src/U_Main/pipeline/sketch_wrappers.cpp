/*
 * Converts a picture in the pencil, pen-and-ink, Sobel and halftone styles. Each wrapper opens
 * with beginWrapper, some through BeginCentred, which also centres the pictures. It then runs one
 * drawing routine on the source. The result is written straight into the drawing, moved in as a
 * raster or passed to finish. Every wrapper then calls Finalize and clears the host's busy flag.
 */
#include "U_Main/pipeline/sketch_wrappers.h"

#include "U_graphics/edge_styles.h"
#include "U_graphics/halftone.h"
#include "U_graphics/ink_styles.h"
#include "U_graphics/pencil_styles.h"
#include "U_Main/pipeline/conversion.h"

namespace ink {

namespace {

// The common ending of every wrapper.
void End(Conversion& c) {
    // Finalize runs before the busy flag is cleared, so the host stays busy until the result is
    // complete.
    c.Finalize();
    c.host().setBusy(false);
}

// The start of the wrappers that centre the pictures before the effect.
void BeginCentred(Conversion& c) {
    c.beginWrapper();
    c.host().centreImages();
}

}  // namespace

void ProcessSobelFilter(Conversion& c) {
    c.beginWrapper();
    DrawSobelSketch(c.ctx(), c.state().source, c.state().drawing);
    End(c);
}

void ProcessColourSobel(Conversion& c) {
    c.beginWrapper();
    DrawColourSobelSketch(c.ctx(), c.state().source, c.state().drawing);
    End(c);
}

void ProcessPenandInkSketch(Conversion& c) {
    BeginCentred(c);
    // The effect is given a copy of the source, so state().source itself is not passed to it; b is
    // the target that is moved into the drawing afterwards.
    Raster a = c.copyOfSource();
    Raster b = c.blank();
    DrawPenAndInk(c.ctx(), a, b);
    c.state().drawing = std::move(b);
    End(c);
}

void ProcessColourInk(Conversion& c) {
    BeginCentred(c);
    Raster a = c.copyOfSource();
    Raster b = c.blank();
    DrawColourInk(c.ctx(), a, b);
    c.state().drawing = std::move(b);
    c.Finalize();
    // The parameters are flagged to reopen only while the batch window is hidden. This step sits
    // between Finalize and setBusy(false), which is why this wrapper does not use End.
    if (!c.host().batchWindowVisible()) c.state().ReopenParameters = true;
    c.host().setBusy(false);
}

void ProcessPenandInkSketch2(Conversion& c) {
    BeginCentred(c);
    Raster a = c.copyOfSource();
    // The copy is thresholded and simplified in place, then finish takes it as the result.
    InkThreshold(c.ctx(), a, 100);
    SimplifyInk(c.ctx(), a);
    c.finish(a);
    End(c);
}

void ProcessHalfToneLines(Conversion& c) {
    // The zoom in effect before centring is saved and set back after End, so the view ends at the
    // user's zoom.
    const int zoom = c.host().zoom();
    BeginCentred(c);
    Raster q;
    DrawLinearHalftone(c.ctx(), c.state().source, q);
    c.finish(q);
    End(c);
    c.host().setZoom(zoom);
}

void ProcessPencilSketch(Conversion& c) {
    // The same zoom restore as in ProcessHalfToneLines, but here it happens before End rather than
    // after it.
    const int zoom = c.host().zoom();
    BeginCentred(c);
    Raster b;
    DrawPencilSketch(c.ctx(), c.state().source, b);
    c.state().drawing = std::move(b);
    c.host().setZoom(zoom);
    End(c);
}

void ProcessPencilStrokes(Conversion& c) {
    c.beginWrapper();
    Raster a = c.copyOfSource();
    PaintPencilStrokes(c.ctx(), a, c.state().drawing);
    c.finish(c.state().drawing);
    End(c);
}

void ProcessNewPencilSketch(Conversion& c) {
    BeginCentred(c);
    c.drawingFromSource();
    Raster& drawing = c.state().drawing;
    drawing.fill(kWhite);
    // After drawingFromSource the drawing is filled white and drawn on in place. Slider 2 is
    // passed plus one, so a slider at 0 gives 1.
    DrawNewPencilSketch(c.ctx(), c.state().source, drawing, c.slider(1), c.slider(2) + 1,
                        c.slider(3), c.slider(4), 0);
    const Raster a = drawing;
    c.finish(a);
    End(c);
}

void ProcessPencilSketch5(Conversion& c) {
    BeginCentred(c);
    c.drawingFromSource();
    Raster a = c.copyOfSource();
    Raster b = c.blank();
    DrawPencilSketch5(c.ctx(), a, b);
    c.state().drawing = std::move(b);
    End(c);
}

}  // namespace ink
