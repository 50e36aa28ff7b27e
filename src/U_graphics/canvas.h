#pragma once
// Drawing primitives over a Raster, with the pen-and-brush model the styles are written in.
// Lines exclude their end point, as every LineTo does.

#include "raster.h"

namespace ink {

class Canvas {
  public:
    explicit Canvas(Raster& raster) : raster_(raster) {}

    Bgr penColor = kBlack;
    Bgr brushColor = kWhite;

    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int x, int y);
    void FillRect(const Rect& r) { raster_.fillRect(r, brushColor); }
    void setPixel(int x, int y, Bgr c) {
        if (raster_.contains(x, y)) raster_.setPixel(x, y, c);
    }
    int penX() const { return penX_; }
    int penY() const { return penY_; }

  private:
    Raster& raster_;
    int penX_ = 0, penY_ = 0;
};

}  // namespace ink
