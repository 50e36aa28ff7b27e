#include "raster.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "parallel_rows.h"

namespace ink {

namespace {

// From this many pixels on, a whole-raster fill or copy runs in bands of rows on the row
// threads: on fresh storage, the page faults then come on every core at once.
constexpr int64_t kBandedMemoryPixels = 1'000'000;

template <typename Band>
void ForRowBands(int width, int height, Band band) {
    if (int64_t{width} * height < kBandedMemoryPixels)
        band(0, height);
    else
        ParallelRows(0, height, width, band);
}

}  // namespace

Raster::Raster(int width, int height, Bgr fillColour) {
    reset(width, height, fillColour);
}

void Raster::setSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    decltype(data_) next(static_cast<size_t>(width) * height * 3, 255);
    const int keepW = std::min(width, width_);
    const int keepH = std::min(height, height_);
    for (int y = 0; y < keepH; ++y)
        std::memcpy(next.data() + static_cast<size_t>(y) * width * 3, scanLine(y),
                    static_cast<size_t>(keepW) * 3);
    data_ = std::move(next);
    width_ = width;
    height_ = height;
}

Raster::Raster(const Raster& other) {
    copyFrom(other);
}

Raster& Raster::operator=(const Raster& other) {
    if (this != &other) copyFrom(other);
    return *this;
}

void Raster::copyFrom(const Raster& other) {
    width_ = other.width_;
    height_ = other.height_;
    resizeForOverwrite();
    if (data_.empty()) return;
    ForRowBands(width_, height_, [&](int first, int last) {
        std::memcpy(scanLine(first), other.scanLine(first), stride() * (last - first));
    });
}

void Raster::resizeForOverwrite() {
    const size_t bytes = static_cast<size_t>(width_) * height_ * 3;
    // Growing in place would copy the old bytes first, for nothing.
    if (bytes > data_.capacity()) decltype(data_)().swap(data_);
    data_.resize(bytes);
}

void Raster::reset(int width, int height, Bgr colour) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    resizeForOverwrite();
    fill(colour);
}

void Raster::fill(Bgr colour) {
    ForRowBands(width_, height_, [&](int first, int last) {
        fillRect({0, first, width_, last}, colour);
    });
}

void Raster::fillRect(const Rect& r, Bgr colour) {
    const int l = std::max(r.left, 0), t = std::max(r.top, 0);
    const int rr = std::min(r.right, width_), b = std::min(r.bottom, height_);
    if (l >= rr || t >= b) return;
    // Paint the first row, then copy it: a per-pixel loop over every row is several times slower.
    // The row is laid in blocks of sixteen pixels (48 bytes, a whole number of pixels and of
    // vectors) from a pattern that doubles itself.
    uint8_t pattern[48] = {colour.b, colour.g, colour.r};
    std::memcpy(pattern + 3, pattern, 3);
    std::memcpy(pattern + 6, pattern, 6);
    std::memcpy(pattern + 12, pattern, 12);
    std::memcpy(pattern + 24, pattern, 24);
    uint8_t* first = scanLine(t) + 3 * l;
    const size_t bytes = static_cast<size_t>(rr - l) * 3;
    size_t done = 0;
    for (; done + sizeof pattern <= bytes; done += sizeof pattern)
        std::memcpy(first + done, pattern, sizeof pattern);
    std::memcpy(first + done, pattern, bytes - done);
    for (int y = t + 1; y < b; ++y) std::memcpy(scanLine(y) + 3 * l, first, bytes);
}

namespace {
// Source coordinate for destination offset d of a span of length dstLen mapped onto srcLen
// (both possibly negative for a mirrored span): the pixel whose centre is nearest.
inline int mapNearest(int d, int dstLen, int srcStart, int srcLen) {
    const int64_t dl = dstLen < 0 ? -dstLen : dstLen;
    const int64_t sl = srcLen < 0 ? -srcLen : srcLen;
    int64_t off = (static_cast<int64_t>(d) * sl) / dl;
    return srcLen < 0 ? srcStart - 1 - static_cast<int>(off) : srcStart + static_cast<int>(off);
}
}  // namespace

void Raster::copyRect(const Rect& dstRect, const Raster& src, const Rect& srcRect) {
    const int dw = dstRect.width(), dh = dstRect.height();
    const int sw = srcRect.width(), sh = srcRect.height();
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
    // A mirrored destination is the same as a mirrored source onto a normal destination.
    const int dLeft = dw > 0 ? dstRect.left : dstRect.right;
    const int dTop = dh > 0 ? dstRect.top : dstRect.bottom;
    const int sStartX = dw > 0 ? srcRect.left : srcRect.right;
    const int sStartY = dh > 0 ? srcRect.top : srcRect.bottom;
    const int sLenX = dw > 0 ? sw : -sw;
    const int sLenY = dh > 0 ? sh : -sh;
    const int adw = dw > 0 ? dw : -dw, adh = dh > 0 ? dh : -dh;

    const bool sameSize =
        adw == (sLenX < 0 ? -sLenX : sLenX) && adh == (sLenY < 0 ? -sLenY : sLenY);
    if (sameSize && sLenX > 0 && sLenY > 0 && &src != this) {
        // Fast path: plain clipped row copies.
        for (int j = 0; j < adh; ++j) {
            const int dy = dTop + j, sy = sStartY + j;
            if (dy < 0 || dy >= height_ || sy < 0 || sy >= src.height_) continue;
            int i0 = std::max({0, -dLeft, -sStartX});
            int i1 = std::min({adw, width_ - dLeft, src.width_ - sStartX});
            if (i0 >= i1) continue;
            std::memcpy(scanLine(dy) + 3 * (dLeft + i0), src.scanLine(sy) + 3 * (sStartX + i0),
                        static_cast<size_t>(i1 - i0) * 3);
        }
        return;
    }
    const Raster* from = &src;
    Raster copy;
    if (&src == this) {
        copy = src;
        from = &copy;
    }
    // The columns map the same way on every row: once, as runs of neighbouring destination
    // columns taken from neighbouring source columns, each copied in one piece.
    struct Run {
        int dst, src, bytes;
    };
    std::vector<Run> runs;
    for (int i = 0; i < adw; ++i) {
        const int dx = dLeft + i;
        if (dx < 0 || dx >= width_) continue;
        const int sx = mapNearest(i, adw, sStartX, sLenX);
        if (sx < 0 || sx >= from->width_) continue;
        if (!runs.empty() && runs.back().dst + runs.back().bytes == 3 * dx &&
            runs.back().src + runs.back().bytes == 3 * sx)
            runs.back().bytes += 3;
        else
            runs.push_back({3 * dx, 3 * sx, 3});
    }
    for (int j = 0; j < adh; ++j) {
        const int dy = dTop + j;
        if (dy < 0 || dy >= height_) continue;
        const int sy = mapNearest(j, adh, sStartY, sLenY);
        if (sy < 0 || sy >= from->height_) continue;
        const uint8_t* srow = from->scanLine(sy);
        uint8_t* drow = scanLine(dy);
        for (const Run& r : runs) std::memcpy(drow + r.dst, srow + r.src, r.bytes);
    }
}

void Raster::draw(const Raster& src, int x, int y) {
    copyRect({x, y, x + src.width(), y + src.height()}, src, {0, 0, src.width(), src.height()});
}

}  // namespace ink
