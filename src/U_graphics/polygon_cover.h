#pragma once
// The pixels a filled polygon with its one-pixel outline covers, as Canvas::Polygon draws them,
// inside the polygon's bounding box, one bit per pixel, so a shape can be tested and laid
// without drawing it on a copy of the canvas.

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "canvas.h"

namespace ink {

class PolygonCover {
  public:
    // Points in the coordinates of a width x height box that holds them all.
    void take(std::span<const Point> points, int width, int height);

    // Calls run(first, last) for each run of covered columns [first, last) of row y inside
    // columns [from, to), left to right.
    template <typename Run>
    void forEachRun(int y, int from, int to, Run run) const {
        if (from >= to) return;
        const uint64_t* row = bits_.data() + static_cast<size_t>(y) * words_;
        if (words_ == 1) {  // most shapes: a row in one word
            uint64_t word = row[0] & ~uint64_t{0} << from;
            if (to < 64) word &= ~(~uint64_t{0} << to);
            while (word) {
                const int first = std::countr_zero(word);
                const int last = std::countr_zero(~(word | ((uint64_t{1} << first) - 1)));
                run(first, last);
                if (last == 64) break;
                word &= ~uint64_t{0} << last;
            }
            return;
        }
        const int lastWord = (to - 1) >> 6;
        int start = -1;  // the open run's first column
        for (int w = from >> 6; w <= lastWord; ++w) {
            uint64_t word = row[w];
            if (w == from >> 6) word &= ~uint64_t{0} << (from & 63);
            if (w == lastWord && (to & 63)) word &= ~(~uint64_t{0} << (to & 63));
            for (;;) {
                if (start < 0) {
                    if (!word) break;
                    start = (w << 6) + std::countr_zero(word);
                }
                // The first clear bit at or after the run's start ends it.
                const uint64_t before =
                    start >> 6 == w ? (uint64_t{1} << (start & 63)) - 1 : uint64_t{0};
                const int gap = std::countr_zero(~(word | before));
                if (gap == 64) break;  // the run goes on into the next word
                run(start, (w << 6) + gap);
                start = -1;
                word &= ~uint64_t{0} << gap;
            }
        }
        if (start >= 0) run(start, to);
    }

  private:
    void add(int y, int x0, int x1);

    int width_ = 0, height_ = 0, words_ = 0;
    std::vector<uint64_t> bits_;  // row y's bits from bits_[y * words_] on
};

}  // namespace ink
