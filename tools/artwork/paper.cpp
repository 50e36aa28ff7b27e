// Paper and canvas: ten 256 x 256 tileable relief textures (grey around 128), the old-paper
// photograph, and the watercolour and impasto surfaces. Each surface is a height field lit
// from the upper left, mixed with a little colour (albedo) variation of its own.

#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "toolkit.h"

namespace art {
namespace {

constexpr int kT = 256;
constexpr float kPi = 3.14159265f;

// Periodic fBm with separate lattice counts across and down (anisotropic grain).
float Fbm2(int x, int y, int w, int h, int cx, int cy, int oct, float gain, uint32_t seed) {
    return Fbm(float(x) * cx / w, float(y) * cy / h, oct, gain, cx, cy, seed);
}

// Thread profile across a thread: 1 in the middle, 0 at the edges.
float Thread(float f) {
    return std::sin(Clamp01(f) * kPi);
}

Field Weave(int n, float gap, float irregular, uint32_t seed) {
    // n threads per tile each way, over-under; irregular widens/narrows threads (slubs).
    Field h(kT, kT);
    const float cell = float(kT) / n;
    for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x) {
            const float jx = irregular * Fbm2(x, y, kT, kT, 2, 16, 2, 0.5f, seed);
            const float jy = irregular * Fbm2(x, y, kT, kT, 16, 2, 2, 0.5f, seed + 5);
            const float fx = (x + jx * cell) / cell, fy = (y + jy * cell) / cell;
            const int i = int(std::floor(fx)), j = int(std::floor(fy));
            const float u = fx - i, v = fy - j;
            const float tw = 1.f - gap;
            // warp runs vertically (profile across x), weft horizontally.
            const float warpAcross = Thread((u - gap / 2) / tw);
            const float weftAcross = Thread((v - gap / 2) / tw);
            const bool warpOver = ((i + j) & 1) == 0;
            // The thread on top bulges in the middle of the crossing and dips toward the next.
            const float warpH = warpAcross * (warpOver ? 0.7f + 0.3f * Thread(v) : 0.35f);
            const float weftH = weftAcross * (!warpOver ? 0.7f + 0.3f * Thread(u) : 0.35f);
            h.at(x, y) = std::max(warpH, weftH);
        }
    return h;
}

Field Fibres(uint32_t seed, int count, float strength) {
    // Fine curling fibres pressed into the surface.
    InkLayer layer(kT, kT, true);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        float x = float(rng.range(0, kT)), y = float(rng.range(0, kT)),
              a = float(rng.range(0, 2 * kPi));
        std::vector<StrokePoint> pts;
        const int n = 4 + rng.below(8);
        for (int k = 0; k < n; ++k) {
            pts.push_back({x, y, 0.8f, strength});
            a += float(rng.range(-0.5, 0.5));
            x += 2.5f * std::cos(a), y += 2.5f * std::sin(a);
        }
        layer.stroke(pts, nullptr, 0.f, 1.f);
    }
    return layer.ink;
}

Field Combine(const Field& a, float ka, const Field& b, float kb) {
    Field o(a.w, a.h);
    for (size_t i = 0; i < o.v.size(); ++i) o.v[i] = ka * a.v[i] + kb * b.v[i];
    return o;
}

// Lit relief plus albedo, normalised to mean 128 and the given spread; written into the sheet.
void PutTexture(ink::Raster& sheet, int index, const Field& height, float strength,
                const Field* albedo, float albedoWeight, float spread) {
    Field lit = Relief(height, strength, true);
    if (albedo)
        for (size_t i = 0; i < lit.v.size(); ++i) lit.v[i] += albedoWeight * albedo->v[i];
    double m = lit.mean(), var = 0;
    for (float v : lit.v) var += (v - m) * (v - m);
    const float sd = float(std::sqrt(var / lit.v.size()));
    for (float& v : lit.v) v = 128.f + (v - float(m)) * spread / std::max(sd, 1e-6f);
    const int ox = (index % 5) * kT, oy = (index / 5) * kT;
    PutGrey(sheet, ox, oy, lit, 1.f);
    ShiftMean(sheet, {ox, oy, ox + kT, oy + kT}, 128.0);
}

