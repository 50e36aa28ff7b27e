#pragma once
// The text settings of the add-text window: what every conversion writes onto the drawing when
// the text option is on. Kept for the whole run and in the settings file.

#include <string>

#include "U_controls2/frame_settings.h"

namespace ink {

// A font as a canvas holds it: name, size in points, style and colour.
struct TextFont {
    std::string name;  // empty: the platform's general font
    int size = 12;
    bool bold = false, italic = false, underline = false, strikeout = false;
    Colour colour = RgbColour(255, 255, 255);
};

// Position choices of the placement list.
inline constexpr int kUserDefinedPosition = 0;
inline constexpr int kBottomRight = 9;

struct TextSettings {
    std::string text = "Inkmorphosis";
    TextFont font;
    bool shadow = true;
    int position = kBottomRight;  // 0 user defined, 1..9 top left .. bottom right
    int x = -1, y = -1;           // the user-defined position; -1 until set
};

}  // namespace ink
