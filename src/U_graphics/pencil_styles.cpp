// Styles 0 and 24: shading read from pencil pictures, plus directional hatching for 24.

#include "pencil_styles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "arithmetic.h"
#include "art_or_white.h"
#include "effect_context.h"
#include "filters.h"
#include "finishing.h"
#include "lcg_jump.h"
#include "parallel_rows.h"
#include "progress.h"
#include "rotate.h"
#include "tiles.h"

namespace ink {

namespace {

inline int Grey(const uint8_t* p) {
    return (p[0] + p[1] + p[2]) / 3;
}

// Subtracts v from each channel, stopping at 0.
inline void Darken(uint8_t* p, int v) {
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::max(0, p[c] - v));
}

// Overlays the paper texture at its own full width and height.
void OverlayFullTexture(EffectContext& ctx, Raster& raster, int strength) {
    const Raster& tex = ctx.paperTexture;
    OverlayTexture(raster, tex, strength, tex.width(), tex.height());
}

// Step 5 of the pass: near-black and near-white specks are blended into their neighbourhood,
// in place, so pixels above and to the left are already blended.
void SoftenSpecks(Raster& dest) {
    const int W = dest.width(), H = dest.height();
    for (int y = 1; y <= H - 2; ++y)
        for (int x = 1; x <= W - 2; ++x) {
            uint8_t* p = dest.scanLine(y) + 3 * x;
            const int g = Grey(p);
            // Only pixels whose grey is exactly 1, or 254 or 255, get softened.
            if (g != 1 && g <= 253) continue;
            for (int c = 0; c < 3; ++c) {
                int sum = 2 * p[c];
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0) sum += dest.scanLine(y + dy)[3 * (x + dx) + c];
                // The centre counts twice and the eight neighbours once each, so the sum has
                // weight 10. Example: centre 255 among neighbours of 100 gives (510 + 800) / 10 =
                // 131.
                p[c] = static_cast<uint8_t>(sum / 10);
            }
        }
}

}  // namespace

// --- style 0 ---

namespace {

// The tone a flat pixel of luminance lum reads from strip row r: the grey of the strip pixel at
// column 2 lum, for every row and luminance.
class StripTones {
  public:
    // Column 2 lum reaches 510, so the strip needs at least 511 columns. Each entry averages the
    // three channels.
    explicit StripTones(const Raster& strip) : tones_(static_cast<size_t>(strip.height()) * 256) {
        for (int r = 0; r < strip.height(); ++r)
            for (int lum = 0; lum < 256; ++lum) {
                const uint8_t* t = strip.scanLine(r) + 3 * (2 * lum);
                tones_[r * 256 + lum] = static_cast<uint8_t>((t[0] + t[2] + t[1]) / 3);
            }
    }
    int at(int r, int lum) const { return tones_[r * 256 + lum]; }

  private:
    std::vector<uint8_t> tones_;
};

// The parts of a flat pixel's offset that depend on its luminance only.
struct FlatOffsets {
    FlatOffsets(int s4, int s5, bool soften) {
        for (int lum = 0; lum < 256; ++lum) {
            // Example: lum 128, s4 127 and s5 64 give 128 + 0 + 128 - 64 = 192.
            base[lum] = lum + 2 * (s4 - 127) + (s5 * lum) / 64 - s5;
            flipped[lum] = soften ? 0 : lum / 2;
        }
    }
    std::array<int, 256> base, flipped;
};

// Values rounded down to a multiple of ten.
constexpr std::array<uint8_t, 256> kTens = [] {
    std::array<uint8_t, 256> t{};
    // Example: 137 becomes 130.
    for (int v = 0; v < 256; ++v) t[v] = static_cast<uint8_t>(v / 10 * 10);
    return t;
}();

}  // namespace