ink::Raster PaperTextures() {
    ink::Raster sheet(5 * kT, 2 * kT);
    Field grain = PaperGrain(kT, kT, 901, true);

    {  // 0 embossed paper: soft hammered bumps and fibres
        Field h(kT, kT);
        for (int y = 0; y < kT; ++y)
            for (int x = 0; x < kT; ++x) {
                float f1, f2;
                uint32_t id;
                Worley(x * 16.f / kT, y * 16.f / kT, 16, 16, 77, f1, f2, id);
                h.at(x, y) = 0.9f * (1.f - Smooth(0.f, 0.8f, f1)) +
                             0.45f * Fbm2(x, y, kT, kT, 8, 8, 4, 0.5f, 78);
            }
        Field fib = Fibres(79, 500, 0.5f);
        PutTexture(sheet, 0, Combine(Combine(h, 6.f, fib, -1.5f), 1.f, grain, 1.2f), 1.f, &grain,
                   0.1f, 17.f);
    }
    {  // 1 canvas: regular plain weave
        Field h = Weave(32, 0.12f, 0.3f, 81);
        PutTexture(sheet, 1, Combine(h, 2.2f, grain, 0.8f), 1.f, &grain, 0.15f, 22.f);
    }
    {  // 2 linen: fine irregular weave with slubs
        Field h = Weave(52, 0.1f, 0.45f, 83);
        Field slub(kT, kT);
        for (int y = 0; y < kT; ++y)
            for (int x = 0; x < kT; ++x)
                slub.at(x, y) =
                    Fbm2(x, y, kT, kT, 4, 64, 2, 0.5f, 84) + Fbm2(x, y, kT, kT, 64, 4, 2, 0.5f, 85);
        PutTexture(sheet, 2, Combine(Combine(h, 1.6f, slub, 0.6f), 1.f, grain, 0.5f), 1.f, &slub,
                   0.05f, 19.f);
    }
    {  // 3 cracked paint: plates with raised rims and deep cracks
        Field h(kT, kT), alb(kT, kT);
        for (int y = 0; y < kT; ++y)
            for (int x = 0; x < kT; ++x) {
                const float wx = x + 5.f * Fbm2(x, y, kT, kT, 8, 8, 2, 0.5f, 90);
                const float wy = y + 5.f * Fbm2(x, y, kT, kT, 8, 8, 2, 0.5f, 91);
                float f1, f2;
                uint32_t id;
                Worley(wx * 9.f / kT, wy * 9.f / kT, 9, 9, 92, f1, f2, id);
                const float edge = f2 - f1;
                const float crack = 1.f - Smooth(0.0f, 0.06f, edge);
                const float tilt = ((id >> 8) & 255) / 255.f - 0.5f;
                const float cup = Smooth(0.02f, 0.3f, edge);  // plates curl up at their rims
                h.at(x, y) = 1.2f * cup * (1.f - 0.25f * cup) + 0.15f * tilt - 1.6f * crack +
                             0.25f * Fbm2(x, y, kT, kT, 16, 16, 3, 0.5f, 93);
                alb.at(x, y) = -0.35f * crack + 0.05f * tilt;
            }
        PutTexture(sheet, 3, Combine(h, 5.f, grain, 0.5f), 1.f, &alb, 0.8f, 22.f);
    }
    {  // 4 wood: flowing grain lines with pores
        Field h(kT, kT), alb(kT, kT);
        for (int y = 0; y < kT; ++y)
            for (int x = 0; x < kT; ++x) {
                const float warp = 0.9f * Fbm2(x, y, kT, kT, 2, 3, 3, 0.5f, 95);
                const float ring = std::sin(2 * kPi * (16.f * y / kT + warp));
                const float late = Smooth(0.2f, 1.f, ring);
                const float streak = Fbm2(x, y, kT, kT, 4, 96, 3, 0.6f, 97);
                const float pores = Fbm2(x, y, kT, kT, 16, 128, 2, 0.5f, 96);
                h.at(x, y) = 0.6f * late + 0.35f * streak - 0.5f * Smooth(0.35f, 0.8f, pores);
                alb.at(x, y) = -0.25f * late + 0.2f * streak - 0.2f * Smooth(0.4f, 0.9f, pores);
            }
        PutTexture(sheet, 4, Combine(h, 3.f, grain, 0.3f), 1.f, &alb, 0.9f, 21.f);
    }
    {  // 5 watercolour paper, cold pressed: rounded nodules of several sizes
        Field h(kT, kT);
        for (int y = 0; y < kT; ++y)
            for (int x = 0; x < kT; ++x) {
                float a1, a2, b1, b2;
                uint32_t id;
                Worley(x * 10.f / kT, y * 10.f / kT, 10, 10, 100, a1, a2, id);
                Worley(x * 24.f / kT, y * 24.f / kT, 24, 24, 101, b1, b2, id);
                h.at(x, y) = 1.f - a1 * a1 + 0.5f * (1.f - b1) +
                             0.3f * Fbm2(x, y, kT, kT, 8, 8, 3, 0.5f, 102);
            }
        PutTexture(sheet, 5, Combine(h, 7.f, grain, 0.6f), 1.f, nullptr, 0.f, 17.f);
    }
    {  // 6 coarse canvas (burlap): thick uneven threads with dark gaps and hairs
        Field h = Weave(16, 0.28f, 0.35f, 104);
        Field fib = Fibres(105, 300, 0.8f);
        Field alb(kT, kT);
        for (size_t i = 0; i < h.v.size(); ++i)
            alb.v[i] = -0.5f * (1.f - Smooth(0.f, 0.15f, h.v[i]));
        PutTexture(sheet, 6, Combine(Combine(h, 3.f, fib, 0.6f), 1.f, grain, 0.7f), 1.f, &alb, 0.6f,
                   24.f);
    }
    {  // 7 crumpled paper: sharp creases from ridged noise
        Field h(kT, kT);
        for (int y = 0; y < kT; ++y)
            for (int x = 0; x < kT; ++x) {
                float s = 0, amp = 1;
                for (int o = 0; o < 4; ++o) {
                    const int c = 3 << o;
                    s += amp * (1.f - std::fabs(Perlin(x * float(c) / kT, y * float(c) / kT, c, c,
                                                       110 + o)));
                    amp *= 0.5f;
                }
                h.at(x, y) = s;
            }
        PutTexture(sheet, 7, Combine(h, 12.f, grain, 0.6f), 1.f, nullptr, 0.f, 18.f);
    }
    {  // 8 laid paper: close laid lines, chain lines, felt
        Field h(kT, kT);
        for (int y = 0; y < kT; ++y)
            for (int x = 0; x < kT; ++x) {
                const float wav = 0.6f * Fbm2(x, y, kT, kT, 4, 4, 2, 0.5f, 120);
                const float laid = std::sin(2 * kPi * (y * 64.f / kT + wav));
                const float chain =
                    1.f -
                    Smooth(0.f, 3.f, std::fabs(std::fmod(float(x) + 2.f * wav + kT, 64.f) - 32.f));
                h.at(x, y) =
                    0.5f * laid - 0.8f * chain + 0.5f * Fbm2(x, y, kT, kT, 16, 16, 3, 0.5f, 121);
            }
        PutTexture(sheet, 8, Combine(h, 2.f, grain, 0.9f), 1.f, &grain, 0.1f, 16.f);
    }
    {  // 9 plaster: trowelled plateaus with crisp edges
        Field h(kT, kT);
        for (int y = 0; y < kT; ++y)
            for (int x = 0; x < kT; ++x) {
                const float n = Fbm2(x, y, kT, kT, 5, 5, 5, 0.55f, 130);
                const float plateau =
                    Smooth(-0.05f, 0.05f, n) * 0.7f + Smooth(0.2f, 0.26f, n) * 0.5f;
                h.at(x, y) = plateau + 0.25f * n + 0.15f * Fbm2(x, y, kT, kT, 32, 32, 2, 0.5f, 131);
            }
        PutTexture(sheet, 9, Combine(h, 9.f, grain, 0.5f), 1.f, nullptr, 0.f, 20.f);
    }
    return sheet;
}

