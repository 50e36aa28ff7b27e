#include "photo_styles.h"

#include <algorithm>
#include <cstdlib>

#include "arithmetic.h"
#include "canvas.h"
#include "effect_context.h"
#include "filters.h"
#include "progress.h"

namespace ink {

namespace {

// --- style 12 ---

// Sum over the three channels of the differences to the right and to the lower neighbour.
inline int EdgeSum(const uint8_t* p, const uint8_t* right, const uint8_t* below) {
    int e = 0;
    for (int c = 0; c < 3; ++c) e += std::abs(p[c] - right[c]) + std::abs(p[c] - below[c]);
    return e;
}

inline void Shift(const uint8_t* s, uint8_t* d, int shift) {
    for (int c = 0; c < 3; ++c) d[c] = Clamp255(s[c] + shift);
}

// --- style 19 ---

// One channel of an in-place blur step: the neighbours' sum weighed against the pixel.
inline uint8_t Blend(int neighbours, int centre, int a, int count) {
    return static_cast<uint8_t>((neighbours + centre * a) / (a + count));
}

void BlurInteriorOnce(Raster& r, int a) {
    const int w = r.width(), h = r.height();
    for (int y = 1; y < h - 1; ++y) {
        const uint8_t* up = r.scanLine(y - 1);
        uint8_t* row = r.scanLine(y);
        const uint8_t* down = r.scanLine(y + 1);
        for (int x = 1; x < w - 1; ++x) {
            const int l = 3 * (x - 1), m = 3 * x, rr = 3 * (x + 1);
            for (int c = 0; c < 3; ++c) {
                const int s = up[l + c] + up[m + c] + up[rr + c] + row[l + c] + row[rr + c] +
                              down[l + c] + down[m + c] + down[rr + c];
                row[m + c] = Blend(s, row[m + c], a, 8);
            }
        }
    }
}

// Top or bottom row: its two row neighbours and three pixels of the adjacent row.
void BlurEdgeRow(Raster& r, int y, int adjacentY, int a) {
    uint8_t* row = r.scanLine(y);
    const uint8_t* adj = r.scanLine(adjacentY);
    for (int x = 1; x < r.width() - 1; ++x) {
        const int l = 3 * (x - 1), m = 3 * x, rr = 3 * (x + 1);
        for (int c = 0; c < 3; ++c) {
            const int s = row[l + c] + row[rr + c] + adj[l + c] + adj[m + c] + adj[rr + c];
            row[m + c] = Blend(s, row[m + c], a, 5);
        }
    }
}

// Left or right column: the pixels above and below and three pixels of the adjacent column.
void BlurEdgeColumn(Raster& r, int x, int adjacentX, int a) {
    for (int y = 1; y < r.height() - 1; ++y) {
        const uint8_t* up = r.scanLine(y - 1);
        uint8_t* row = r.scanLine(y);
        const uint8_t* down = r.scanLine(y + 1);
        const int m = 3 * x, j = 3 * adjacentX;
        for (int c = 0; c < 3; ++c) {
            const int s = up[m + c] + down[m + c] + up[j + c] + row[j + c] + down[j + c];
            row[m + c] = Blend(s, row[m + c], a, 5);
        }
    }
}

void BlurOnce(Raster& r, int a) {
    const int w = r.width(), h = r.height();
    BlurInteriorOnce(r, a);
    // A picture one pixel high or wide has no neighbouring row or column to read.
    if (h >= 2) {
        BlurEdgeRow(r, 0, 1, a);
        BlurEdgeRow(r, h - 1, h - 2, a);
    }
    if (w >= 2) {
        BlurEdgeColumn(r, 0, 1, a);
        BlurEdgeColumn(r, w - 1, w - 2, a);
    }
}

// The old paper's red channel, repeating with a period one pixel short of its size. Without the
// picture the paper is the neutral 190, which changes nothing.
class OldPaper {
  public:
    explicit OldPaper(const Raster& paper) : paper_(paper) {
        periodX_ = std::max(paper.width() - 1, 1);
        periodY_ = std::max(paper.height() - 1, 1);
    }
    int red(int x, int y) const {
        if (paper_.empty()) return kNeutral;
        return paper_.scanLine(y % periodY_)[3 * (x % periodX_) + 2];
    }
    static constexpr int kNeutral = 190;

