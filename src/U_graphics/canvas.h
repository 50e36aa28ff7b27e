#pragma once
// Drawing primitives over a Raster, with the pen-and-brush model the styles are written in.
//
// One coverage rule for every shape: a shape's rectangle runs from (left, top) to (right, bottom)
// with right and bottom excluded; a filled shape covers the pixels whose coordinates lie inside
// it (polygons: even-odd rule, an edge's lower end excluded); its outline is drawn over it with
// the pen. Lines exclude their end point, as every LineTo does.

#include <span>
#include <vector>

#include "raster.h"

namespace ink {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

class Canvas {
public:
    explicit Canvas(Raster& raster) : raster_(raster) {}
    Raster& raster() { return raster_; }

    Bgr penColor = kBlack;
    int penWidth = 1;
    Bgr brushColor = kWhite;
    bool brushClear = false;  // shapes are outlined only

    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int x, int y);
    int penX() const { return penX_; }
    int penY() const { return penY_; }

    // Pixels: clipped reads and writes.
    Bgr pixel(int x, int y) const { return raster_.contains(x, y) ? raster_.pixel(x, y) : kWhite; }
    void setPixel(int x, int y, Bgr c) {
        if (raster_.contains(x, y)) raster_.setPixel(x, y, c);
    }

    void FillRect(const Rect& r) { raster_.fillRect(r, brushColor); }
    // Outline in the pen colour, inside filled with the brush.
    void Rectangle(const Rect& r);
    // The ellipse inscribed in the rectangle.
    void Ellipse(const Rect& r);
    // A closed polygon through the points.
    void Polygon(std::span<const Point> points);
    // Fills, with the brush, the 4-connected area around (x, y) that has the given colour.
    void FloodFillSurface(int x, int y, Bgr surface);
    // Fills, with the brush, the 4-connected area around (x, y) bounded by the border colour.
    void FloodFillBorder(int x, int y, Bgr border);
    // Stretches the whole picture onto the rectangle (nearest pixel).
    void StretchDraw(const Rect& r, const Raster& picture);
    void Draw(int x, int y, const Raster& picture) { raster_.draw(picture, x, y); }
    void CopyRect(const Rect& dst, const Raster& src, const Rect& srcRect) {
        raster_.copyRect(dst, src, srcRect);
    }

private:
    void plot(int x, int y);  // one pen dot of the pen's width
    void hline(int x0, int x1, int y, Bgr c);
    template <typename Inside>
    void floodFill(int x, int y, Inside inside);

    Raster& raster_;
    int penX_ = 0, penY_ = 0;
};

// The horizontal span [x0, x1] of row y covered by the ellipse inscribed in r; false when the row
// misses it.
bool EllipseSpan(const Rect& r, int y, int& x0, int& x1);

}  // namespace ink