void PencilSketchPass(EffectContext& ctx, const Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    Lcg& random = ctx.random;
    // A fixed seed makes the same picture and sliders give the same sketch.
    random.setSeed(1969);
    bool flip = false;
    const int W = source.width(), H = source.height();
    dest = Raster(W, H);
    Raster white;
    const Raster& strip = ArtOrWhite(ctx.art.pencilStrip, 512, 166, white);
    const int stripH = strip.height();
    const StripTones tones(strip);
    // Strip rows are read in 1..stripH - 2. With 166 rows, y = 1 gives row 2.
    int textureRow = (1 % (stripH - 2)) + 1;

    const int T = ctx.slider(1), s2 = ctx.slider(2), ci = ctx.slider(3);
    const bool soften = ctx.params.finishing.softenEdges;
    const FlatOffsets offsets(ctx.slider(4), ctx.slider(5), soften);
    // A flat pixel reads the strip with one Random(1) per channel: always 0, but each advances
    // the generator.
    const LcgStep threeDraws = LcgPower(3);
    for (int y = 1; y <= H - 2; ++y) {
        if (host.busy()) ReportProgress(host, y - 1, H - 3, 2, 3);
        if (!ctx.preview()) host.processMessages();
        if (host.cancelRequested()) return;
        textureRow = (y % (stripH - 2)) + 1;
        const uint8_t* up = source.scanLine(y - 1);
        const uint8_t* row = source.scanLine(y);
        const uint8_t* down = source.scanLine(y + 1);
        // Output row y - 1 and column x - 1 per source pixel, so the last two rows and columns of
        // dest are not written by this loop.
        uint8_t* out = dest.scanLine(y - 1);
        for (int x = 1; x <= W - 2; ++x) {
            const uint8_t* c = row + 3 * x;
            const uint8_t* left = c - 3;
            // Pixels are stored blue, green, red, so red weighs 3, green 6 and blue 1 tenths.
            const int lum = (3 * c[2] + 6 * c[1] + c[0]) / 10;
            // Now and then the strip row and flip are redrawn mid-row, which breaks up the
            // texture's repetition along a line.
            if (random.Random(100) >= 92) {
                textureRow = random.Random(stripH - 3) + 1;
                flip = random.Random(100) > 50;
            }
            int d1 = 0, d2 = 0;
            for (int ch = 0; ch < 3; ++ch) {
                // d1 compares the pixel with its left and upper-left neighbours, and d2 with the
                // pixels above and lower-left. Dividing by 4 gives the edge strengths e1 and e2.
                d1 += std::abs(c[ch] - left[ch]) + std::abs(c[ch] - up[3 * (x - 1) + ch]);
                d2 += std::abs(c[ch] - up[3 * x + ch]) + std::abs(c[ch] - down[3 * (x - 1) + ch]);
            }
            const int e1 = d1 / 4, e2 = d2 / 4;
            uint8_t* o = out + 3 * (x - 1);
            // An edge pixel takes its left neighbour, darkened by 2 s2 and by the edge strength.
            // Example: left 200, s2 10 and e1 + e2 = 40 give 200 - 20 + 255 - 40 = 395, clamped to
            // 255.
            if (e1 >= T || e2 >= T) {
                flip = random.Random(100) > 50;
                textureRow = random.Random(stripH - 3) + 1;
                int v[3], sum = 0;
                for (int ch = 0; ch < 3; ++ch)
                    sum += v[ch] = Clamp255(left[ch] - 2 * s2 + 255 - e1 - e2);
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] = static_cast<uint8_t>(((100 - ci) * sum / 3 + ci * v[ch]) / 100);
            } else {
                // The jump keeps the generator where the three draws would leave it, so later
                // draws match.
                random.setSeed(threeDraws.apply(random.seed()));
                const int q[3] = {kTens[left[0]], kTens[left[1]], kTens[left[2]]};
                // Subtracting the strip tone gives the flat area the strip's texture. Example:
                // base 192 and tone 200 give an offset of -8.
                const int off = offsets.base[lum] - tones.at(textureRow, lum) +
                                (flip ? offsets.flipped[lum] : 0);
                const int g = Clamp255((q[0] + q[1] + q[2]) / 3 + off);
                for (int ch = 0; ch < 3; ++ch)
                    o[ch] =
                        static_cast<uint8_t>((Clamp255(q[ch] + off) * ci + (100 - ci) * g) / 100);
            }
        }
    }
    // The finishing steps follow the pass in this order: speck softening, sharpening, contrast,
    // then optional texture.
    if (soften) SoftenSpecks(dest);
    SharpenImage(dest);
    IncreaseContrast(ctx, dest, 25);
    if (ctx.params.finishing.texture)
        OverlayFullTexture(ctx, dest,
                           CommonTextureStrength(ctx.params.finishing.textureStrengthOrZero()));
}

