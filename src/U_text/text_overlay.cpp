/*
 * Places, draws and erases the add-text window's text on the drawing. SetPos turns a choice of
 * 1..9 into scroll positions, kept inside the ranges that FormActivate and setMinimums set.
 * WriteText saves the pixels under the text's box before drawing, so EraseText can paste them
 * back, and TextChange erases and then rewrites. TextChange does nothing until FormActivate has
 * set ready_, and a backup must exist before any erase.
 */
#include "text_overlay.h"

#include <algorithm>
#include <cstdint>

#include "text_rendering.h"

namespace ink {

namespace {

// The text as the window draws it: followed by one blank.
std::string Drawn(const TextSettings& s) {
    return s.text + " ";
}

bool ItalicAlone(const TextFont& f) {
    return f.italic && !f.bold && !f.underline && !f.strikeout;
}

}  // namespace

// Raising the minimum above the maximum drags the maximum along and reclamps the position: with
// 0..100 at 50, setMin(120) gives 120..120 at 120.
void ScrollPosition::setMin(int v) {
    min = v;
    max = std::max(max, min);
    setPosition(position);
}

void ScrollPosition::setMax(int v) {
    max = v;
    min = std::min(min, max);
    setPosition(position);
}

void ScrollPosition::setPosition(int v) {
    position = std::max(min, std::min(v, max));
}

PictureOffset PictureOffsetOf(const TextPlacement& p) {
    if (!p.frameOn) return {};
    return {(p.drawingWidth - p.sourceWidth) / 2, (p.drawingHeight - p.sourceHeight) / 2};
}

void TextOverlay::SetPos(const TextSettings& s, const TextPlacement& p) {
    if (s.position < 1 || s.position > 9) return;
    const TextExtent e = MeasureText(s.font, s.text);
    const int tw = e.width, th = e.height;
    // For italic text alone, the right column measures the text with a trailing blank, which
    // places it further left by that blank's width.
    const int twRight = ItalicAlone(s.font) ? MeasureText(s.font, s.text + " ").width : tw;
    const auto [fx, fy] = PictureOffsetOf(p);
    // Choice 6 gives column 2 and row 1: against the right margin and centred vertically.
    const int column = (s.position - 1) % 3, row = (s.position - 1) / 3;
    const int xs[3] = {fx + 3, (p.drawingWidth - tw) / 2, p.drawingWidth - (fx + 3) - twRight};
    const int ys[3] = {fy + 3, (p.drawingHeight - th) / 2, p.drawingHeight - fy + 3 - th};
    x.setPosition(xs[column]);
    y.setPosition(ys[row]);
}

void TextOverlay::takeBackup(const TextSettings& s, const Raster& drawing) {
    const TextExtent e = MeasureText(s.font, Drawn(s));
    // The saved box starts 1 pixel left of and 5 pixels above the scroll position and is 50 pixels
    // wider and 20 taller than the drawn text. The 64-bit sums keep far positions from
    // overflowing, and a box wholly off the drawing yields an empty backup.
    bx_ = x.position - 1;
    by_ = y.position - 5;
    // Only what lies on the drawing is kept: the rest of the box is never drawn on.
    const int left = std::max(bx_, 0), top = std::max(by_, 0);
    const int right =
        static_cast<int>(std::min<int64_t>(int64_t{bx_} + e.width + 50, drawing.width()));
    const int bottom =
        static_cast<int>(std::min<int64_t>(int64_t{by_} + e.height + 20, drawing.height()));
    backupX_ = left;
    backupY_ = top;
    backup_ = Raster(std::max(right - left, 0), std::max(bottom - top, 0));
    backup_.copyRect({0, 0, backup_.width(), backup_.height()}, drawing,
                     {left, top, right, bottom});
}

void TextOverlay::drawText(const TextSettings& s, Raster& drawing) {
    bool whole = true;
    // The black shadow goes down and to the right by one pixel and is drawn first, so the text
    // covers it; whole stays true only if both fit.
    if (s.shadow) {
        TextFont shadow = s.font;
        shadow.colour = RgbColour(0, 0, 0);
        whole = WriteAntiAlias(drawing, shadow, bx_ + 1, by_ + 1, Drawn(s));
    }
    whole = WriteAntiAlias(drawing, s.font, bx_, by_, Drawn(s)) && whole;
    clipped_ = !whole;
}

void TextOverlay::WriteText(const TextSettings& s, Raster& drawing) {
    takeBackup(s, drawing);
    drawText(s, drawing);
}

void TextOverlay::EraseText(Raster& drawing) const {
    drawing.draw(backup_, backupX_, backupY_);
}

void TextOverlay::setMinimums(const TextSettings& s) {
    const TextExtent e = MeasureText(s.font, s.text);
    // The text may be scrolled up to 1.5 times its size off the left or top edge: a width of 200
    // gives a minimum of -300.
    x.setMin(-(e.width * 150 / 100));
    y.setMin(-(e.height * 150 / 100));
}

void TextOverlay::TextChange(const TextSettings& s, Raster& drawing, const TextPlacement& p) {
    if (!ready_) return;
    setMinimums(s);
    SetPos(s, p);
    EraseText(drawing);
    WriteText(s, drawing);
}

void TextOverlay::FormActivate(const TextSettings& s, Raster& drawing, const TextPlacement& p) {
    if (shown_) {
        TextChange(s, drawing, p);
        return;
    }
    setMinimums(s);
    x.setMax(drawing.width());
    y.setMax(drawing.height());
    if (s.position == kUserDefinedPosition) {
        const PictureOffset o = PictureOffsetOf(p);
        // A negative stored coordinate leaves that scroll position unchanged; the frame offset is
        // added so the text follows the picture.
        if (s.x >= 0) x.setPosition(s.x + o.x);
        if (s.y >= 0) y.setPosition(s.y + o.y);
    }
    // TextChange erases before it writes, so a backup of the current drawing must exist first.
    takeBackup(s, drawing);
    shown_ = true;
    ready_ = true;
    TextChange(s, drawing, p);
}

void TextOverlay::Button1Click(const TextSettings& s, Raster& drawing) {
    // The text is redrawn over the same box without a new backup, and clearing shown_ makes the
    // following FormClose leave it in place.
    EraseText(drawing);
    drawText(s, drawing);
    shown_ = false;
}

void TextOverlay::FormClose(Raster& drawing) {
    if (!shown_) return;
    EraseText(drawing);
    shown_ = false;
}

bool TextOverlay::TextBoxContains(const TextSettings& s, int px, int py) const {
    const TextExtent e = MeasureText(s.font, s.text);
    return px >= x.position && px < x.position + e.width && py >= y.position &&
           py < y.position + e.height;
}

void TextOverlay::CentreOn(const TextSettings& s, int px, int py) {
    const TextExtent e = MeasureText(s.font, s.text);
    x.setPosition(px - e.width / 2);
    y.setPosition(py - e.height / 2);
}

void TextOverlay::RememberUserPosition(TextSettings& s, const TextPlacement& p) const {
    const PictureOffset o = PictureOffsetOf(p);
    s.x = x.position - o.x;
    s.y = y.position - o.y;
}

void WriteConversionText(TextOverlay& overlay, const TextSettings& s, Raster& drawing,
                         const TextPlacement& p) {
    overlay.FormActivate(s, drawing, p);
    overlay.Button1Click(s, drawing);
    overlay.FormClose(drawing);
}

}  // namespace ink
