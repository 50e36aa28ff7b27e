// Median filter with a sliding histogram per channel (Huang): moving one column right adds the
// entering column and drops the leaving one, and the median is tracked from its last position.
// The clipped window and the even-count rule give exactly the sorted-samples result. Away from
// the border, the common 3 x 3 window takes a shorter way through sorted columns, and windows up
// to 11 x 11 are searched by rank, a vector of bytes at a time.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "filters.h"
#include "parallel_rows.h"
#include "window_rank.h"

namespace ink {

namespace {

// Histogram of one channel of the window, with a running rank position: `below` counts the
// samples smaller than `pivot`.
struct RankedHistogram {
    std::array<int, 256> count{};
    int pivot = 0;
    int below = 0;

    void clear() {
        count.fill(0);
        pivot = 0;
        below = 0;
    }
    void add(int v) {
        ++count[v];
        below += v < pivot;
    }
    void remove(int v) {
        --count[v];
        below -= v < pivot;
    }
    // The k-th smallest sample (k counted from 0; k < number of samples).
    int select(int k) {
        while (below > k) below -= count[--pivot];
        while (below + count[pivot] <= k) below += count[pivot++];
        return pivot;
    }
    // Median as the sorted samples give it: the middle one, or the two middle ones averaged
    // and rounded down.
    int median(int n) {
        const int upper = select(n / 2);
        if (n % 2 == 1) return upper;
        if (below <= n / 2 - 1) return upper;  // both middle samples share the value
        int lower = pivot - 1;
        while (count[lower] == 0) --lower;
        return (lower + upper) / 2;
    }
};

// One row of the median by sliding histograms (any size, any position).
void HistogramMedianRow(const std::vector<const uint8_t*>& rows, int w, int r, int y,
                        std::array<RankedHistogram, 3>& hist, uint8_t* out) {
    const int h = static_cast<int>(rows.size());
    const int top = std::max(y - r, 0), bottom = std::min(y + r, h - 1);
    const int rowCount = bottom - top + 1;
    for (auto& hc : hist) hc.clear();
    auto addColumn = [&](int x) {
        for (int yy = top; yy <= bottom; ++yy) {
            const uint8_t* p = rows[yy] + 3 * x;
            hist[0].add(p[0]);
            hist[1].add(p[1]);
            hist[2].add(p[2]);
        }
    };
    auto swapColumns = [&](int entering, int leaving) {
        for (int yy = top; yy <= bottom; ++yy) {
            const uint8_t* in = rows[yy] + 3 * entering;
            const uint8_t* gone = rows[yy] + 3 * leaving;
            for (int ch = 0; ch < 3; ++ch) {
                hist[ch].add(in[ch]);
                hist[ch].remove(gone[ch]);
            }
        }
    };
    auto removeColumn = [&](int x) {
        for (int yy = top; yy <= bottom; ++yy) {
            const uint8_t* p = rows[yy] + 3 * x;
            hist[0].remove(p[0]);
            hist[1].remove(p[1]);
            hist[2].remove(p[2]);
        }
    };

    int left = 0, right = std::min(r, w - 1);  // window columns, inclusive
    for (int x = left; x <= right; ++x) addColumn(x);
    for (int x = 0; x < w; ++x, out += 3) {
        if (x > 0) {
            const bool enters = x + r < w, leaves = x - r - 1 >= 0;
            if (enters && leaves)
                swapColumns(x + r, x - r - 1);
            else if (enters)
                addColumn(x + r);
            else if (leaves)
                removeColumn(x - r - 1);
            if (enters) ++right;
            if (leaves) ++left;
        }
        const int n = (right - left + 1) * rowCount;
        for (int ch = 0; ch < 3; ++ch) out[ch] = static_cast<uint8_t>(hist[ch].median(n));
    }
}

// Byte operations for the 3 x 3 median, one byte at a time or sixteen.
struct OneByte {
    using V = uint8_t;
    static V load(const uint8_t* p) { return *p; }
    static void store(uint8_t* p, V v) { *p = v; }
    static V min(V a, V b) { return std::min(a, b); }
    static V max(V a, V b) { return std::max(a, b); }
};

#if defined(__SSE2__)
struct SixteenBytes {
    using V = __m128i;
    static V load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
    static void store(uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
    static V min(V a, V b) { return _mm_min_epu8(a, b); }
    static V max(V a, V b) { return _mm_max_epu8(a, b); }
};
#endif

template <class B>
typename B::V Median3(typename B::V a, typename B::V b, typename B::V c) {
    return B::max(B::min(a, b), B::min(B::max(a, b), c));
}

// The 3 x 3 median at byte i of an inner row. With each column's three samples sorted, the
// median of the nine is the median of the largest low, the middle middle and the smallest high.
template <class B>
void MedianOfNine(const uint8_t* up, const uint8_t* mid, const uint8_t* down, int i, uint8_t* out) {
    typename B::V lo[3], mi[3], hi[3];
    for (int k = 0; k < 3; ++k) {
        const int o = i + 3 * (k - 1);
        const typename B::V a = B::load(up + o), b = B::load(mid + o), c = B::load(down + o);
        lo[k] = B::min(a, B::min(b, c));
        hi[k] = B::max(a, B::max(b, c));
        mi[k] = Median3<B>(a, b, c);
    }
    B::store(out + i,
             Median3<B>(B::max(lo[0], B::max(lo[1], lo[2])), Median3<B>(mi[0], mi[1], mi[2]),
                        B::min(hi[0], B::min(hi[1], hi[2]))));
}

// Pixels 1 .. w - 2 of an inner row of the 3 x 3 median (w >= 3), sixteen bytes at a time where
// the machine has the vectors.
void Median3x3InnerRow(const uint8_t* up, const uint8_t* mid, const uint8_t* down, int w,
                       uint8_t* out) {
    const int end = 3 * w - 3;
    int i = 3;
#if defined(__SSE2__)
    for (; i + 16 <= end; i += 16) MedianOfNine<SixteenBytes>(up, mid, down, i, out);
#endif
    for (; i < end; ++i) MedianOfNine<OneByte>(up, mid, down, i, out);
}

// Pixel x of row y, whose window rows all lie in the picture, from its clipped window sorted: at
// the left and right ends the count may be even. For radii up to kRankedRadius.
void SortedWindowPixel(const std::vector<const uint8_t*>& rows, int w, int r, int x, int y,
                       uint8_t* out) {
    const int left = std::max(x - r, 0), right = std::min(x + r, w - 1);
    for (int ch = 0; ch < 3; ++ch) {
        std::array<uint8_t, 121> v;
        int n = 0;
        for (int yy = y - r; yy <= y + r; ++yy)
            for (int column = left; column <= right; ++column) v[n++] = rows[yy][3 * column + ch];
        std::sort(v.begin(), v.begin() + n);
        out[3 * x + ch] = n % 2 ? v[n / 2] : static_cast<uint8_t>((v[n / 2 - 1] + v[n / 2]) / 2);
    }
}

// Windows up to 11 x 11 whole inside the picture have an odd count: their median is a plain rank.
constexpr int kRankedRadius = 5;

// An inner row (y - r .. y + r in the picture) for radii 2 .. kRankedRadius, w > 2 r: the
// pixels whose window is whole by rank, the r at each end by sorting.
void RankedInnerRow(const std::vector<const uint8_t*>& rows, int w, int r, int y, uint8_t* out) {
    const int q = 2 * r + 1;
    const uint8_t* window[2 * kRankedRadius + 1];
    for (int j = 0; j < q; ++j) window[j] = rows[y - r + j];
    WindowRankBytes(window, q, q * q / 2 + 1, out + 3 * r, 3 * (w - 2 * r));
    for (int x = 0; x < r; ++x) {
        SortedWindowPixel(rows, w, r, x, y, out);
        SortedWindowPixel(rows, w, r, w - 1 - x, y, out);
    }
}

}  // namespace

Raster MedianFilter(const Raster& source, int size) {
    const int w = source.width(), h = source.height();
    const int r = std::max(size / 2, 0);
    if (r == 0 || source.empty()) return source;

    Raster result(w, h);
    std::vector<const uint8_t*> rows(h);
    for (int y = 0; y < h; ++y) rows[y] = source.scanLine(y);
    // The common 3 x 3 window, whole inside the picture, by sorting columns of three; larger
    // ones up to 11 x 11 by rank.
    const bool small = r == 1 && w >= 3;
    const bool ranked = r >= 2 && r <= kRankedRadius && w > 2 * r;
    // Rows read only the source, so two threads take half the rows each, with their own
    // histograms.
    ComputeRowsInParallel(h, int64_t{w} * size, [&](int firstRow, int lastRow) {
        std::array<RankedHistogram, 3> hist;
        for (int y = firstRow; y < lastRow; ++y) {
            uint8_t* out = result.scanLine(y);
            const bool inner = y >= r && y < h - r;
            if (inner && ranked) {
                RankedInnerRow(rows, w, r, y, out);
            } else if (inner && small) {
                Median3x3InnerRow(rows[y - 1], rows[y], rows[y + 1], w, out);
                SortedWindowPixel(rows, w, 1, 0, y, out);
                SortedWindowPixel(rows, w, 1, w - 1, y, out);
            } else {
                HistogramMedianRow(rows, w, r, y, hist, out);
            }
        }
    });
    return result;
}

void SortBytes(std::span<uint8_t> bytes, bool ascending) {
    std::array<size_t, 256> count{};
    for (uint8_t b : bytes) ++count[b];
    size_t i = 0;
    for (int k = 0; k < 256; ++k) {
        const int v = ascending ? k : 255 - k;
        for (size_t c = count[v]; c > 0; --c) bytes[i++] = static_cast<uint8_t>(v);
    }
}

}  // namespace ink
