/*
 * Applies the finishing steps every style shares and builds the triptych of the frame step.
 * ApplySoftenAndTexture reads the options from the context and passes the paper texture to
 * OverlayTexture, with a repeat period one pixel smaller than the texture. MakeTriptych calls
 * CheckTriptychFits before touching the raster, copies each third onto a fill-colour canvas and
 * shades that panel's edges.
 */
#include "finishing.h"

#include <algorithm>
#include <string>

#include "../U_controls2/frame_settings.h"
#include "arithmetic.h"
#include "effect_context.h"
#include "filters.h"

namespace ink {

// Items other than 1 and 2, including 0, give 64.
int CommonTextureStrength(int item) {
    switch (item) {
        case 1:
            return 128;
        case 2:
            return 256;
        default:
            return 64;
    }
}

void ApplySoftenAndTexture(EffectContext& ctx, const Raster& source, Raster& dest) {
    // The copy is made only when the rasters differ, so an in-place call does not assign a raster
    // to itself.
    if (&source != &dest) dest = source;
    const FinishingOptions& opt = ctx.params.finishing;
    if (opt.softenEdges) SoftenImage(dest);
    if (opt.texture) {
        const Raster& tex = ctx.paperTexture;
        OverlayTexture(dest, tex, CommonTextureStrength(opt.textureStrengthOrZero()),
                       tex.width() - 1, tex.height() - 1);
    }
}

void OverlayTexture(Raster& raster, const Raster& texture, int k, int periodW, int periodH) {
    // A texture too small to repeat leaves the picture as it is rather than dividing by zero.
    if (periodW <= 0 || periodH <= 0 || periodW > texture.width() || periodH > texture.height())
        return;
    // g scales the texture in tenths. For example, k = 128 gives g = 10, so a texture value t
    // takes t off p + k; k = 64 gives g = 5, which takes off t / 2.
    const int g = (k * 10) / 128;
    for (int y = 1; y < raster.height(); ++y) {
        const uint8_t* trow = texture.scanLine(y % periodH);
        uint8_t* row = raster.scanLine(y);
        for (int x = 1; x < raster.width(); ++x) {
            const uint8_t* t = trow + 3 * (x % periodW);
            uint8_t* p = row + 3 * x;
            for (int c = 0; c < 3; ++c) p[c] = Clamp255(p[c] + k - (t[c] * g) / 10);
        }
    }
}

void ShadePanelEdges(Raster& raster, int left, int top, int right, int bottom) {
    const int t = std::max(top, 0), b = std::min(bottom, raster.height());
    const int l = std::max(left, 0), r = std::min(right, raster.width());
    for (int y = t; y < b; ++y) {
        const int dy = y - top;
        uint8_t* row = raster.scanLine(y);
        for (int x = l; x < r; ++x) {
            const int dx = x - left;
            int darken = 0;
            // When dy < dx, the pixel lies in the top band; otherwise it lies in the left band.
            // The darkening is 80 at the edge and falls by 8 per pixel, reaching 0 at distance 10.
            if (dy <= 10 && dy < dx)
                darken = (10 - dy) * 8;
            else if (dx <= 10 && dy >= dx)
                darken = (10 - dx) * 8;
            if (darken == 0) continue;
            uint8_t* p = row + 3 * x;
            for (int c = 0; c < 3; ++c) p[c] = Clamp255(p[c] - darken);
        }
    }
}

TriptychTooSmall::TriptychTooSmall(int width, int height)
    : std::runtime_error("The picture is too small for the horizontal triptych: it is " +
                         std::to_string(width) + " x " + std::to_string(height) +
                         " pixels, and each of the three panels needs at least one column and "
                         "two rows (3 x 2 pixels in all).") {}

bool TriptychFits(int width, int height) {
    return width / 3 >= 1 && height >= 2;
}

void CheckTriptychFits(int width, int height) {
    if (!TriptychFits(width, height)) throw TriptychTooSmall(width, height);
}

void MakeTriptych(Raster& raster, int margin, const FrameSettings& frame) {
    const int W = raster.width(), H = raster.height();
    CheckTriptychFits(W, H);
    const int third = W / 3;
    const int d = frame.panelSpacing;
    const int m = margin / 2;
    const Colour fill = frame.FrameFillColor;
    // Example: W = 300, d = 10 and margin = 20 give a canvas 339 wide. The panels, each 100 wide,
    // start at 10, 120 and 230, so the last one ends at 330.
    Raster b(W + 2 * d + margin - 1, margin + H, ColourToBgr(fill));
    for (int p = 0; p < 3; ++p) {
        const int left = m + p * (third + d);
        b.copyRect({left, m, left + third, m + H - 1}, raster,
                   {p * third, 0, p * third + third, H - 1});
        ShadePanelEdges(b, left, m, left + third, m + H);
    }
    raster = std::move(b);
}

}  // namespace ink
