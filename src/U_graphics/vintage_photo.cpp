// Style 19, "Vintage photo": corners darkened, the photo blurred in place, mottled with the old
// paper and toned sepia.

#include <algorithm>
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

// Interior pixels, row by row: the known part is summed for the whole row first, and only the
// left neighbour is carried from pixel to pixel.
void BlurInteriorOnce(Raster& r, int a, std::vector<uint16_t>& known) {
    const int w = r.width(), h = r.height();
    if (w < 3) return;
    const SmallDivisor divide(static_cast<uint32_t>(a + 8));
    const int bytes = 3 * (w - 2);
    known.resize(bytes);
    const uint32_t weight = static_cast<uint32_t>(a);
    for (int y = 1; y < h - 1; ++y) {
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

// Left or right column: the pixels above and below and three pixels of the adjacent column.
void BlurEdgeColumn(Raster& r, int x, int adjacentX, int a, const SmallDivisor& divide) {
    for (int y = 1; y < r.height() - 1; ++y) {
        const uint8_t* up = r.scanLine(y - 1);
        uint8_t* row = r.scanLine(y);
        const uint8_t* down = r.scanLine(y + 1);
        const int m = 3 * x, j = 3 * adjacentX;
        for (int c = 0; c < 3; ++c) {
            const int s = up[m + c] + down[m + c] + up[j + c] + row[j + c] + down[j + c];
            row[m + c] = static_cast<uint8_t>(divide(s + row[m + c] * a));
        }
    }
}

void BlurOnce(Raster& r, int a, std::vector<uint16_t>& scratch) {
    const int w = r.width(), h = r.height();
    BlurInteriorOnce(r, a, scratch);
    const SmallDivisor edge(static_cast<uint32_t>(a + 5));
    // A picture one pixel high or wide has no neighbouring row or column to read.
    if (h >= 2) {
        BlurEdgeRow(r, 0, 1, a, edge);
        BlurEdgeRow(r, h - 1, h - 2, a, edge);
    }
    if (w >= 2) {
        BlurEdgeColumn(r, 0, 1, a, edge);
        BlurEdgeColumn(r, w - 1, w - 2, a, edge);
    }
}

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
    std::vector<uint16_t> scratch;
    for (int i = 0; i < n; ++i) {
        if (full) ReportProgress(host, i, n, 1, 2);
        host.processMessages();
        BlurOnce(source, a, scratch);
    }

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
