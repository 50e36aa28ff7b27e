#include "brushstroke_border.h"

#include <algorithm>

#include "U_graphics/effect_context.h"
#include "U_graphics/random_strokes.h"

namespace ink {

namespace {

bool Horizontal(BorderSide side) {
    return side == BorderSide::Top || side == BorderSide::Bottom;
}

// The strip's rectangle on the picture; it may reach outside a picture smaller than the depth.
Rect StripRect(const Raster& picture, BorderSide side, int depth) {
    const int w = picture.width(), h = picture.height();
    switch (side) {
        case BorderSide::Top:
            return {0, 0, w, depth};
        case BorderSide::Bottom:
            return {0, h - depth, w, h};
        case BorderSide::Left:
            return {0, 0, depth, h};
        case BorderSide::Right:
            return {w - depth, 0, w, h};
    }
    return {};
}

// Percent of the picture kept against the strokes at position i across the strip, counted from
// the strip's top or left edge: 0 where the strokes cover it, -1 where the picture stays.
int PictureShare(BorderSide side, int i, int depth) {
    const int half = depth / 2;
    if (side == BorderSide::Top || side == BorderSide::Left) {
        if (i <= half + 1) return 0;
        const int d = i - half;
        return d <= 20 ? 5 * d : -1;
    }
    if (i > half) return 0;
    const int d = half - i;
    return d <= 20 ? 5 * d : -1;
}

void BlendPixel(uint8_t* picture, const uint8_t* strokes, int share) {
    for (int c = 0; c < 3; ++c)
        picture[c] = static_cast<uint8_t>((share * picture[c] + (100 - share) * strokes[c]) / 100);
}

// Puts the painted strip B back over the picture's strip rectangle r.
void BlendStrip(Raster& picture, const Raster& b, const Rect& r, BorderSide side, int depth) {
    const bool horizontal = Horizontal(side);
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, picture.height()); ++y) {
        uint8_t* row = picture.scanLine(y);
        const uint8_t* strokes = b.scanLine(y - r.top);
        for (int x = std::max(r.left, 0); x < std::min(r.right, picture.width()); ++x) {
            const int across = horizontal ? y - r.top : x - r.left;
            const int share = PictureShare(side, across, depth);
            if (share >= 0) BlendPixel(row + 3 * x, strokes + 3 * (x - r.left), share);
        }
    }
}

}  // namespace

StrokePainter BorderStrokePainter() {
    return &PaintRandomStrokes;
}

int BorderStripDepth(int margin) {
    return std::max(10, 2 * (margin / 2));
}

void PaintBorderStrip(EffectContext& ctx, Raster& picture, BorderSide side, int depth,
                      StrokePainter paint) {
    const Rect r = StripRect(picture, side, depth);
    Raster a(r.width(), r.height());
    a.copyRect({0, 0, r.width(), r.height()}, picture, r);
    Raster b(r.width(), r.height(), ColourToBgr(ctx.frame.FrameFillColor));
    if (Horizontal(side))
        paint(ctx, a, b, std::min(depth / 3 + 20, 120), 150, 40, 0, 190);
    else
        paint(ctx, a, b, std::min(depth / 3 + 18, 100), 150, 55, 0, 230);
    // The painter clears the busy flag when it ends.
    ctx.host.setBusy(true);
    ctx.host.setWaitCursor(true);
    BlendStrip(picture, b, r, side, depth);
}

void PaintBrushstrokeBorder(EffectContext& ctx, Raster& picture, int margin, StrokePainter paint) {
    ctx.host.centreImages();
    ctx.host.setFrameRendering(true);
    ctx.host.setBusy(true);
    ctx.host.setWaitCursor(true);
    const int depth = BorderStripDepth(margin);
    for (BorderSide side :
         {BorderSide::Top, BorderSide::Bottom, BorderSide::Left, BorderSide::Right})
        PaintBorderStrip(ctx, picture, side, depth, paint);
    ctx.host.showDrawingInProgress(picture);
    ctx.host.setBusy(false);
    ctx.host.setFrameRendering(false);
    ctx.host.setWaitCursor(false);
}

}  // namespace ink
