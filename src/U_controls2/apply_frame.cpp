#include "apply_frame.h"

#include "U_graphics/canvas.h"
#include "U_graphics/effect_context.h"
#include "U_graphics/filters.h"
#include "U_graphics/finishing.h"
#include "add_frame.h"
#include "brushstroke_border.h"

namespace ink {

namespace {

void ShadeAndBlurCorner(Raster& picture) {
    ShadeFrameEdges(picture);
    Raster corner(10, 10);
    corner.copyRect({0, 0, 10, 10}, picture, {0, 0, 10, 10});
    BlurImage(corner);
    picture.draw(corner, 0, 0);
}

// Two L-shaped polylines: down then right, and right then down.
void DrawOutline(Canvas& canvas, int a, int rw, int rh) {
    canvas.MoveTo(a, a);
    canvas.LineTo(a, rh - a - 1);
    canvas.LineTo(rw - a, rh - a - 1);
    canvas.MoveTo(a, a);
    canvas.LineTo(rw - a - 1, a);
    canvas.LineTo(rw - a - 1, rh - a - 1);
}

}  // namespace

void ShadeFrameEdges(Raster& picture) {
    ShadePanelEdges(picture, 0, 0, picture.width(), picture.height());
}

void ApplyFrame(EffectContext& ctx, Raster& drawing, int sourceWidth, int sourceHeight) {
    const FrameSettings& f = ctx.frame;
    const bool on = ctx.params.finishing.addFrame;
    const int M = on && f.style != 4 ? f.margin : 0;
    const bool realisticOrColoured = on && (f.style == 2 || f.style == 3);
    // Refused before the drawing changes, naming the cause.
    if (on && f.style == 4) CheckTriptychFits(sourceWidth, sourceHeight);

    if (realisticOrColoured) ShadeAndBlurCorner(drawing);

    // The centre of the drawing, exactly the source's size, onto the margin canvas. (Stretching
    // a rectangle one pixel narrower, as an odd source size would give, duplicated a column.)
    // Without a frame a drawing of the source's size would only be copied onto itself.
    const int DW = drawing.width(), DH = drawing.height();
    if (!on && DW == sourceWidth && DH == sourceHeight) return;
    Raster R(sourceWidth + M, sourceHeight + M, ColourToBgr(f.FrameFillColor));
    const int sx = DW / 2 - sourceWidth / 2, sy = DH / 2 - sourceHeight / 2;
    R.copyRect({M / 2, M / 2, sourceWidth + M / 2, sourceHeight + M / 2}, drawing,
               {sx, sy, sx + sourceWidth, sy + sourceHeight});

    if (on && M >= 1 && f.style != 4) {
        const int h = M / 2, RW = R.width(), RH = R.height();
        Canvas canvas(R);
        canvas.penColor = ColourToBgr(f.FrameFillColor);
        DrawOutline(canvas, h, RW, RH);
        canvas.MoveTo(h + 1, h + 1);
        canvas.LineTo(h + 1, RH - h - 2);
        canvas.LineTo(RW - h + 1, RH - h - 2);
        canvas.MoveTo(h + 1, h + 1);
        canvas.LineTo(RW - h - 2, h + 1);
        canvas.LineTo(RW - h - 2, RH - h - 2);
        if (f.style == 1) {
            canvas.penColor = ColourToBgr(f.FrameLineColor);
            DrawOutline(canvas, (M - 5) / 2, RW, RH);
        }
    }
    drawing = std::move(R);

    if (realisticOrColoured) ShadeAndBlurCorner(drawing);
    if (!on) return;
    if (f.style == 5) PaintBrushstrokeBorder(ctx, drawing, M, BorderStrokePainter());
    if (f.style == 2) AddFrame(ctx, drawing, f.realisticNumber);
    if (f.style == 3) AddColorFrame(ctx, drawing, f.colouredNumber);
    if (f.style == 4) MakeTriptych(drawing, f.margin, f);
    ctx.host.centreImages();
}

bool IsNumber(const char* text) {
    for (; *text; ++text)
        if (*text < '0' || *text > '9') return false;
    return true;
}

}  // namespace ink
