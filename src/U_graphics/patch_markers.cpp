/*
 * Floods the area of one colour around a seed point with the marker colour and returns the marker
 * pixels inside a box as row spans, normally taken straight from the fill's own spans.
 * PatchMarkers keeps strays_, rectangles that may still hold marker pixels. mark adds the bounds
 * of filled pixels that fall outside the box, leftBehind adds a box whose marker-coloured seed
 * stayed, and cleared drops strays lying wholly inside a whitened area. When a box overlaps a
 * stray, or the seed already has the marker colour, the box is rescanned pixel by pixel. The
 * result lives in markers_, which the next mark overwrites.
 */
#include "patch_markers.h"

#include <algorithm>

namespace ink {

namespace {

bool Is(const uint8_t* p, Bgr c) {
    return p[0] == c.b && p[1] == c.g && p[2] == c.r;
}

void Put(uint8_t* p, Bgr c) {
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

}  // namespace

void FillConnected(Raster& r, int x, int y, Bgr from, Bgr to, std::vector<Point>& stack,
                   std::vector<Span>& spans) {
    spans.clear();
    // Filling a colour into itself would never end, because filled pixels still match `from` and
    // keep being pushed. A seed pixel of another colour fills nothing and leaves spans empty. The
    // seed must lie inside the raster; this is not checked.
    if (from == to || !Is(r.scanLine(y) + 3 * x, from)) return;
    const int W = r.width(), H = r.height();
    stack.assign(1, {x, y});
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        uint8_t* row = r.scanLine(p.y);
        // A point can be pushed more than once, and an earlier span may already have filled it.
        if (!Is(row + 3 * p.x, from)) continue;
        int left = p.x, right = p.x;
        while (left > 0 && Is(row + 3 * (left - 1), from)) --left;
        while (right < W - 1 && Is(row + 3 * (right + 1), from)) ++right;
        for (int i = left; i <= right; ++i) Put(row + 3 * i, to);
        spans.push_back({p.y, left, right});
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= H) continue;
            const uint8_t* next = r.scanLine(ny);
            // Only the leftmost pixel of each run of `from` under the span is pushed, so each run
            // is seeded once. For example, a neighbour row reading from, from, other, from pushes
            // two points.
            for (int i = left; i <= right; ++i)
                if (Is(next + 3 * i, from) && (i == left || !Is(next + 3 * (i - 1), from)))
                    stack.push_back({i, ny});
        }
    }
}

const std::vector<Span>& PatchMarkers::mark(Raster& work, int x, int y, Bgr seed, const Rect& box) {
    // Before the fill the box holds markers only where a stray area reaches into it, and a
    // seed of the marker colour fills nothing: its ring pixels are the markers.
    const bool scan = seed == kPatchMarker || touchesStray(box);
    FillConnected(work, x, y, seed, kPatchMarker, stack_, filled_);
    markers_.clear();
    // Starts inverted, with left at the width and right at 0, so the first span outside the box
    // sets it. It stays empty (left not below right) until a pixel outside the box is filled.
    Rect outside{work.width(), work.height(), 0, 0};  // the filled pixels outside the box
    const auto keepOutside = [&](int y, int left, int right) {
        if (left > right) return;
        outside = {std::min(outside.left, left), std::min(outside.top, y),
                   std::max(outside.right, right + 1), std::max(outside.bottom, y + 1)};
    };
    for (const Span& s : filled_) {
        if (s.y < box.top || s.y >= box.bottom) {
            keepOutside(s.y, s.left, s.right);
            continue;
        }
        const int left = std::max(s.left, box.left), right = std::min(s.right, box.right - 1);
        if (left <= right) markers_.push_back({s.y, left, right});
        // Takes the parts of the span left and right of the box; keepOutside skips the empty ones.
        // Example: span 2..9 with box columns 4 to 7 (right excluded) gives markers 4..6 and
        // outside parts 2..3 and 7..9.
        keepOutside(s.y, s.left, std::min(s.right, box.left - 1));
        keepOutside(s.y, std::max(s.left, box.right), s.right);
    }
    if (outside.left < outside.right) strays_.push_back(outside);
    // Replaces the markers built from spans with every marker pixel in the box, including those
    // from other fills.
    if (scan) scanBox(work, box);
    return markers_;
}

void PatchMarkers::cleared(const Rect& area) {
    // A stray that is only partly cleared stays, since markers may remain in its uncleared part.
    std::erase_if(strays_, [&](const Rect& s) { return Inside(s, area); });
}

void PatchMarkers::leftBehind(Bgr seed, const Rect& box) {
    if (seed == kPatchMarker) strays_.push_back(box);
}

bool PatchMarkers::touchesStray(const Rect& box) const {
    return std::any_of(strays_.begin(), strays_.end(),
                       [&](const Rect& s) { return Overlap(s, box); });
}

void PatchMarkers::scanBox(const Raster& work, const Rect& box) {
    markers_.clear();
    for (int y = box.top; y < box.bottom; ++y) {
        const uint8_t* row = work.scanLine(y);
        for (int x = box.left; x < box.right; ++x) {
            if (!Is(row + 3 * x, kPatchMarker)) continue;
            int right = x;
            while (right + 1 < box.right && Is(row + 3 * (right + 1), kPatchMarker)) ++right;
            markers_.push_back({y, x, right});
            x = right;
        }
    }
}

}  // namespace ink
