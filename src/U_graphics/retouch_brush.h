#pragma once
// The retouch brush: the mask painted over the drawing, the brush stamp that lowers it and tints
// the painted area, and the blend that lays a rendered style into the drawing through it.

#include <cstdint>
#include <optional>
#include <vector>

#include "raster.h"

namespace ink {

// One byte per drawing pixel, indexed [x][y]: 255 untouched, lower values take more of the
// rendered style.
class RetouchMask {
  public:
    RetouchMask() = default;
    RetouchMask(int width, int height) { reset(width, height); }
    // Sized afresh, every entry 255.
    void reset(int width, int height);
    void clear();  // every entry back to 255
    void release() { *this = RetouchMask(); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return entries_.empty(); }
    uint8_t at(int x, int y) const { return entries_[static_cast<size_t>(x) * height_ + y]; }
    uint8_t& at(int x, int y) { return entries_[static_cast<size_t>(x) * height_ + y]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> entries_;
};

inline constexpr int kBrushShapeSize = 200;
inline constexpr int kBrushSizeMin = 5, kBrushSizeMax = 199, kBrushSizeDefault = 99;
inline constexpr int kBrushStrengthMin = 5, kBrushStrengthMax = 100;

// The 200 x 200 brush shape, grey: black in the middle (full effect), fading to white at the rim.
Raster MakeBrushShape();

// The weight of a brush-shape value c at strength s: c x s div 100 + (100 - s) x 255 div 100.
int BrushWeight(int c, int strength);

// Every channel of the raster replaced by its brush weight (the brush window's picture).
void WeighBrushPicture(Raster& picture, int strength);

// Brush size rounded up to an even number of pixels: the side of one stamp.
inline int StampSide(int brushSize) {
    return brushSize + (brushSize & 1);
}

// Marks one stamp: the brush shape resampled to the tile's size, its top-left corner at (x, y) of
// the drawing. Lowers the mask to the brush weight where the drawing is, and tints the tile where
// the shape is darker than 250.
void StampBrush(const Raster& brushShape, int strength, Raster& tile, RetouchMask& mask, int x,
                int y);

// The box of every mask entry below 255, widened by `margin` on each side and kept within the
// mask; nullopt when nothing is painted.
std::optional<Rect> PaintedBox(const RetouchMask& mask, int margin);

// Blends `rendered` (the box's size) into the drawing's box through the mask: each channel
// D := (w x D + (255 - w) x L) div 255 for the pixels of the box that lie in the drawing.
void BlendThroughMask(Raster& drawing, const Rect& box, const Raster& rendered,
                      const RetouchMask& mask);

}  // namespace ink
