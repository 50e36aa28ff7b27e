#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ink {

void Canvas::hline(int x0, int x1, int y, Bgr c) {
    raster_.fillRect({x0, y, x1 + 1, y + 1}, c);
}

namespace {

// Whether floor or ceil of v + n, for any integer n of a picture's range, is that of v plus n: v
// is far enough from a whole number that the rounding of the sum cannot cross it.
bool ShiftsExactly(double v) {
    return std::abs(v - std::nearbyint(v)) > 1e-6;
}

}  // namespace

// The pen's disc, at the origin, row by row: every disc is this one shifted, except for rows whose
// ends lie so close to a whole number that they are worked out where the disc is.
void Canvas::takePenDisc() {
    disc_.clear();
    const int w = penWidth;
    const Rect r{0, 0, w, w};
    const double half = w / 2.0;
    for (int row = 0; row < w; ++row) {
        DiscRow d;
        d.covered = EllipseSpan(r, row, d.x0, d.x1);
        const double dy = (row + 0.5 - half) / half;
        const double reach = half * std::sqrt(std::max(1.0 - dy * dy, 0.0));
        d.shifts =
            ShiftsExactly(half - reach - 0.5 - 1e-9) && ShiftsExactly(half + reach - 0.5 + 1e-9);
        disc_.push_back(d);
    }
    discWidth_ = w;
}

void Canvas::plot(int x, int y) {
    if (penWidth <= 1) {
        setPixel(x, y, penColor);
        return;
    }
    // A round pen: the disc of the pen's diameter centred on the point.
    if (discWidth_ != penWidth) takePenDisc();
    const int half = penWidth / 2, left = x - half, top = y - half;
    if (left + penWidth <= 0 || left >= raster_.width()) return;  // wholly beside the picture
    const Rect disc{left, top, left + penWidth, top + penWidth};
    for (int k = 0; k < penWidth; ++k) {
        const int row = top + k;
        if (row < 0 || row >= raster_.height()) continue;
        const DiscRow& d = disc_[k];
        int x0 = left + d.x0, x1 = left + d.x1;
        if (d.shifts ? d.covered : EllipseSpan(disc, row, x0, x1)) hline(x0, x1, row, penColor);
    }
}

void Canvas::LineTo(int x, int y) {
    // The end point is left for the next segment.
    if (penWidth <= 1)
        LinePixels(penX_, penY_, x, y, [this](int px, int py) { setPixel(px, py, penColor); });
    else
        LinePixels(penX_, penY_, x, y, [this](int px, int py) { plot(px, py); });
    MoveTo(x, y);
}

void Canvas::Rectangle(const Rect& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (!brushClear) raster_.fillRect(r, brushColor);
    MoveTo(r.left, r.top);
    LineTo(r.right - 1, r.top);
    LineTo(r.right - 1, r.bottom - 1);
    LineTo(r.left, r.bottom - 1);
    LineTo(r.left, r.top);
}

bool EllipseSpan(const Rect& r, int y, int& x0, int& x1) {
    if (r.right <= r.left || r.bottom <= r.top || y < r.top || y >= r.bottom) return false;
    // The ellipse inscribed in the rectangle's area covers the pixels whose centres it holds.
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double a = (r.right - r.left) / 2.0, b = (r.bottom - r.top) / 2.0;
    const double dy = (y + 0.5 - cy) / b;
    const double t = 1.0 - dy * dy;
    if (t < -1e-9) return false;
    const double half = a * std::sqrt(std::max(t, 0.0));
    x0 = static_cast<int>(std::ceil(cx - half - 0.5 - 1e-9));
    x1 = static_cast<int>(std::floor(cx + half - 0.5 + 1e-9));
    return x0 <= x1;
}