void DrawPencilSketch(EffectContext& ctx, const Raster& source, Raster& dest, bool copyColumnOne) {
    const int W = source.width(), H = source.height();
    Raster A, B;
    // The sketch is made on the picture turned by 40 and then turned back by -40, so its edge and
    // texture steps run at a slant to the picture.
    RotateBitmapWithProgress(ctx.host, source, A, 40);
    PencilSketchPass(ctx, A, B);
    // The sketch turned back is needed only where it lands on the W x H drawing.
    Raster D(W, H);
    D.draw(B, 0, 0);
    RotateCentreWithProgress(ctx.host, B, A, D, -40);
    B = std::move(D);
    // Column 0 of rows 0..H - 2 takes column 1's pixel; the guard ensures column 1 exists. The
    // last row keeps its own.
    if (copyColumnOne && W >= 2)
        for (int y = 0; y <= H - 2; ++y) {
            uint8_t* row = B.scanLine(y);
            row[0] = row[3], row[1] = row[4], row[2] = row[5];
        }
    SoftenImage(B);
    dest = std::move(B);
}

// --- style 24 ---

namespace {

// Draws the pixels (x +- Floor(sin a * h), y +- Floor(cos a * h)) of one hatching step, each
// coordinate clamped into the raster.
inline void DarkenPair(Raster& dest, int x, int y, double sinA, double cosA, int h, int v) {
    // With h = 0 both offsets are 0 and one pixel is darkened twice. Floor sends negatives down:
    // -0.3 gives -1.
    const int dx = static_cast<int>(std::floor(sinA * h));
    const int dy = static_cast<int>(std::floor(cosA * h));
    const int W = dest.width() - 1, H = dest.height() - 1;
    // Clamping piles strokes that leave the raster onto its edge pixels.
    Darken(dest.scanLine(std::clamp(y + dy, 0, H)) + 3 * std::clamp(x + dx, 0, W), v);
    Darken(dest.scanLine(std::clamp(y - dy, 0, H)) + 3 * std::clamp(x - dx, 0, W), v);
}

// Style 24 draws its destination onto the drawing panel only in a full conversion: a preview's
// or the retouch brush's destination is a small cut, not the drawing.
void ShowHatching(EffectContext& ctx, const Raster& dest) {
    if (!ctx.preview() && !ctx.host.retouchBrushMode()) ctx.host.showDrawingInProgress(dest);
}

// The every-200-rows service of style 24's passes; false when a cancel request stops it.
bool HatchingRowDone(EffectContext& ctx, const Raster& dest, int y, int step) {
    EffectHost& host = ctx.host;
    // Runs at rows 0, 200, 400 and so on, while cancel is checked on every row.
    if (y % 200 == 0) {
        host.processMessages();
        ShowHatching(ctx, dest);
        ReportProgress(host, y, dest.height() - 1, step, 3);
    }
    return !host.cancelRequested();
}

// The sines and cosines of the few angles pass 1 draws: -(r + 700) / 1000 for r = 0..99, the
// same plus 1.8, and -0.65, computed once from the very same expressions.
struct HatchAngles {
    static constexpr int kTurned = 100, kFixed = 200;
    // The angles are in radians, as std::sin and std::cos take them.
    HatchAngles() {
        for (int r = 0; r < 100; ++r) {
            set(r, -(r + 700) / 1000.0);
            set(kTurned + r, -(r + 700) / 1000.0 + 1.8);
        }
        set(kFixed, -0.65);
    }
    void set(int i, double angle) { sin[i] = std::sin(angle), cos[i] = std::cos(angle); }
    double sin[201], cos[201];
};

// One random hatching stroke of pass 1 with darkness j (drawn only when j > 0 and a draw agrees).
void RandomHatch(Lcg& random, Raster& dest, int x, int y, int f, int j, double s, double c) {
    // The draw's range shrinks as f grows, so dark pixels pass the test more often.
    if (!(j > 0 && random.Random(256 - f / 2) <= 150)) return;
    // At f = 255 the length is drawn with Random(7).
    const int n = random.Random(f / 35);
    for (int h = 0; h <= n; ++h) {
        // Darkness drops by one per step, down to 1, so even the first pair gets j - 1.
        j = j >= 2 ? j - 1 : 1;
        DarkenPair(dest, x, y, s, c, h, j);
    }
}

bool RandomHatchingPass(EffectContext& ctx, const Raster& C, Raster& dest) {
    Lcg& random = ctx.random;
    const int W = C.width(), H = C.height();
    const int lighten = ctx.slider(4) / 8;
    static const HatchAngles angles;
    for (int y = 0; y < H; ++y) {
        const uint8_t* row = C.scanLine(y);
        for (int x = 0; x < W; ++x) {
            // f is the darkness, 255 minus the grey.
            const int f = 255 - Grey(row + 3 * x);
            int a = random.Random(100);
            // The turned set adds 1.8 radians. A darker pixel widens the draw range and so turns
            // more often.
            if (random.Random(f / 20 + 100) > 94) a += HatchAngles::kTurned;
            // Example: f 180, a draw of 4 and lighten 5 give 30 - 4 - 5 = 21.
            const int j = f / 6 - random.Random(10) - lighten;
            RandomHatch(random, dest, x, y, f, j, angles.sin[a], angles.cos[a]);
            // The second stroke keeps the first's angle or switches to the fixed -0.65.
            if (random.Random(f / 20 + 100) > 98) a = HatchAngles::kFixed;
            const int k = f / 6 - random.Random(10) - lighten;
            RandomHatch(random, dest, x, y, f, k, angles.sin[a], angles.cos[a]);
        }
        if (!HatchingRowDone(ctx, dest, y, 1)) return false;
    }
    return true;
}

// Strokes along the edges of C: magnitude (|GX| + |GY|) div mDiv, length m div nDiv.
bool EdgeHatchingPass(EffectContext& ctx, const Raster& C, Raster& dest, int mDiv, int nDiv,
                      int step) {
    const int W = C.width(), H = C.height();
    const int s1 = ctx.slider(1), e = 255 - ctx.slider(2);
    // Example: slider 2 at 0 gives (255 - 120) / 8 = 16; at 255 it gives -15, which darkens
    // instead.
    const int lighten = (e - 120) / 8;
    for (int y = 1; y <= H - 2; ++y) {
        const uint8_t *up = C.scanLine(y - 1), *row = C.scanLine(y), *down = C.scanLine(y + 1);
        for (int x = 1; x <= W - 2; ++x) {
            // Starts far below any gradient, so the max over channels picks the strongest channel
            // rather than summing them.
            int GY = -1 << 30, GX = -1 << 30;
            for (int c = 0; c < 3; ++c) {
                const int ul = up[3 * (x - 1) + c], u = up[3 * x + c], ur = up[3 * (x + 1) + c];
                const int l = row[3 * (x - 1) + c], r = row[3 * (x + 1) + c];
                const int dl = down[3 * (x - 1) + c], d = down[3 * x + c],
                          dr = down[3 * (x + 1) + c];
                // 3-10-3 weights as in the Scharr operator.
                GY = std::max(GY, 3 * ul + 10 * u + 3 * ur - 3 * dl - 10 * d - 3 * dr);
                GX = std::max(GX, 3 * ul + 10 * l + 3 * dl - 3 * ur - 10 * r - 3 * dr);
            }
            GY /= 4, GX /= 4;
            const int m = (std::abs(GX) + std::abs(GY)) / mDiv;
            if (m < s1) continue;
            // Adding about a quarter turn lays the stroke along the edge rather than across it.
            const double angle = std::atan2(static_cast<double>(GX), GY) + 1.5707;
            const double s = std::sin(angle), c = std::cos(angle);
            const int f = 255 - Grey(row + 3 * x);
            const int n = m / nDiv;
            for (int h = 0; h <= n; ++h) {
                // Darkness falls along the stroke. Example: f 200 and n 16 give K = 10 + 2 = 12 at
                // h = 0 and 10 at h = 16.
                const int K = std::min(255, f / 20 + (n - h) / 8);
                DarkenPair(dest, x, y, s, c, h, std::max(1, K - lighten));
            }
        }
        if (!HatchingRowDone(ctx, dest, y, step)) return false;
    }
    return true;
}

// Item 1 gives 200, item 2 gives 400, and anything else gives 128.
int PencilSketch5TextureStrength(int item) {
    return item == 1 ? 200 : (item == 2 ? 400 : 128);
}

}  // namespace

