#include "U_retouch/source_adjustments.h"

#include <algorithm>

#include "U_graphics/effect_host.h"
#include "U_graphics/filters.h"
#include "U_graphics/mean_colour.h"

namespace ink {

std::string BlurSharpenPasses(int value) {
    value = std::clamp(value, -kBlurSharpenLimit, kBlurSharpenLimit);
    std::string passes(value > 0 ? value : 0, 'S');
    // The strongest negative settings start with true blurs, the rest only soften.
    for (int k = value; k <= -1; ++k) passes += k < -3 ? 'B' : 'O';
    return passes;
}

void AdjustSourcePicture(EffectHost& host, const MeanColour& mean, Raster& picture,
                         const SourceAdjustments& a) {
    if (a.simplification > 0) picture = MedianFilter(picture, a.simplification + 2);
    AdjustBrightness(picture, a.brightness);
    if (a.contrast < 0)
        AdjustContrast(picture, 127, a.contrast);
    else if (a.contrast > 0)  // at 0 the 9 x 9 pass is an identity, and slow on a photo
        IncreaseContrast(host, mean, picture, 2 * a.contrast);
    AdjustSaturation(host, picture, a.saturation);
    for (const char pass : BlurSharpenPasses(a.blurSharpen)) {
        if (pass == 'S')
            SharpenImage(picture);
        else if (pass == 'B')
            BlurImage(picture);
        else
            SoftenImage(picture);
    }
}

}  // namespace ink