ink::Raster OldPaper() {
    const int w = 1452, h = 1032;
    Rng rng(6001);
    Field base = NoiseField(w, h, 7, 6, 0.55f, 602, false);
    Field fine(w, h);
    for (float& v : fine.v) v = float(rng.uniform());
    BoxBlur(fine, 1, false);
    Field fib(w, h);
    {
        InkLayer layer(w, h, false);
        for (int i = 0; i < 5000; ++i) {
            float x = float(rng.range(0, w)), y = float(rng.range(0, h)),
                  a = float(rng.range(0, 2 * kPi));
            std::vector<StrokePoint> pts;
            for (int k = 0; k < 6; ++k) {
                pts.push_back({x, y, 0.9f, 0.35f});
                a += float(rng.range(-0.4, 0.4));
                x += 3 * std::cos(a), y += 3 * std::sin(a);
            }
            layer.stroke(pts, nullptr, 0.f, 1.f);
        }
        fib = layer.ink;
    }
    Field img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Mottled tone; the edges of the sheet a little darker, as old paper yellows there.
            const float ex = std::min(x, w - 1 - x) / 140.f, ey = std::min(y, h - 1 - y) / 140.f;
            const float edge = 1.f - Smooth(0.f, 1.f, std::min(ex, ey));
            img.at(x, y) = 196.f + 22.f * base.at(x, y) + 10.f * (fine.at(x, y) - 0.5f) -
                           14.f * fib.at(x, y) - 22.f * edge;
        }
    // Foxing spots and water stains with darker tide lines.
    for (int s = 0; s < 70; ++s) {
        const float cx = float(rng.range(0, w)), cy = float(rng.range(0, h));
        const bool stain = s < 9;
        const float r = stain ? float(rng.range(60, 170)) : float(rng.range(2, 16));
        const float depth = stain ? float(rng.range(6, 14)) : float(rng.range(15, 55));
        const uint32_t seed = 700 + s;
        const int R = int(r * 1.6f) + 2;
        for (int y = std::max(0, int(cy) - R); y < std::min(h, int(cy) + R); ++y)
            for (int x = std::max(0, int(cx) - R); x < std::min(w, int(cx) + R); ++x) {
                const float dx = (x - cx) / r, dy = (y - cy) / r;
                const float d = std::sqrt(dx * dx + dy * dy) +
                                0.35f * Perlin(dx * 2.5f, dy * 2.5f, 1 << 20, 1 << 20, seed);
                if (stain) {
                    const float inside = 1.f - Smooth(0.9f, 1.f, d);
                    const float rim = std::exp(-((d - 0.97f) * (d - 0.97f)) / 0.0015f);
                    img.at(x, y) -= depth * (0.35f * inside + 1.2f * rim);
                } else {
                    img.at(x, y) -= depth * (1.f - Smooth(0.2f, 1.f, d));
                }
            }
    }
    // Two soft fold lines.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d1 = std::fabs(x - w * 0.52f - 0.02f * y), d2 = std::fabs(y - h * 0.48f);
            img.at(x, y) +=
                7.f * (std::exp(-d1 * d1 / 8.f) - 0.6f * std::exp(-(d1 - 3) * (d1 - 3) / 6.f)) +
                6.f * (std::exp(-d2 * d2 / 8.f) - 0.6f * std::exp(-(d2 + 3) * (d2 + 3) / 6.f));
        }
    return ToGrey(img, 1.f);
}