void Canvas::Ellipse(const Rect& r) {
    // Rows outside the picture draw nothing; the pen's disc reaches half its width up and the
    // rest of it down. The spans of the rows needed are worked out once.
    const int h = raster_.height(), half = penWidth / 2;
    const int top = std::max(r.top, 0), bottom = std::min(r.bottom, h);
    const int penFirst = penWidth > 1 ? std::max(r.top, half - penWidth + 1) : top;
    const int penLast = penWidth > 1 ? std::min(r.bottom - 1, h - 1 + half) : top - 1;
    const int first = std::min(top - 1, penFirst), last = std::max(bottom, penLast);
    if (first > last) return;
    spans_.resize(static_cast<size_t>(last - first + 1));
    for (int y = first; y <= last; ++y) {
        EllipseRow& s = spans_[y - first];
        s.on = EllipseSpan(r, y, s.x0, s.x1);
    }
    auto span = [&](int y) -> const EllipseRow& { return spans_[y - first]; };
    for (int y = top; y < bottom; ++y) {
        const EllipseRow& here = span(y);
        if (!here.on) continue;
        const EllipseRow& up = span(y - 1);
        const EllipseRow& down = span(y + 1);
        const int x0 = here.x0, x1 = here.x1;
        // A pixel is on the outline when a 4-neighbour lies outside the ellipse.
        const int in0 = std::max({x0 + 1, up.on ? up.x0 : x1 + 1, down.on ? down.x0 : x1 + 1});
        const int in1 = std::min({x1 - 1, up.on ? up.x1 : x0 - 1, down.on ? down.x1 : x0 - 1});
        if (in0 <= in1) {
            if (!brushClear) hline(in0, in1, y, brushColor);
            hline(x0, in0 - 1, y, penColor);
            hline(in1 + 1, x1, y, penColor);
        } else {
            hline(x0, x1, y, penColor);
        }
    }
    // A wider pen traces the outline with its disc.
    for (int y = penFirst; y <= penLast; ++y) {
        const EllipseRow& s = span(y);
        if (!s.on) continue;
        plot(s.x0, y);
        plot(s.x1, y);
    }
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.empty()) return;
    if (!brushClear)
        PolygonFillSpans(points, raster_.height(),
                         [this](int y, int x0, int x1) { hline(x0, x1, y, brushColor); });
    MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
    LineTo(points[0].x, points[0].y);
    if (points.size() == 1) plot(points[0].x, points[0].y);
}

template <typename Inside>
void Canvas::floodFill(int x, int y, Inside inside) {
    if (!raster_.contains(x, y) || !inside(raster_.pixel(x, y))) return;
    // Scanline fill over a visited mask, so a brush of the surface colour cannot loop.
    const int w = raster_.width(), h = raster_.height();
    std::vector<uint8_t> seen(static_cast<size_t>(w) * h, 0);
    std::vector<Point> stack{{x, y}};
    while (!stack.empty()) {
        Point p = stack.back();
        stack.pop_back();
        auto fillable = [&](int px, int py) {
            return !seen[static_cast<size_t>(py) * w + px] && inside(raster_.pixel(px, py));
        };
        if (!fillable(p.x, p.y)) continue;
        int l = p.x, r = p.x;
        while (l > 0 && fillable(l - 1, p.y)) --l;
        while (r < w - 1 && fillable(r + 1, p.y)) ++r;
        for (int i = l; i <= r; ++i) seen[static_cast<size_t>(p.y) * w + i] = 1;
        hline(l, r, p.y, brushColor);
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            for (int i = l; i <= r; ++i)
                if (fillable(i, ny) && (i == l || !fillable(i - 1, ny))) stack.push_back({i, ny});
        }
    }
}

void Canvas::FloodFillSurface(int x, int y, Bgr surface) {
    floodFill(x, y, [surface](Bgr c) { return c == surface; });
}

void Canvas::FloodFillBorder(int x, int y, Bgr border) {
    floodFill(x, y, [border](Bgr c) { return !(c == border); });
}

void Canvas::StretchDraw(const Rect& r, const Raster& picture) {
    raster_.copyRect(r, picture, {0, 0, picture.width(), picture.height()});
}

}  // namespace ink