  private:
    const Raster& paper_;
    int periodX_, periodY_;
};

struct ToneSliders {
    int strength, defects, sepia, shift;
};

inline void TonePixel(const uint8_t* s, uint8_t* d, int paperRed, const ToneSliders& k) {
    const int R = s[2], G = s[1], B = s[0];
    const int dd = ((OldPaper::kNeutral - paperRed) * k.defects) / 50;
    const int r = Clamp255(R + dd), g = Clamp255(G + dd), b = Clamp255(B + dd);
    const int sR = Clamp255((420 * r + 769 * g + 189 * b) / 1000);
    const int sG = Clamp255((349 * r + 686 * g + 168 * b) / 1000);
    const int sB = Clamp255((272 * r + 534 * g + 131 * b) / 1000);
    const int xR = (R * (255 - k.strength)) / 255 + (sR * k.strength) / 255;
    const int xG = (G * (255 - k.strength)) / 255 + (sG * k.strength) / 255;
    const int xB = (B * (255 - k.strength)) / 255 + (sB * k.strength) / 255;
    const int E = (r + g + b) / 3;
    const int grey = (E * (255 - k.sepia)) / 255 + k.shift - 127;
    d[2] = Clamp255((xR * k.sepia) / 255 + grey);
    d[1] = Clamp255((xG * k.sepia) / 255 + grey);
    d[0] = Clamp255((xB * k.sepia) / 255 + grey);
}

}  // namespace

void VivifyPhoto(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    const bool showOnPanel = host.busy() && !host.retouchBrushMode();
    if (showOnPanel) host.clearDrawingPanel();
    const int w = source.width(), h = source.height();
    dest = Raster(w, h);
    ReportProgress(host, 0, w, 1, 1);
    const int s1 = ctx.slider(1), s2 = ctx.slider(2), s3 = ctx.slider(3), s4 = ctx.slider(4);
    if (ctx.slider(5) >= 2) IncreaseContrast(ctx, source, ctx.slider(5) / 2);
    const int shift = s4 - 127;
    // The divisor is 1 at edge intensity 255; the store keeps the slider below 256.
    const int divisor = std::max(256 - s2, 1);
    for (int x = 0; x < w - 1; ++x) {
        for (int y = 0; y < h - 1; ++y) {
            const uint8_t* p = source.scanLine(y) + 3 * x;
            uint8_t* d = dest.scanLine(y) + 3 * x;
            const int e = EdgeSum(p, p + 3, source.scanLine(y + 1) + 3 * x) / 4;
            const int grey = (p[0] + p[1] + p[2]) / 3;
            const int edge = (e * (256 - grey)) / divisor;
            if (edge < s1) {
                Shift(p, d, shift);
            } else {
                const int keep = std::max(0, 255 - edge);
                for (int c = 0; c < 3; ++c) d[c] = std::min(255, (keep * p[c]) / 255);
            }
        }
        if (x % 20 == 0) ReportProgress(host, x, w, 1, 1);
    }
    for (int y = 0; y < h && w > 0; ++y)
        Shift(source.scanLine(y) + 3 * (w - 1), dest.scanLine(y) + 3 * (w - 1), shift);
    for (int x = 0; x < w && h > 0; ++x)
        Shift(source.scanLine(h - 1) + 3 * x, dest.scanLine(h - 1) + 3 * x, shift);
    AdjustSaturation(host, dest, (s3 - 50) * 2);
    if (s3 >= 51) VivifyColours(dest, dest);
    ReportProgress(host, 100, 100, 1, 1);
    if (host.busy() && !host.retouchBrushMode()) host.showDrawingInProgress(dest);
    host.setWaitCursor(false);
    host.setBusy(false);
}

void AgePhoto(EffectContext& ctx, Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    host.setBusy(true);
    const bool full = !ctx.preview();
    if (full) AddVignette(source);
    const OldPaper paper(ctx.art.oldPaper);
    const int w = source.width(), h = source.height();
    dest = Raster(w, h);

    const int a = 255 - ctx.slider(2);
    const int n = ctx.slider(2) / 10 + 1;
    if (full) ReportProgress(host, 0, n, 1, 2);
    for (int i = 0; i < n; ++i) {
        if (full) ReportProgress(host, i, n, 1, 2);
        host.processMessages();
        BlurOnce(source, a);
    }

    const ToneSliders k{ctx.slider(1), ctx.slider(3), ctx.slider(4), ctx.slider(5)};
    if (full) ReportProgress(host, 0, w - 1, 2, 2);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            TonePixel(source.scanLine(y) + 3 * x, dest.scanLine(y) + 3 * x, paper.red(x, y), k);
        host.processMessages();
        if (full) ReportProgress(host, x, w - 1, 2, 2);
    }
    if (full) ReportProgress(host, 100, 100, 2, 2);
    host.setBusy(false);
}

void AddVignette(Raster& raster) {
    const int w = raster.width(), h = raster.height();
    const int L = std::max(w, h) / 2;
    if (L == 0) return;
    Raster v(w, h);
    Canvas canvas(v);
    canvas.penWidth = 2;
    canvas.brushClear = true;
    for (int i = 0; i <= L; ++i) {
        const int g = ((L - (16 * i) / 10) * 255) / L;
        const uint8_t grey = static_cast<uint8_t>(std::max(g, 0));
        canvas.penColor = {grey, grey, grey};
        canvas.Ellipse({-i, -i, w + i, h + i});
    }
    for (int y = 0; y < h; ++y) {
        uint8_t* p = raster.scanLine(y);
        const uint8_t* q = v.scanLine(y);
        for (int i = 0; i < 3 * w; ++i) p[i] = static_cast<uint8_t>((p[i] * q[i]) >> 8);
    }
}

void MergeWithDrawing(EffectContext& ctx, const Raster& source, Raster& drawing) {
    if (source.width() != drawing.width() || source.height() != drawing.height()) return;
    EffectHost& host = ctx.host;
    ReportProgress(host, 0, 100, 1, 1);
    const int s1 = ctx.slider(1), s2 = ctx.slider(2);
    // Slider 3 is 0..100; a file could carry more, and the divisor must stay 55..455.
    const int divisor = 455 - 4 * std::clamp(ctx.slider(3), 0, 100);
    Raster merged(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        const uint8_t* s = source.scanLine(y);
        const uint8_t* t = drawing.scanLine(y);
        uint8_t* d = merged.scanLine(y);
        for (int i = 0; i < 3 * source.width(); ++i) {
            const int fade = (s[i] * (255 - s1)) / 255 + (t[i] * s1) / 255;
            const int product = std::min(255, (t[i] * s[i]) / divisor);
            d[i] = static_cast<uint8_t>((fade * (255 - s2)) / 255 + (product * s2) / 255);
        }
    }
    ReportProgress(host, 100, 100, 1, 1);
    drawing = std::move(merged);
    host.setWaitCursor(false);
    host.setBusy(false);
}

}  // namespace ink