ink::Raster WatercolourSurface() {
    const int w = 1024, h = 768;
    Field hf(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a1, a2, b1, b2;
            uint32_t id;
            Worley(x * 40.f / w, y * 30.f / h, 40, 30, 200, a1, a2, id);
            Worley(x * 96.f / w, y * 72.f / h, 96, 72, 201, b1, b2, id);
            hf.at(x, y) = 1.f - a1 * a1 + 0.45f * (1.f - b1) +
                          0.5f * Fbm(x * 8.f / w, y * 6.f / h, 4, 0.5f, 8, 6, 202);
        }
    Field grain = PaperGrain(w, h, 203, true);
    for (size_t i = 0; i < hf.v.size(); ++i) hf.v[i] = 6.f * hf.v[i] + 0.6f * grain.v[i];
    Field lit = Relief(hf, 1.f, true);
    // Pigment settles in the hollows: a faint large-scale bloom too.
    Field bloom = NoiseField(w, h, 5, 3, 0.5f, 204, true);
    for (size_t i = 0; i < lit.v.size(); ++i)
        lit.v[i] = 190.f + 95.f * (lit.v[i] - 0.63f) + 10.f * bloom.v[i];
    return ToGrey(lit, 1.f);
}

ink::Raster ImpastoSurface() {
    const int w = 1024, h = 768;
    Field hf(w, h, 0.f);
    Rng rng(6101);
    Field flow = NoiseField(w, h, 3, 2, 0.5f, 611, true);
    for (int s = 0; s < 800; ++s) {
        const float cx = float(rng.range(0, w)), cy = float(rng.range(0, h));
        const float ang = flow.wrap(int(cx), int(cy)) * 2.2f + float(rng.range(-0.35, 0.35));
        const float len = float(rng.range(60, 200)), wid = float(rng.range(26, 60));
        const float ca = std::cos(ang), sa = std::sin(ang);
        const float load = float(rng.range(0.6, 1.2));
        const int bristles = 5 + rng.below(6);
        float phase[16];
        for (float& p : phase) p = float(rng.range(0, 6.28));
        const int R = int(len / 2 + wid) + 2;
        for (int y = int(cy) - R; y <= int(cy) + R; ++y)
            for (int x = int(cx) - R; x <= int(cx) + R; ++x) {
                const float dx = x - cx, dy = y - cy;
                const float u = (dx * ca + dy * sa) / len + 0.5f;     // 0..1 along
                const float v = (-dx * sa + dy * ca) / (wid * 0.5f);  // -1..1 across
                if (u < 0 || u > 1 || std::fabs(v) > 1.15f) continue;
                const float body = (1.f - Smooth(0.75f, 1.1f, std::fabs(v))) *
                                   Smooth(0.f, 0.08f, u) * (1.f - Smooth(0.8f, 1.f, u));
                if (body <= 0) continue;
                // Bristle ridges along the stroke, paint pushed into a rim at the sides and end.
                float ridge = 0;
                for (int b = 0; b < 3; ++b)
                    ridge += std::sin(v * (bristles + 3 * b) + phase[b] + 0.3f * u);
                const float rim = std::exp(-(std::fabs(v) - 0.9f) * (std::fabs(v) - 0.9f) / 0.02f) +
                                  0.8f * std::exp(-(u - 0.93f) * (u - 0.93f) / 0.002f);
                const float thick = load * (1.2f - 0.7f * u);
                const float target = 0.6f * thick + 0.18f * ridge * thick + 0.5f * rim;
                float& H = hf.v[size_t((y % h + h) % h) * w + size_t((x % w + w) % w)];
                H = Mix(H, std::max(H * 0.4f, 0.f) + target, body * 0.9f);
            }
    }
    BoxBlur(hf, 1, true);
    Field lit = Relief(hf, 3.5f, true);
    for (float& v : lit.v) v = 160.f + 130.f * (v - 0.63f);
    return ToGrey(lit, 1.f);
}

}  // namespace

std::vector<Picture> PaperPictures() {
    return {{"paper_textures", PaperTextures()},
            {"old_paper", OldPaper()},
            {"watercolor_texture", WatercolourSurface()},
            {"impasto_texture", ImpastoSurface()}};
}

}  // namespace art
