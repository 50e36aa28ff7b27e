#pragma once
// Text drawn onto rasters with the platform's fonts. Headless runs get an offscreen graphical
// application object the first time text is measured or drawn.

#include <string>

#include "U_graphics/raster.h"
#include "text_settings.h"

namespace ink {

// Creates the offscreen application object when there is none. Throws std::runtime_error when a
// non-graphical one already exists.
void EnsureTextRendering();

// True when the font family is installed.
bool FontInstalled(const std::string& name);

// Width and height of the text in the font, as a canvas measures them.
struct TextExtent {
    int width = 0, height = 0;
};
TextExtent MeasureText(const TextFont& font, const std::string& text);

// Draws the text with its top-left at (x, y), anti-aliased by drawing the glyphs at twice the
// size over the doubled background and averaging each 2 x 2 block; the text lands one pixel left
// of x. Only the box of text width + 10 by text height at (x, y) changes.
void WriteAntiAlias(Raster& canvas, const TextFont& font, int x, int y, const std::string& text);

}  // namespace ink
