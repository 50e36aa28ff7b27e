/*
 * Keeps a retouch mask of one byte per pixel, where 255 means untouched. StampBrush lowers mask
 * entries under a scaled brush shape and tints the matching tile. PaintedBox finds the box of
 * lowered entries plus a margin. BlendThroughMask then mixes a rendered raster into the drawing,
 * with 255 keeping the drawing and 0 taking the rendered pixel. The mask must be reset to the
 * drawing's size before stamping.
 */
#include "retouch_brush.h"

#include <algorithm>
#include <cmath>

#include "resample.h"

namespace ink {

void RetouchMask::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    entries_.assign(static_cast<size_t>(width_) * height_, 255);
}

void RetouchMask::clear() {
    std::fill(entries_.begin(), entries_.end(), 255);
}

Raster MakeBrushShape() {
    // Full effect inside 55 % of the radius, then a smooth fall to nothing at the rim, so that
    // strokes blend into the drawing without a visible edge.
    Raster shape(kBrushShapeSize, kBrushShapeSize);
    const double centre = (kBrushShapeSize - 1) / 2.0, radius = kBrushShapeSize / 2.0;
    for (int y = 0; y < kBrushShapeSize; ++y)
        for (int x = 0; x < kBrushShapeSize; ++x) {
            const double d = std::hypot(x - centre, y - centre) / radius;
            const double t = std::clamp((d - 0.55) / 0.45, 0.0, 1.0);
            // The smoothstep t * t * (3 - 2 * t) goes from 0 at the centre to 255 at the rim; d =
            // 0.775 gives t = 0.5 and the value 128.
            const auto v = static_cast<uint8_t>(std::lround(255 * t * t * (3 - 2 * t)));
            shape.setPixel(x, y, {v, v, v});
        }
    return shape;
}

int BrushWeight(int c, int strength) {
    // strength 100 returns c unchanged, and strength 0 gives 255 (no effect). For example strength
    // 60 maps c = 0 to 102 and c = 255 to 255.
    return c * strength / 100 + (100 - strength) * 255 / 100;
}

void WeighBrushPicture(Raster& picture, int strength) {
    // A 256-entry table costs one lookup per byte; each row is weighted up to its stride, which
    // covers all three channels.
    uint8_t weights[256];
    for (int c = 0; c < 256; ++c) weights[c] = static_cast<uint8_t>(BrushWeight(c, strength));
    for (int y = 0; y < picture.height(); ++y) {
        uint8_t* row = picture.scanLine(y);
        for (size_t i = 0; i < picture.stride(); ++i) row[i] = weights[row[i]];
    }
}

void StampBrush(const Raster& brushShape, int strength, Raster& tile, RetouchMask& mask, int x,
                int y) {
    if (tile.empty()) return;
    Raster shape(tile.width(), tile.height());
    ResizeBitmap(brushShape, shape);
    for (int i = 0; i < shape.height(); ++i)
        for (int j = 0; j < shape.width(); ++j) {
            const Bgr s = shape.pixel(j, i);
            const int c = s.r;
            // At the centre (c = 0) the tile pixel gets red and blue of at least 150 and green 0.
            // The shape's channels are equal, so s.g and s.b follow c.
            if (c < 250) {
                Bgr t = tile.pixel(j, i);
                t.r = static_cast<uint8_t>(std::max<int>(t.r, 150 - c));
                t.g = static_cast<uint8_t>(std::min<int>(t.g, std::min(255, 3 * s.g)));
                t.b = static_cast<uint8_t>(std::max<int>(t.b, 150 - s.b));
                tile.setPixel(j, i, t);
            }
            if (mask.contains(x + j, y + i)) {
                uint8_t& m = mask.at(x + j, y + i);
                // Taking the minimum means overlapping stamps keep the strongest effect, and a
                // later stamp never weakens an earlier one.
                m = static_cast<uint8_t>(std::min<int>(m, BrushWeight(c, strength)));
            }
        }
}

std::optional<Rect> PaintedBox(const RetouchMask& mask, int margin) {
    // The box starts inverted, so x1 stays -1 when every entry is still 255.
    int x0 = mask.width(), y0 = mask.height(), x1 = -1, y1 = -1;
    for (int x = 0; x < mask.width(); ++x)
        for (int y = 0; y < mask.height(); ++y)
            if (mask.at(x, y) != 255) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return std::nullopt;
    return Rect{std::max(0, x0 - margin), std::max(0, y0 - margin),
                std::min(mask.width(), x1 + margin), std::min(mask.height(), y1 + margin)};
}

void BlendThroughMask(Raster& drawing, const Rect& box, const Raster& rendered,
                      const RetouchMask& mask) {
    for (int row = 0; row < box.height(); ++row)
        for (int col = 0; col < box.width(); ++col) {
            const int x = box.left + col, y = box.top + row;
            // The drawing and the mask are indexed in picture coordinates and the rendered raster
            // relative to the box; any pixel outside one of them is skipped.
            if (!drawing.contains(x, y) || !mask.contains(x, y) || !rendered.contains(col, row))
                continue;
            const int w = mask.at(x, y);
            uint8_t* d = drawing.scanLine(y) + 3 * x;
            const uint8_t* l = rendered.scanLine(row) + 3 * col;
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>((w * d[k] + (255 - w) * l[k]) / 255);
        }
}

}  // namespace ink
