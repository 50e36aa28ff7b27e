// Style 19, "Vintage photo": corners darkened, the photo blurred in place, mottled with the old
// paper and toned sepia.

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "arithmetic.h"
#include "canvas.h"
#include "effect_context.h"
#include "parallel_rows.h"
#include "photo_styles.h"
#include "progress.h"
#include "small_divisor.h"

namespace ink {

namespace {

// --- the blur, in place: left and upper neighbours already hold this pass's values ---

// The seven neighbours of each interior byte that are known when its row starts (all but the
// left one): the row above is final, this row and the next still hold the last pass.
void KnownNeighbours(const uint8_t* up, const uint8_t* row, const uint8_t* down, int bytes,
                     uint16_t* known) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    auto load = [&](const uint8_t* p) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    };
    for (; i + 8 <= bytes; i += 8) {
        __m128i s = _mm_add_epi16(load(up + i), load(up + i + 3));
        s = _mm_add_epi16(s, _mm_add_epi16(load(up + i + 6), load(row + i + 6)));
        s = _mm_add_epi16(s, _mm_add_epi16(load(down + i), load(down + i + 3)));
        s = _mm_add_epi16(s, load(down + i + 6));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(known + i), s);
    }
#endif
    for (; i < bytes; ++i)
        known[i] = static_cast<uint16_t>(up[i] + up[i + 3] + up[i + 6] + row[i + 6] + down[i] +
                                         down[i + 3] + down[i + 6]);
}

// Interior pixels of row y: the known part is summed for the whole row first, and only the left
// neighbour is carried from pixel to pixel.
void BlurInteriorRow(Raster& r, int y, uint32_t weight, const SmallDivisor& divide,
                     std::vector<uint16_t>& known) {
    const int bytes = 3 * (r.width() - 2);
    known.resize(bytes);
    uint8_t* row = r.scanLine(y);
    KnownNeighbours(r.scanLine(y - 1), row, r.scanLine(y + 1), bytes, known.data());
    uint32_t b = row[0], g = row[1], red = row[2];
    for (int i = 0; i < bytes; i += 3) {
        uint8_t* p = row + i + 3;
        b = divide(known[i] + p[0] * weight + b);
        g = divide(known[i + 1] + p[1] * weight + g);
        red = divide(known[i + 2] + p[2] * weight + red);
        p[0] = static_cast<uint8_t>(b);
        p[1] = static_cast<uint8_t>(g);
        p[2] = static_cast<uint8_t>(red);
    }
}

// Top or bottom row: its two row neighbours and three pixels of the adjacent row.
void BlurEdgeRow(Raster& r, int y, int adjacentY, int a, const SmallDivisor& divide) {
    uint8_t* row = r.scanLine(y);
    const uint8_t* adj = r.scanLine(adjacentY);
    for (int x = 1; x < r.width() - 1; ++x) {
        const int l = 3 * (x - 1), m = 3 * x, rr = 3 * (x + 1);
        for (int c = 0; c < 3; ++c) {
            const int s = row[l + c] + row[rr + c] + adj[l + c] + adj[m + c] + adj[rr + c];
            row[m + c] = static_cast<uint8_t>(divide(s + row[m + c] * a));
        }
    }
}

// A left or right column pixel of row y: the pixels above and below and three pixels of the
// adjacent column.
void BlurEdgePixel(Raster& r, int x, int adjacentX, int y, int a, const SmallDivisor& divide) {
    const uint8_t* up = r.scanLine(y - 1);
    uint8_t* row = r.scanLine(y);
    const uint8_t* down = r.scanLine(y + 1);
    const int m = 3 * x, j = 3 * adjacentX;
    for (int c = 0; c < 3; ++c) {
        const int s = up[m + c] + down[m + c] + up[j + c] + row[j + c] + down[j + c];
        row[m + c] = static_cast<uint8_t>(divide(s + row[m + c] * a));
    }
}

// One pass in the order that defines it: the interior top down, the top and bottom rows, then
// the left and right columns top down, each pixel in place.
void BlurOnce(Raster& r, int a, std::vector<uint16_t>& scratch) {
    const int w = r.width(), h = r.height();
    if (w >= 3) {
        const SmallDivisor divide(static_cast<uint32_t>(a + 8));
        for (int y = 1; y < h - 1; ++y)
            BlurInteriorRow(r, y, static_cast<uint32_t>(a), divide, scratch);
    }
    const SmallDivisor edge(static_cast<uint32_t>(a + 5));
    // A picture one pixel high or wide has no neighbouring row or column to read.
    if (h >= 2) {
        BlurEdgeRow(r, 0, 1, a, edge);
        BlurEdgeRow(r, h - 1, h - 2, a, edge);
    }
    if (w >= 2) {
        for (int y = 1; y < h - 1; ++y) BlurEdgePixel(r, 0, 1, y, a, edge);
        for (int y = 1; y < h - 1; ++y) BlurEdgePixel(r, w - 1, w - 2, y, a, edge);
    }
}

