#include "U_Main/pipeline/stylised_wrappers.h"

#include "U_graphics/mosaic.h"
#include "U_graphics/photo_styles.h"
#include "U_graphics/polygons.h"
#include "U_graphics/random_strokes.h"
#include "U_Main/pipeline/conversion.h"

namespace ink {

namespace {

// The closing steps every wrapper shares: finish the effect's result, frame and text.
void Close(Conversion& c, const Raster& result) {
    c.finish(result);
    c.Finalize();
    c.host().setBusy(false);
}

// Styles 10 and 11: the mosaic paints over a black canvas of the source's size.
void Mosaic(Conversion& c, void (*paint)(EffectContext&, const Raster&, Raster&)) {
    c.beginWrapper();
    const Raster a = c.copyOfSource();
    Raster b(a.width(), a.height(), kBlack);
    paint(c.ctx(), a, b);
    Close(c, b);
}

// Styles 22 and 25: the shapes are painted over a copy of the source.
void Emergence(Conversion& c, void (*paint)(EffectContext&, Raster&, Raster&)) {
    c.beginWrapper();
    c.host().centreImages();
    c.drawingFromSource();
    Raster a = c.copyOfSource();
    Raster b = c.copyOfSource();
    paint(c.ctx(), a, b);
    Close(c, b);
}

}  // namespace

void ProcessColouredSquares(Conversion& c) {
    Mosaic(c, &PaintSquares);
}

void ProcessColouredCircles(Conversion& c) {
    Mosaic(c, &PaintCircles);
}

void ProcessVivify(Conversion& c) {
    c.beginWrapper();
    c.host().centreImages();
    c.drawingFromSource();
    Raster a = c.copyOfSource();
    Raster b = c.blank();
    c.host().setBusy(true);
    VivifyPhoto(c.ctx(), a, b);
    Close(c, b);
}

void ProcessAlphaBlend(Conversion& c) {
    c.beginWrapper();
    const Raster& drawing = c.state().drawing;
    const int w = c.state().source.width(), h = c.state().source.height();
    const int dx = (drawing.width() - w) / 2, dy = (drawing.height() - h) / 2;
    Raster a = c.copyOfSource();
    Raster b = c.blank();
    // Stretches the drawing's centre onto the source's size; the style list offers this style
    // only while both sizes are equal, and then the copy is the whole drawing.
    b.copyRect({0, 0, w, h}, drawing, {dx, dy, drawing.width() - dx, drawing.height() - dy});
    MergeWithDrawing(c.ctx(), a, b);
    Close(c, b);
}

void ProcessSepia(Conversion& c) {
    c.beginWrapper();
    c.host().centreImages();
    c.drawingFromSource();
    Raster a = c.copyOfSource();
    Raster b = c.blank();
    AgePhoto(c.ctx(), a, b);
    Close(c, b);
}

}  // namespace ink

namespace ink {

void ProcessRandomPolygons(Conversion& c) {
    Emergence(c, &PaintRandomPolygons);
}

void ProcessShadedTriangles(Conversion& c) {
    Emergence(c, &PaintShadedTriangles);
}

}  // namespace ink

namespace ink {

void ProcessRandomStrokes(Conversion& c) {
    c.beginWrapper();
    Raster a = c.copyOfSource();
    PaintRandomStrokes(c.ctx(), a, c.state().drawing, c.slider(1), c.slider(2), c.slider(3),
                       c.slider(4), c.slider(5));
    Close(c, c.state().drawing);
}

}  // namespace ink