void DrawPencilSketch5(EffectContext& ctx, const Raster& source, Raster& dest) {
    EffectHost& host = ctx.host;
    const int W = source.width(), H = source.height();
    const int s5 = ctx.slider(5);
    // A copy the passes read while dest changes.
    const Raster C = source;
    dest = Raster(W, H);
    ReportProgress(host, 0, H - 1, 1, 3);

    // A cancel returns with dest only partly drawn.
    if (!RandomHatchingPass(ctx, C, dest)) return;
    if (!EdgeHatchingPass(ctx, C, dest, 5, 12, 2)) return;
    ShowHatching(ctx, dest);
    // Tone shading reads the hatching already in dest as its weight.
    ShadePencilTones(ctx, source, dest);

    ParallelRows(0, H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uint8_t* c = C.scanLine(y);
            uint8_t* d = dest.scanLine(y);
            for (int i = 0; i < 3 * W; ++i) {
                // A screen blend of the copy and the drawing. Example: c 128 and d 100 give 255 -
                // 127 * 155 / 256 = 179. s5 / 255 then sets how much of it replaces d.
                const int s = 255 - (255 - c[i]) * (255 - d[i]) / 256;
                d[i] = static_cast<uint8_t>(((255 - s5) * d[i] + s * s5) / 255);
            }
        }
    });
    // The second edge pass uses larger divisors, so it draws fewer and shorter strokes.
    if (!EdgeHatchingPass(ctx, C, dest, 8, 14, 3)) return;

    // Saturation and histogram steps run only when s5 is above 50.
    if (s5 > 50) AdjustSaturation(host, dest, s5 / 2);
    EnhanceDetail(dest, dest, 15);
    if (s5 > 50) EqualizeHistogram(dest, 0.2f);
    if (ctx.params.finishing.softenEdges) SoftenImage(dest);
    if (ctx.params.finishing.texture)
        OverlayFullTexture(
            ctx, dest, PencilSketch5TextureStrength(ctx.params.finishing.textureStrengthOrZero()));
    ReportProgress(host, 101, 100, 3, 3);
}

