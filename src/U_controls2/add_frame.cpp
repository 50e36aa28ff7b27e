#include "add_frame.h"

#include <algorithm>
#include <cstdint>

#include "U_graphics/arithmetic.h"
#include "U_graphics/effect_context.h"
#include "U_graphics/resample.h"
#include "U_graphics/rotate.h"
#include "frame_pictures.h"

namespace ink {

namespace {

constexpr int64_t kScaleUnit = 20000;

// The stretch blends the window's first column and row into the frame's inner edge; above and
// left of the drawing that showed as a light seam between frame and drawing. The frame's edge
// is carried one pixel into the window instead (the drawing covers the rest of the window).
void CarryFrameEdgeIntoWindow(Raster& f, const FrameBorders& b) {
    const int wf = f.width(), hf = f.height();
    if (b.left >= 1 && b.left < wf)
        for (int y = std::max(b.top, 0); y < std::min(hf - b.bottom, hf); ++y)
            f.setPixel(b.left, y, f.pixel(b.left - 1, y));
    if (b.top >= 1 && b.top < hf) {
        uint8_t* row = f.scanLine(b.top);
        const uint8_t* above = f.scanLine(b.top - 1);
        const int x0 = std::max(b.left, 0), x1 = std::min(wf - b.right, wf);
        if (x0 < x1) std::copy(above + 3 * x0, above + 3 * x1, row + 3 * x0);
    }
}

void FitFramePicture(EffectContext& ctx, Raster& drawing, const Raster& picture, bool recolour) {
    if (picture.empty()) return;
    ctx.host.setWaitCursor(true);
    Raster f = picture;
    if (drawing.height() > drawing.width() && f.width() > f.height()) Rotate90(f, 90);

    const FrameBorders b = FindFrameWindow(f);
    CarryFrameEdgeIntoWindow(f, b);
    const int64_t wf = f.width(), hf = f.height();
    // The scale factors are products of sizes: 64 bits, so a large drawing keeps its frame.
    const int64_t sx = drawing.width() * kScaleUnit / (wf - b.left - b.right);
    const int64_t sy = drawing.height() * kScaleUnit / (hf - b.top - b.bottom);

    if (recolour)
        AddColourOffsets(f, ctx.frame.redOffset, ctx.frame.greenOffset, ctx.frame.blueOffset);

    // A drawing a few pixels high would give a frame of no rows; keep at least one.
    Raster framed(static_cast<int>(std::max<int64_t>(1, wf * sx / kScaleUnit)),
                  static_cast<int>(std::max<int64_t>(1, hf * sy / kScaleUnit - 1)));
    ResizeBitmap(f, framed);
    framed.draw(drawing, static_cast<int>(b.left * sx / kScaleUnit),
                static_cast<int>(b.top * sy / kScaleUnit));
    drawing = std::move(framed);

    ctx.host.centreImages();
    ctx.host.setWaitCursor(false);
}

}  // namespace

void AddColourOffsets(Raster& picture, int red, int green, int blue) {
    const int offset[3] = {blue, green, red};
    for (int y = 0; y < picture.height(); ++y) {
        uint8_t* p = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, p += 3)
            for (int c = 0; c < 3; ++c) p[c] = Clamp255(p[c] + offset[c]);
    }
}

void AddFrame(EffectContext& ctx, Raster& drawing, int number) {
    FitFramePicture(ctx, drawing, RealisticFramePicture(ctx.art, number), false);
}

void AddColorFrame(EffectContext& ctx, Raster& drawing, int number) {
    FitFramePicture(ctx, drawing, ColouredFramePicture(ctx.art, number), true);
}

}  // namespace ink
