// Pen-and-ink tone tiles: nine 100 x 200 tiles of hatching from dense cross-hatching to almost
// blank paper. Line families are spaced so that they repeat exactly with the tile, and each
// line wobbles and swells a little as a dip pen does; pen lifts leave small gaps.

#include <cmath>

#include "pictures.h"
#include "toolkit.h"

namespace art {
namespace {

constexpr int kTw = 100, kTh = 200;
constexpr float kPi = 3.14159265f;

// One family of parallel pen lines at 0, 90, 45 or -45 degrees, `lines` of them per period,
// keep: probability that a piece of line is drawn (sparser tones drop pieces).
void Family(InkLayer& layer, Rng& rng, int direction, int lines, float keep, float width) {
    // Direction vectors and the length after which a line meets itself on the torus.
    float ux, uy, period, nx, ny, span;
    switch (direction) {
        case 0:
            ux = 1, uy = 0, period = kTw, nx = 0, ny = 1, span = kTh;
            break;
        case 1:
            ux = 0, uy = 1, period = kTh, nx = 1, ny = 0, span = kTw;
            break;
        case 2:
            ux = 0.70711f, uy = 0.70711f, period = 200 * 1.41421f, nx = -0.70711f, ny = 0.70711f,
            span = 70.711f;
            break;
        default:
            ux = 0.70711f, uy = -0.70711f, period = 200 * 1.41421f, nx = 0.70711f, ny = 0.70711f,
            span = 70.711f;
            break;
    }
    const float spacing = span / lines;
    for (int i = 0; i < lines; ++i) {
        const float off = i * spacing + float(rng.range(-0.12, 0.12)) * spacing;
        const float ox = nx * off, oy = ny * off;
        // Periodic wobble: whole numbers of waves along the closed line.
        const int waves = 1 + rng.below(3);
        const float ph = float(rng.range(0, 2 * kPi)), amp = float(rng.range(0.15, 0.45));
        float t = 0;
        while (t < period) {
            const float len = std::fmin(period - t, float(rng.range(18, 70)));
            const bool draw = rng.uniform() < keep;
            if (draw) {
                std::vector<StrokePoint> pts;
                const int n = std::max(2, int(len / 2.5f));
                const float w0 = width * float(rng.range(0.8, 1.2));
                for (int k = 0; k <= n; ++k) {
                    const float s = t + len * k / n;
                    const float wob = amp * std::sin(ph + 2 * kPi * waves * s / period);
                    const float end = std::fmin(float(k), float(n - k));
                    // Pen pressed at the start, lifting at the end.
                    const float swell =
                        (k < 2 ? 1.15f : 1.f) * (end < 1.5f && k > n / 2 ? 0.7f : 1.f);
                    pts.push_back({ox + ux * s + nx * wob, oy + uy * s + ny * wob, w0 * swell,
                                   0.93f + 0.07f * float(rng.uniform())});
                }
                layer.stroke(pts, nullptr, 0.f, 0.8f);
            }
            t += len + (draw ? float(rng.range(0.0, 2.5)) : 0.f);
        }
    }
}

void Dots(InkLayer& layer, Rng& rng, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = float(rng.range(0, kTw)), y = float(rng.range(0, kTh));
        if (rng.uniform() < 0.5) {
            layer.dab(x, y, float(rng.range(0.5, 0.9)), 0.9f, 0.8f);
        } else {  // a short tick
            const float a = -0.8f + float(rng.range(-0.2, 0.2)), l = float(rng.range(2, 5));
            layer.stroke(
                {{x, y, 1.0f, 0.9f}, {x + std::cos(a) * l, y + std::sin(a) * l, 0.8f, 0.85f}},
                nullptr, 0.f, 0.8f);
        }
    }
}

ink::Raster InkTiles() {
    ink::Raster r(3 * kTw, 3 * kTh);
    // Per tile: line counts of the 45, -45, horizontal and vertical families, kept share, dots.
    struct Tone {
        int d1, d2, h, v;
        float keep;
        int dots;
    };
    const Tone tones[9] = {
        {20, 18, 40, 22, 1.f, 0}, {18, 16, 30, 0, 0.97f, 0}, {16, 14, 0, 0, 0.95f, 0},
        {14, 9, 0, 0, 0.9f, 0},   {14, 0, 0, 0, 0.92f, 0},   {10, 0, 0, 0, 0.85f, 0},
        {7, 0, 0, 0, 0.7f, 20},   {4, 0, 0, 0, 0.45f, 30},   {0, 0, 0, 0, 0.f, 22}};
    for (int t = 0; t < 9; ++t) {
        Rng rng(5100 + t);
        InkLayer layer(kTw, kTh, true);
        const Tone& tn = tones[t];
        if (tn.d1) Family(layer, rng, 3, tn.d1, tn.keep, 1.15f);
        if (tn.d2) Family(layer, rng, 2, tn.d2, tn.keep, 1.05f);
        if (tn.h) Family(layer, rng, 0, tn.h, tn.keep, 1.0f);
        if (tn.v) Family(layer, rng, 1, tn.v, tn.keep, 1.0f);
        if (tn.dots) Dots(layer, rng, tn.dots);
        const int ox = (t % 3) * kTw, oy = (t / 3) * kTh;
        for (int y = 0; y < kTh; ++y)
            for (int x = 0; x < kTw; ++x) {
                // Ink is a warm near-black; the paper stays white.
                const float k = layer.ink.at(x, y);
                r.setPixel(ox + x, oy + y,
                           {ToByte(255 - 237 * k), ToByte(255 - 235 * k), ToByte(255 - 231 * k)});
            }
    }
    return r;
}

}  // namespace

std::vector<Picture> InkPictures() {
    return {{"ink_tone_tiles", InkTiles()}};
}

}  // namespace art