void ShadePencilTones(EffectContext& ctx, const Raster& source, Raster& dest) {
    ctx.random.setSeed(1969);
    const int W = source.width(), H = source.height();
    dest.setSize(W, H);
    Raster white;
    // The sheet is cut into a 5 x 2 grid of 256 x 205 tiles, numbered 0 to 9 row by row.
    const Raster& sheet = ArtOrWhite(ctx.art.pencilTones, 1280, 410, white);
    // Tiles 10 and 11 stand for plain white paper.
    std::array<Raster, 12> tiles;
    for (int t = 0; t < 12; ++t) {
        tiles[t] = Raster(256, 205);
        if (t >= 10) continue;
        CopyTile(sheet, tiles[t], 256, 205, t % 5, t / 5);
        // Only the middle tiles, 2 to 7, are sharpened.
        if (t >= 2 && t <= 7) SharpenImage(tiles[t]);
    }
    const int half4 = ctx.slider(4) / 2, U = 2 * ctx.slider(3);
    ParallelRows(0, H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uint8_t* src = source.scanLine(y);
            uint8_t* d = dest.scanLine(y);
            for (int x = 0; x < W; ++x, src += 3, d += 3) {
                // Brightness of the drawing, with blue counted twice and capped at 255 (the
                // largest sum gives 340).
                const int w = std::min(255, (d[2] + d[1] + 2 * d[0]) / 3);
                int n = Grey(src) + half4 - 120;
                const int B = src[0], G = src[1], R = src[2];
                // Where blue leads, n drops by a third of its excess. Example: B 200, G 100, R 80
                // give (120 + 100) / 3 = 73.
                if (B >= R && B >= G) n -= ((B - R) + (B - G)) / 3;
                n = std::clamp(n, 0, 255);
                // n between 0 and 255 gives j in 0..10, so j + 1 never passes tile 11. Example: n
                // 255 gives j 10 and r 15, which blends the two plain tiles.
                const int j = n / 24, r = n - 24 * j;
                // The tiles repeat every 256 columns and 205 rows.
                const uint8_t* t0 = tiles[j].scanLine(y % 205) + 3 * (x % 256);
                const uint8_t* t1 = tiles[j + 1].scanLine(y % 205) + 3 * (x % 256);
                for (int c = 0; c < 3; ++c) {
                    const int v = (r * t1[c]) / 24 + ((24 - r) * t0[c]) / 24;
                    // Bright parts of the drawing take the tile's tone, while dark hatching keeps
                    // its own value.
                    const int s = (v * w + (255 - w) * d[c]) / 255;
                    // U, twice slider 3, sets over 255 how much of the shaded value replaces the
                    // pixel.
                    d[c] = static_cast<uint8_t>(((255 - U) * d[c] + U * s) / 255);
                }
            }
        }
    });
}

}  // namespace ink
