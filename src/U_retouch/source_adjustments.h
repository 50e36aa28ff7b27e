#pragma once
// The five corrections of the modify-source-image window, as one pipeline that runs on the
// window's preview, on the whole source image and from the command line alike.

#include <string>

#include "U_graphics/raster.h"

namespace ink {

class EffectHost;
struct MeanColour;

struct SourceAdjustments {
    int brightness = 0;      // -100..100 percent
    int contrast = 0;        // -100..100 percent
    int saturation = 0;      // -100..100 percent
    int blurSharpen = 0;     // -5..5: blur passes below 0, sharpen passes above
    int simplification = 0;  // 0..9: median window 2 x ((n + 2) div 2) + 1; 0 is off

    bool identity() const {
        return brightness == 0 && contrast == 0 && saturation == 0 && blurSharpen == 0 &&
               simplification == 0;
    }
    friend bool operator==(const SourceAdjustments&, const SourceAdjustments&) = default;
};

inline constexpr int kAdjustPercentLimit = 100;
inline constexpr int kBlurSharpenLimit = 5;
inline constexpr int kSimplificationLimit = 9;

// Median, brightness, contrast, saturation, then blur or sharpen, in place. Saturation lets
// messages run and stops on a cancel request as it does everywhere; the contrast boost reads the
// source image's mean colour.
void AdjustSourcePicture(EffectHost& host, const MeanColour& mean, Raster& picture,
                         const SourceAdjustments& a);

// The passes of the blur/sharpen slider, in order: 'S' sharpen, 'B' blur, 'O' soften; the value
// is taken within -5..5. -5 gives "BBOOO", 3 gives "SSS".
std::string BlurSharpenPasses(int value);

}  // namespace ink
