#pragma once
// The source-image options of `convert`: --rotate, --resize, --auto-contrast and --adjust, read
// into the steps the Edit menu's commands take, applied in the order given, before the style.

#include <string>

#include "U_Main/pipeline/source_commands.h"

namespace ink {

// "left" or "right".
SourceStep ParseRotateOption(const std::string& value);
// "WxH" in pixels (2..32768 x 2..15001) or "N%" of the source (1..300).
SourceStep ParseResizeOption(const std::string& value);
// "B,C,S,BLUR,MEDIAN": brightness, contrast and saturation -100..100, blur/sharpen -5..5,
// simplification 0..9, as the modify window's five sliders.
SourceStep ParseAdjustOption(const std::string& value);

}  // namespace ink
