#pragma once
// The 24-bit picture every engine routine works on: B, G, R bytes, contiguous rows, row 0 on top.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pixel_memory.h"

namespace ink {

struct Bgr {
    uint8_t b = 255, g = 255, r = 255;
    friend bool operator==(const Bgr&, const Bgr&) = default;
};

inline constexpr Bgr kWhite{255, 255, 255};
inline constexpr Bgr kBlack{0, 0, 0};

// Left, top inclusive; right, bottom exclusive.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Largest picture the program accepts where pictures enter it.
inline constexpr int kMaxRasterWidth = 32768;
inline constexpr int kMaxRasterHeight = 15001;

class Raster {
  public:
    Raster() = default;
    Raster(int width, int height, Bgr fillColour = kWhite);
    // Copies of a large picture are written on several threads (see PixelAllocatorForOverwrite).
    Raster(const Raster& other);
    Raster& operator=(const Raster& other);
    Raster(Raster&&) noexcept = default;
    Raster& operator=(Raster&&) noexcept = default;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    size_t stride() const { return static_cast<size_t>(width_) * 3; }

    uint8_t* scanLine(int y) { return data_.data() + static_cast<size_t>(y) * stride(); }
    const uint8_t* scanLine(int y) const {
        return data_.data() + static_cast<size_t>(y) * stride();
    }
    uint8_t* bits() { return data_.data(); }
    const uint8_t* bits() const { return data_.data(); }
    size_t byteSize() const { return data_.size(); }

    Bgr pixel(int x, int y) const {
        const uint8_t* p = scanLine(y) + 3 * x;
        return {p[0], p[1], p[2]};
    }
    void setPixel(int x, int y, Bgr c) {
        uint8_t* p = scanLine(y) + 3 * x;
        p[0] = c.b;
        p[1] = c.g;
        p[2] = c.r;
    }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Keeps the overlapping top-left area; new pixels are white. Negative sizes count as 0.
    void setSize(int width, int height);
    // Sized and filled afresh, in the storage it has when that is large enough: a fresh
    // allocation of a large picture costs more in page faults than the fill.
    void reset(int width, int height, Bgr colour = kWhite);
    void assign(const Raster& other) { *this = other; }
    void fill(Bgr colour);
    void fillRect(const Rect& r, Bgr colour);

    // Copies srcRect of src onto dstRect of this raster, stretching by nearest pixel when the
    // sizes differ; a negative width or height mirrors. Parts outside either raster are skipped.
    void copyRect(const Rect& dstRect, const Raster& src, const Rect& srcRect);
    // Blits src with its top-left corner at (x, y), clipped to this raster.
    void draw(const Raster& src, int x, int y);

    friend bool operator==(const Raster& a, const Raster& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.data_ == b.data_;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    // Sized for width_ x height_ with its bytes left to be written, fresh storage only when the
    // present one is too small.
    void resizeForOverwrite();
    void copyFrom(const Raster& other);

    std::vector<uint8_t, PixelAllocatorForOverwrite<uint8_t>> data_;
};

}  // namespace ink
