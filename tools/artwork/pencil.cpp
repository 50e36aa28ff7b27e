// Graphite pictures: the gradient strip, the scribble, the two single strokes and the ten tone
// tiles. Strokes are laid with pressure variation onto a paper tooth, then each column (strip)
// or tile is brought to its exact tone by a power curve, which keeps the darkest strokes visible
// in light tones as real light hatching does.

#include <algorithm>
#include <cmath>
#include <functional>

#include "pictures.h"
#include "toolkit.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

// Lightness L in 0..1 (1 = paper) raised to the power that gives `target` mean grey (0..255).
float FitPower(const std::vector<float>& light, double target) {
    auto meanFor = [&](double g) {
        double s = 0;
        for (float l : light) s += std::round(255.0 * std::pow(double(l), g));
        return s / double(light.size());
    };
    double lo = std::log(1e-3), hi = std::log(3000.0);
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (meanFor(std::exp(mid)) > target)
            lo = mid;
        else
            hi = mid;
    }
    return float(std::exp(0.5 * (lo + hi)));
}

// Random hatching strokes at `angle` (radians) over a w x h area, `count` of them.
void Hatch(InkLayer& layer, Rng& rng, const Field& grain, int w, int h, float angle, int count,
           float minLen, float maxLen, float width, float pMin, float pMax,
           const std::function<float(float, float)>& weight = nullptr) {
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < count; ++i) {
        const float cx = float(rng.range(0, w)), cy = float(rng.range(0, h));
        const float len = float(rng.range(minLen, maxLen));
        const float a = angle + float(rng.range(-0.06, 0.06));
        const float dx = std::cos(a) * len * 0.5f, dy = std::sin(a) * len * 0.5f;
        float p = float(rng.range(pMin, pMax));
        if (weight) p *= weight(cx, cy);
        if (p <= 0.01f) continue;
        (void)c, (void)s;
        layer.stroke(PencilLine(rng, cx - dx, cy - dy, cx + dx, cy + dy,
                                width * float(rng.range(0.8, 1.25)), p, 0.02f, 0.25f),
                     &grain, 0.6f);
    }
}

ink::Raster GradientStrip() {
    const int w = 512, h = 166;
    Rng rng(4101);
    Field grain = PaperGrain(w, h, 11, false);
    InkLayer layer(w, h, false);
    // Long, nearly horizontal strokes everywhere: the engine reads the strip column-wise, so
    // the rows must alternate like the cross-section of hatching.
    for (int band = 0; band < 3; ++band)
        for (float y = float(rng.range(0, 3)); y < h; y += float(rng.range(2.6, 4.2)))
            for (float x = -40; x < w; x += float(rng.range(60, 160))) {
                const float len = float(rng.range(90, 220));
                const float slope = float(rng.range(-0.05, 0.05));
                layer.stroke(
                    PencilLine(rng, x, y, x + len, y + slope * len, float(rng.range(1.3, 2.2)),
                               float(rng.range(0.25, 0.6)) * (band == 0 ? 1.f : 0.6f), 0.01f, 0.2f),
                    &grain, 0.6f);
            }
    // Cross-hatching joins in the darker half.
    Hatch(layer, rng, grain, w, h, -0.6f, 900, 25, 70, 1.6f, 0.3f, 0.8f,
          [&](float x, float) { return 1.f - Smooth(120, 330, x); });
    Hatch(layer, rng, grain, w, h, 0.55f, 700, 25, 60, 1.5f, 0.3f, 0.75f,
          [&](float x, float) { return 1.f - Smooth(60, 220, x); });

    ink::Raster r(w, h);
    std::vector<float> col(h);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            col[y] = 1.f - std::clamp(0.04f + 0.96f * layer.ink.at(x, y), 0.f, 0.985f);
        const double target = std::min(255.0, x / 2.0);
        const float g = FitPower(col, target);
        for (int y = 0; y < h; ++y) {
            const uint8_t v = ToByte(255.f * std::pow(col[y], g));
            r.setPixel(x, y, {v, v, v});
        }
    }
    return r;
}

