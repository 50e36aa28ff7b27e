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

// The stretch maps the window slightly off the drawing's rectangle (by a few picture pixels when
// it shrinks the picture), which left near-white seams between drawing and frame. Window pixels
// take the frame pixel just outside the nearest window edge instead; the drawing covers the rest.
void FillWindowWithFrameEdge(Raster& f, const FrameBorders& b) {
    if (b.left <= 0 || b.top <= 0 || b.right <= 0 || b.bottom <= 0) return;  // no window found
    const int left = b.left, top = b.top;
    const int right = f.width() - b.right - 3, bottom = f.height() - b.bottom - 3;  // last ones
    for (int y = top; y <= bottom; ++y) {
        uint8_t* p = f.scanLine(y) + 3 * left;
        for (int x = left; x <= right; ++x, p += 3) {
            if (!InFrameWindow({p[0], p[1], p[2]})) continue;
            const int dl = x - left, dr = right - x, dt = y - top, db = bottom - y;
            const int nearest = std::min({dl, dr, dt, db});
            const Bgr edge = nearest == dl   ? f.pixel(left - 1, y)
                             : nearest == dr ? f.pixel(right + 1, y)
                             : nearest == dt ? f.pixel(x, top - 1)
                                             : f.pixel(x, bottom + 1);
            p[0] = edge.b;
            p[1] = edge.g;
            p[2] = edge.r;
        }
    }
}

void FitFramePicture(EffectContext& ctx, Raster& drawing, const Raster& picture, bool recolour) {
    if (picture.empty()) return;
    ctx.host.setWaitCursor(true);
    Raster f = picture;
    if (drawing.height() > drawing.width() && f.width() > f.height()) Rotate90(f, 90);

    const FrameBorders b = FindFrameWindow(f);
    FillWindowWithFrameEdge(f, b);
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
