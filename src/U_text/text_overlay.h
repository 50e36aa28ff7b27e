#pragma once
// The add-text window's drawing state and steps, shared by the window and every conversion's
// text step: the backup under the text, its placement scroll bars and the shown flag.

#include "U_graphics/raster.h"
#include "text_settings.h"

namespace ink {

// The sizes placement depends on: the drawing's and the source image's recorded sizes, and
// whether the frame option is on.
struct TextPlacement {
    int drawingWidth = 0, drawingHeight = 0;
    int sourceWidth = 0, sourceHeight = 0;
    bool frameOn = false;
};

// Where the picture lies inside the drawing: the frame's margins while the frame option is on.
struct PictureOffset {
    int x = 0, y = 0;
};
PictureOffset PictureOffsetOf(const TextPlacement& p);

// A scroll bar's range and position; the position always lies in the range.
struct ScrollPosition {
    int min = 0, max = 100, position = 0;
    void setMin(int v);
    void setMax(int v);
    void setPosition(int v);
};

class TextOverlay {
  public:
    // The placement table: sets the scroll positions for choices 1..9; choice 0 leaves them.
    void SetPos(const TextSettings& s, const TextPlacement& p);
    // Takes a backup of the area under the text and draws the shadow and the text.
    void WriteText(const TextSettings& s, Raster& drawing);
    // Puts the backup back.
    void EraseText(Raster& drawing) const;
    // Text, font, colour, shadow or position changed: place and redraw (once the window is ready).
    void TextChange(const TextSettings& s, Raster& drawing, const TextPlacement& p);
    // The window's activation; every conversion's text step runs it too.
    void FormActivate(const TextSettings& s, Raster& drawing, const TextPlacement& p);
    // "OK": the text becomes part of the drawing. The window adds its history step and closes.
    void Button1Click(const TextSettings& s, Raster& drawing);
    // Closing: a text still shown is erased.
    void FormClose(Raster& drawing);
    // A new picture or a preview: the text on the drawing is no longer the window's to erase.
    void markNotShown() { shown_ = false; }
    // True when the drawing's point lies in the text's box: the scroll positions and the text's
    // measured width and height.
    bool TextBoxContains(const TextSettings& s, int px, int py) const;
    // Scroll positions that centre the text on the drawing's point, clamped to their ranges.
    void CentreOn(const TextSettings& s, int px, int py);
    // Keeps the scroll positions as the user-defined position, counted from the picture's corner
    // so that a frame added later moves the text with the picture instead of onto the frame.
    void RememberUserPosition(TextSettings& s, const TextPlacement& p) const;

    bool shown() const { return shown_; }
    bool ready() const { return ready_; }
    // The text last drawn did not fit on the drawing: only the part inside it shows.
    bool clipped() const { return clipped_; }
    ScrollPosition x, y;

  private:
    void setMinimums(const TextSettings& s);
    void takeBackup(const TextSettings& s, const Raster& drawing);
    void drawText(const TextSettings& s, Raster& drawing);

    Raster backup_;  // the part of the box at (bx, by) that lies on the drawing
    int bx_ = 0, by_ = 0;
    int backupX_ = 0, backupY_ = 0;
    bool clipped_ = false;
    bool shown_ = false;
    bool ready_ = false;
};

// The text step of a conversion: activation, "OK", close.
void WriteConversionText(TextOverlay& overlay, const TextSettings& s, Raster& drawing,
                         const TextPlacement& p);

}  // namespace ink