ink::Raster Scribble() {
    const int w = 500, h = 500;
    Rng rng(4102);
    Field grain = PaperGrain(w, h, 12, false);
    InkLayer layer(w, h, false);
    // A zigzag swinging across the diagonal, advancing along it; the swing follows an ellipse
    // so the scribble has rounded ends.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<StrokePoint> pts;
        const float ax = 0.7071f, ay = -0.7071f;  // along the diagonal (lower left -> upper right)
        const float nx = 0.7071f, ny = 0.7071f;   // across
        float t = -300;
        int side = pass;
        while (t < 300) {
            const float env = std::sqrt(std::max(0.f, 1.f - (t / 310.f) * (t / 310.f)));
            const float amp = (170.f + float(rng.range(-25, 25))) * env;
            const float sx = side ? 1.f : -1.f;
            const float px = 250 + ax * t + nx * amp * sx, py = 250 + ay * t + ny * amp * sx;
            pts.push_back({px, py, float(rng.range(2.4, 3.6)), float(rng.range(0.75, 0.95))});
            // A mid point bows the swing a little, as a hand does.
            t += float(rng.range(5.0, 8.0));
            side ^= 1;
        }
        // Densify: straight runs between the turning points, carrying pressure along.
        std::vector<StrokePoint> dense;
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            for (int k = 0; k < 12; ++k) {
                const float u = k / 12.f;
                const float bow = 6.f * std::sin(u * kPi);
                dense.push_back({Mix(pts[i].x, pts[i + 1].x, u) + bow * 0.3f,
                                 Mix(pts[i].y, pts[i + 1].y, u) + bow * 0.3f,
                                 Mix(pts[i].width, pts[i + 1].width, u),
                                 Mix(pts[i].pressure, pts[i + 1].pressure, u) *
                                     (0.8f + 0.2f * std::sin(u * kPi))});
            }
        layer.stroke(dense, &grain, 0.6f);
    }
    ink::Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t v = ToByte(255.f * (1.f - 0.88f * layer.ink.at(x, y)));
            r.setPixel(x, y, {v, v, v});
        }
    return r;
}

ink::Raster SingleStroke(bool curved, uint64_t seed) {
    const int n = 100;
    Rng rng(seed);
    Field grain = PaperGrain(n, n, uint32_t(seed), false);
    InkLayer layer(n, n, false);
    std::vector<StrokePoint> pts;
    for (int i = 0; i <= 40; ++i) {
        const float t = i / 40.f;
        const float x = 8 + 84 * t;
        const float y = curved ? 58.f - 16.f * std::sin(t * kPi) : 50.f;
        const float taper = Smooth(0.f, 0.3f, t) * Smooth(0.f, 0.25f, 1.f - t);
        pts.push_back({x, curved ? y - 0.f : y + 0.4f * std::sin(t * 9.f), 1.2f + 2.6f * taper,
                       0.25f + 0.7f * taper});
    }
    layer.stroke(pts, &grain, 0.55f);
    ink::Raster r(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const uint8_t v = ToByte(255.f * (1.f - 0.9f * layer.ink.at(x, y)));
            r.setPixel(x, y, {v, v, v});
        }
    return r;
}

ink::Raster ToneTiles() {
    const int tw = 256, th = 205;
    ink::Raster r(tw * 5, th * 2);
    for (int k = 0; k < 10; ++k) {
        Rng rng(4200 + k);
        Field grain = PaperGrain(tw, th, 30 + k, true);
        InkLayer layer(tw, th, true);
        const float dark = 1.f - k / 9.f;  // 1 for tile 0
        // Main diagonal hatching, then a crossing direction and a third for the darkest.
        Hatch(layer, rng, grain, tw, th, -0.75f, int(420 + 1500 * dark), 40, 130, 2.0f, 0.2f, 0.6f);
        if (k < 7)
            Hatch(layer, rng, grain, tw, th, 0.8f, int(1400 * dark * dark + 80), 30, 110, 1.9f,
                  0.2f, 0.55f);
        if (k < 4)
            Hatch(layer, rng, grain, tw, th, -0.1f, int(1000 * dark * dark), 30, 90, 1.8f, 0.2f,
                  0.5f);
        std::vector<float> light(size_t(tw) * th);
        for (size_t i = 0; i < light.size(); ++i)
            light[i] = 1.f - std::clamp(0.03f + 0.97f * layer.ink.v[i], 0.f, 0.985f);
        const double target = 18.0 + 24.5 * k;  // 18 .. 238.5: dark to nearly white
        const float g = FitPower(light, target);
        const int ox = (k % 5) * tw, oy = (k / 5) * th;
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                const uint8_t v = ToByte(255.f * std::pow(light[size_t(y) * tw + x], g));
                r.setPixel(ox + x, oy + y, {v, v, v});
            }
    }
    return r;
}

}  // namespace

std::vector<Picture> PencilPictures() {
    return {{"pencil_strip", GradientStrip()},
            {"pencil_scribble", Scribble()},
            {"pencil_stroke", SingleStroke(false, 4301)},
            {"pencil_stroke2", SingleStroke(true, 4302)},
            {"pencil_tone_tiles", ToneTiles()}};
}

}  // namespace art