// The same pass as a stream of steps u = 1 .. h - 1 for a picture of at least 3 x 3: step 1
// blurs interior row 1 and then the top row, step y (2 .. h - 2) interior row y and then the two
// edge pixels of row y - 1, step h - 1 the bottom row and then the edge pixels of row h - 2. The
// values are those of BlurOnce: an edge pixel changes only after the last read of its old value
// (by the interior of the row below) and reads only neighbours that are already final.
class BlurSteps {
  public:
    BlurSteps(Raster& r, int a)
        : r_(r),
          a_(a),
          interior_(static_cast<uint32_t>(a + 8)),
          edge_(static_cast<uint32_t>(a + 5)) {}

    void step(int u) {
        const int w = r_.width(), h = r_.height();
        if (u < h - 1) BlurInteriorRow(r_, u, static_cast<uint32_t>(a_), interior_, known_);
        if (u == 1) BlurEdgeRow(r_, 0, 1, a_, edge_);
        if (u == h - 1) BlurEdgeRow(r_, h - 1, h - 2, a_, edge_);
        if (u >= 2) {
            BlurEdgePixel(r_, 0, 1, u - 1, a_, edge_);
            BlurEdgePixel(r_, w - 1, w - 2, u - 1, a_, edge_);
        }
    }

  private:
    Raster& r_;
    int a_;
    SmallDivisor interior_, edge_;
    std::vector<uint16_t> known_;
};

// Spins briefly, then lets others run, until `value` reaches `target`.
void WaitFor(const std::atomic<int>& value, int target) {
    for (int spins = 0; value.load(std::memory_order_acquire) < target; ++spins) {
        if (spins < 200) {
#if defined(__SSE2__)
            _mm_pause();
#endif
        } else {
            std::this_thread::yield();
        }
    }
}

}  // namespace

void BlurPasses(EffectHost& host, bool withProgress, Raster& r, int a, int n) {
    const auto beforePass = [&](int i) {
        if (withProgress) ReportProgress(host, i, n, 1, 2);
        host.processMessages();
    };
    const int w = r.width(), h = r.height();
    const bool twoThreads = n >= 2 && w >= 3 && h >= 3 && SecondThreadPays(int64_t{w} * h);
    if (!twoThreads) {
        std::vector<uint16_t> scratch;
        for (int i = 0; i < n; ++i) {
            beforePass(i);
            BlurOnce(r, a, scratch);
        }
        return;
    }
    // Pass p + 1 follows pass p two rows behind: its step u reads rows u - 1 .. u + 1 and writes
    // rows u - 1 and u, which pass p has finished with once its step u + 2 is done. Even passes
    // run here, odd ones on a second thread; the host hears of each pass in order, the odd pass
    // after the even one before it.
    std::vector<std::atomic<int>> done(n);
    for (std::atomic<int>& d : done) d.store(0, std::memory_order_relaxed);
    std::atomic<int> announced{0};
    const auto runPass = [&](int p, BlurSteps& steps) {
        for (int u = 1; u <= h - 1; ++u) {
            if (p > 0) WaitFor(done[p - 1], std::min(u + 2, h - 1));
            steps.step(u);
            done[p].store(u, std::memory_order_release);
        }
    };
    std::thread odd([&] {
        BlurSteps steps(r, a);
        for (int p = 1; p < n; p += 2) {
            WaitFor(announced, p + 1);
            runPass(p, steps);
        }
    });
    BlurSteps steps(r, a);
    for (int p = 0; p < n; p += 2) {
        beforePass(p);
        if (p + 1 < n) beforePass(p + 1);
        announced.store(std::min(p + 2, n), std::memory_order_release);
        runPass(p, steps);
    }
    odd.join();
}

namespace {

// --- the toning ---

// The old paper's red channel, repeating with a period one pixel short of its size. Without the
// picture the paper is the neutral 190, which changes nothing.
class OldPaper {
  public:
    explicit OldPaper(const Raster& paper) : paper_(paper) {
        periodX_ = std::max(paper.width() - 1, 1);
        periodY_ = std::max(paper.height() - 1, 1);
    }
    bool empty() const { return paper_.empty(); }
    // Row y of the paper, to be read at column x mod periodX().
    const uint8_t* row(int y) const { return paper_.scanLine(y % periodY_); }
    int periodX() const { return periodX_; }
    static constexpr int kNeutral = 190;

