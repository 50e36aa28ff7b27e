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

void FitFramePicture(EffectContext& ctx, Raster& drawing, const Raster& picture, bool recolour) {
    if (picture.empty()) return;
    ctx.host.setWaitCursor(true);
    Raster f = picture;
    if (drawing.height() > drawing.width() && f.width() > f.height()) Rotate90(f, 90);

    const FrameBorders b = FindFrameWindow(f);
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
