#pragma once
// The patch painter marks a patch by filling it with a marker colour in its work raster, then
// reads the marker pixels inside the patch's box. Scanning the whole box for them cost as much as
// growing the patch; the fill's own row spans give the same pixels, as long as no marker from
// elsewhere lies in the box. Markers left outside a box (a fill that ran past it into pixels of
// the same colour, or rings of the marker colour that made no patch) are remembered as areas,
// and a box that touches one is scanned as before.

#include <vector>

#include "canvas.h"
#include "raster.h"

namespace ink {

// Red 255, green 127, blue 0.
inline constexpr Bgr kPatchMarker{0, 127, 255};

// Pixels left .. right (inclusive) of row y.
struct Span {
    int y = 0, left = 0, right = 0;
};

// Replaces the 4-connected area of `from` around (x, y) by `to`, a row span at a time; spans
// receives the spans replaced.
void FillConnected(Raster& r, int x, int y, Bgr from, Bgr to, std::vector<Point>& stack,
                   std::vector<Span>& spans);

class PatchMarkers {
  public:
    // Fills the area of `seed` around (x, y) with the marker and returns the marker pixels of
    // the work raster inside box, as row spans.
    const std::vector<Span>& mark(Raster& work, int x, int y, Bgr seed, const Rect& box);
    // The work raster was made white over `area`.
    void cleared(const Rect& area);
    // A grow of `seed` that painted no patch left its pixels in box uncleared.
    void leftBehind(Bgr seed, const Rect& box);

  private:
    bool touchesStray(const Rect& box) const;
    void scanBox(const Raster& work, const Rect& box);

    std::vector<Rect> strays_;  // may hold markers; right and bottom excluded
    std::vector<Point> stack_;
    std::vector<Span> filled_, markers_;
};

}  // namespace ink