  private:
    const Raster& paper_;
    int periodX_, periodY_;
};

struct ToneSliders {
    int strength, defects, sepia, shift;
};

// The slider arithmetic of the toning, worked out once for every channel value it meets.
struct ToneTables {
    explicit ToneTables(const ToneSliders& k) {
        for (int v = 0; v < 256; ++v) {
            defect[v] = ((OldPaper::kNeutral - v) * k.defects) / 50;
            keep[v] = (v * (255 - k.strength)) / 255;
            mix[v] = (v * k.strength) / 255;
            sepia[v] = (v * k.sepia) / 255;
            grey[v] = (v * (255 - k.sepia)) / 255 + k.shift - 127;
        }
    }
    int defect[256], keep[256], mix[256], sepia[256], grey[256];
};

inline void TonePixel(const uint8_t* s, uint8_t* d, int paperRed, const ToneTables& t) {
    const int R = s[2], G = s[1], B = s[0];
    const int dd = t.defect[paperRed];
    const int r = Clamp255(R + dd), g = Clamp255(G + dd), b = Clamp255(B + dd);
    const int sR = Clamp255((420 * r + 769 * g + 189 * b) / 1000);
    const int sG = Clamp255((349 * r + 686 * g + 168 * b) / 1000);
    const int sB = Clamp255((272 * r + 534 * g + 131 * b) / 1000);
    // The unmottled value mixed with the mottled sepia one (at most 255), then with the grey.
    const int grey = t.grey[(r + g + b) / 3];
    d[2] = Clamp255(t.sepia[t.keep[R] + t.mix[sR]] + grey);
    d[1] = Clamp255(t.sepia[t.keep[G] + t.mix[sG]] + grey);
    d[0] = Clamp255(t.sepia[t.keep[B] + t.mix[sB]] + grey);
}

// Rows first .. last - 1: each pixel depends on its source pixel alone.
void ToneRows(const Raster& source, Raster& dest, const OldPaper& paper, const ToneTables& k,
              int first, int last) {
    for (int y = first; y < last; ++y) {
        const uint8_t* s = source.scanLine(y);
        uint8_t* d = dest.scanLine(y);
        const uint8_t* p = paper.empty() ? nullptr : paper.row(y);
        int px = 0;
        for (int x = 0; x < source.width(); ++x) {
            const int red = p ? p[3 * px + 2] : OldPaper::kNeutral;
            TonePixel(s + 3 * x, d + 3 * x, red, k);
            if (p && ++px == paper.periodX()) px = 0;
        }
    }
}

}  // namespace

void AgePhoto(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    host.setBusy(true);
    const bool full = !ctx.preview();
    if (full) AddVignette(source);
    const OldPaper paper(ctx.art.oldPaper);
    const int w = source.width(), h = source.height();
    dest.reset(w, h);

    const int a = 255 - ctx.slider(2);
    const int n = ctx.slider(2) / 10 + 1;
    if (full) ReportProgress(host, 0, n, 1, 2);
    BlurPasses(host, full, source, a, n);

    const ToneTables k(ToneSliders{ctx.slider(1), ctx.slider(3), ctx.slider(4), ctx.slider(5)});
    if (full) ReportProgress(host, 0, w - 1, 2, 2);
    // The toning reads nothing the host could change (the conversion is busy) and asks nothing:
    // it runs in row bands, and the column steps, messages and reports, follow it in order.
    ParallelRows(0, h, w,
                 [&](int first, int last) { ToneRows(source, dest, paper, k, first, last); });
    for (int x = 0; x < w; ++x) {
        host.processMessages();
        if (full) ReportProgress(host, x, w - 1, 2, 2);
    }
    if (full) ReportProgress(host, 100, 100, 2, 2);
    host.setBusy(false);
}

// The rings are drawn a strip of rows at a time onto a strip-sized mask, which stays in the cache
// while two thousand rings cross it: each ring's rows depend only on its rectangle, so a strip
// shows exactly those rows of the whole-picture drawing.
constexpr int kVignetteStrip = 128;

namespace {

// Rows top .. top + kVignetteStrip - 1 of the picture darkened by the rings of a picture whose
// half longer side is L, drawn on the mask v.
void DarkenStrip(Raster& raster, Raster& v, int top, int L) {
    const int w = raster.width(), h = raster.height();
    const int rows = std::min(kVignetteStrip, h - top);
    v.reset(w, rows);
    Canvas canvas(v);
    canvas.penWidth = 2;
    canvas.brushClear = true;
    for (int i = 0; i <= L; ++i) {
        const int g = ((L - (16 * i) / 10) * 255) / L;
        const uint8_t grey = static_cast<uint8_t>(std::max(g, 0));
        canvas.penColor = {grey, grey, grey};
        canvas.Ellipse({-i, -i - top, w + i, h + i - top});
    }
    for (int y = 0; y < rows; ++y) {
        uint8_t* p = raster.scanLine(top + y);
        const uint8_t* q = v.scanLine(y);
        for (int i = 0; i < 3 * w; ++i) p[i] = static_cast<uint8_t>((p[i] * q[i]) >> 8);
    }
}

}  // namespace

void AddVignette(Raster& raster) {
    const int w = raster.width(), h = raster.height();
    const int L = std::max(w, h) / 2;
    if (L == 0) return;
    // The strips are independent: each thread draws its strips on a mask of its own.
    const int strips = (h + kVignetteStrip - 1) / kVignetteStrip;
    ParallelRows(0, strips, w * kVignetteStrip, [&](int firstStrip, int lastStrip) {
        Raster v;
        for (int strip = firstStrip; strip < lastStrip; ++strip)
            DarkenStrip(raster, v, strip * kVignetteStrip, L);
    });
}

}  // namespace ink
