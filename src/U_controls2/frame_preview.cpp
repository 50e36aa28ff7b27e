/*
 * Renders the frames window's preview for the current frame style into a fresh 200 x 200 raster.
 * RenderFramePreview picks one helper by style: styles 0, 1 and any unknown number draw fill bands
 * on grey, 2 and 3 lay the bands over a stretched frame picture, 4 shrinks a triptych into a
 * centred band, and 5 adds the top and left brush strips on black.
 */
#include "frame_preview.h"

#include <cmath>

#include "U_graphics/canvas.h"
#include "U_graphics/effect_context.h"
#include "U_graphics/finishing.h"
#include "add_frame.h"
#include "frame_pictures.h"

namespace ink {

namespace {

constexpr int kSize = kFramePreviewSize;
constexpr Bgr kGrey{128, 128, 128};
// Margins from this size on skip the brushstroke border in the preview (it is slow).
constexpr int kLargestBorderMargin = 350;

// The top and left fill bands start at 2, keeping the background's 2-pixel edge; with margin 150,
// h is 75, the bands cover rows and columns 2 to 76 and the source's corner lands at (75, 75).
void MarginBands(EffectContext& ctx, Raster& preview, const Raster& source) {
    const int h = ctx.frame.margin / 2;
    const Bgr fill = ColourToBgr(ctx.frame.FrameFillColor);
    preview.fillRect({2, 2, kSize, h + 2}, fill);
    preview.fillRect({2, 2, h + 2, kSize}, fill);
    preview.draw(source, h, h);
}

void SimpleOrLined(EffectContext& ctx, Raster& preview, const Raster& source) {
    preview.fill(kGrey);
    MarginBands(ctx, preview, source);
    if (ctx.frame.style != 1) return;
    // The line sits 2 pixels inside the half margin: margin 150 puts it on row and column 73,
    // drawn out to the preview's far edges.
    const int a = ctx.frame.margin / 2 - 2;
    Canvas canvas(preview);
    canvas.penColor = ColourToBgr(ctx.frame.FrameLineColor);
    canvas.MoveTo(a, a);
    canvas.LineTo(kSize, a);
    canvas.MoveTo(a, a);
    canvas.LineTo(a, kSize);
}

// The first position failing the window test, walking from the far end of the preview's row or
// column 180 towards 0.
template <class PixelAt>
int WindowEdge(PixelAt at) {
    // Stops at 0 when the whole line passes, so a preview left all white gives an edge of 0.
    int i = kSize - 1;
    while (i > 0 && InFrameWindow(at(i))) --i;
    return i;
}

void FramePicture(EffectContext& ctx, Raster& preview, const Raster& source) {
    const FrameSettings& f = ctx.frame;
    const bool coloured = f.style == 3;
    const Raster& picture = coloured ? ColouredFramePicture(ctx.art, f.colouredNumber)
                                     : RealisticFramePicture(ctx.art, f.realisticNumber);
    preview.fill(kWhite);  // a missing picture counts as all window
    Canvas(preview).StretchDraw({0, 0, 700, 700}, picture);
    // The window edge is read before the colour offsets are added, so the offsets cannot move it;
    // t comes from column 180 and l from row 180.
    const int t = WindowEdge([&](int y) { return preview.pixel(180, y); });
    const int l = WindowEdge([&](int x) { return preview.pixel(x, 180); });
    if (coloured) AddColourOffsets(preview, f.redOffset, f.greenOffset, f.blueOffset);
    preview.fillRect({l, t, kSize, kSize}, ColourToBgr(f.FrameFillColor));
    preview.draw(source, l + f.margin / 2, t + f.margin / 2);
}

void Triptych(EffectContext& ctx, Raster& preview, const Raster& source, int shownW, int shownH) {
    const FrameSettings& f = ctx.frame;
    preview.fill(f.FrameFillColor >= 0xA279C0 ? kGrey : kWhite);
    const int wt = 2 * f.margin + shownW + 2 * f.panelSpacing;
    const int ht = 2 * f.margin + shownH;
    if (wt <= 0 || ht <= 0) return;
    Rect band;
    if (wt >= ht) {
        // The longer side spans the full 200 pixels: margin 150, spacing 75 and a shown size of
        // 400 x 300 give wt 850 and ht 600, floor(200 x 600 / 850) = 141, e = 70 and a band over
        // rows 30 to 170.
        const int e = static_cast<int>(std::floor(200.0 * ht / wt)) / 2;
        band = {0, 100 - e, kSize, 100 + e};
    } else {
        const int e = static_cast<int>(std::floor(200.0 * wt / ht)) / 2;
        band = {100 - e, 0, 100 + e, kSize};
    }
    preview.fillRect(band, ColourToBgr(f.FrameFillColor));
    if (!TriptychFits(source.width(), source.height())) return;  // the conversion says why
    Raster panels = source;
    MakeTriptych(panels, f.margin, f);
    Canvas(preview).StretchDraw(band, panels);
}

void Brushstrokes(EffectContext& ctx, Raster& preview, const Raster& source, StrokePainter paint) {
    preview.fill(kBlack);
    MarginBands(ctx, preview, source);
    // Large margins keep only the bands; otherwise only the top and left strips are painted, the
    // two the corner preview shows.
    if (ctx.frame.margin >= kLargestBorderMargin) return;
    ctx.host.setFrameRendering(true);
    ctx.host.setBusy(true);
    const int depth = BorderStripDepth(ctx.frame.margin);
    PaintBorderStrip(ctx, preview, BorderSide::Top, depth, paint);
    PaintBorderStrip(ctx, preview, BorderSide::Left, depth, paint);
    // PaintBorderStrip sets busy and the wait cursor again after painting, so both are cleared
    // here once the strips are done.
    ctx.host.setFrameRendering(false);
    ctx.host.setBusy(false);
    ctx.host.setWaitCursor(false);
}

}  // namespace

Raster BlankFramePreview() {
    Raster preview(kSize, kSize);
    Canvas canvas(preview);
    canvas.brushClear = true;
    canvas.Rectangle({0, 0, kSize, kSize});
    canvas.Rectangle({1, 1, kSize - 1, kSize - 1});
    return preview;
}

void RenderFramePreview(EffectContext& ctx, const Raster& source, int shownWidth, int shownHeight,
                        Raster& preview, StrokePainter paint) {
    preview = Raster(kSize, kSize);
    switch (ctx.frame.style) {
        case 2:
        case 3:
            FramePicture(ctx, preview, source);
            break;
        case 4:
            Triptych(ctx, preview, source, shownWidth, shownHeight);
            break;
        case 5:
            Brushstrokes(ctx, preview, source, paint);
            break;
        default:
            SimpleOrLined(ctx, preview, source);
            break;
    }
}

}  // namespace ink
