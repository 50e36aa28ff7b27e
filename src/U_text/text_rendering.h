#pragma once
// Text drawn onto rasters with the platform's fonts. Headless runs get an offscreen graphical
// application object the first time text is measured or drawn.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "U_graphics/raster.h"
#include "text_settings.h"

namespace ink {

// Creates the offscreen application object when there is none. Throws std::runtime_error when a
// non-graphical one already exists.
void EnsureTextRendering();

// True when the font family is installed.
bool FontInstalled(const std::string& name);

// The widest text that can be measured and drawn: the platform's text layout counts in fixed
// point and wraps past 2^25 pixels, and the glyphs are drawn at twice the size.
inline constexpr int64_t kWidestText = int64_t{1} << 23;

struct TextTooLarge : std::runtime_error {
    TextTooLarge(int64_t width, int points);
};

// Width and height of the text in the font, as a canvas measures them. Throws TextTooLarge for a
// text wider than kWidestText.
struct TextExtent {
    int width = 0, height = 0;
};
TextExtent MeasureText(const TextFont& font, const std::string& text);

// Draws the text with its top-left at (x, y), anti-aliased by drawing the glyphs at twice the
// size over the doubled background and averaging each 2 x 2 block; the text lands one pixel left
// of x. Only the box of text width + 10 by text height at (x, y) changes; only the part of it
// that lies on the canvas is rendered, so a text far larger than the canvas costs no more than
// the canvas. Returns false when some of the glyphs lie off the canvas.
bool WriteAntiAlias(Raster& canvas, const TextFont& font, int x, int y, const std::string& text);

}  // namespace ink
