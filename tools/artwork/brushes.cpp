// Bristle brush marks: the sheet of forty 250 x 250 brush tiles and the retouch brush shape.
// A mark is made by dragging a bundle of bristles along a path: each bristle carries its own
// paint load that runs out along the stroke (dry-brush streaks), the bundle spreads with
// pressure, and the edge is broken up by noise so it stays soft and irregular.

#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "toolkit.h"

namespace art {
namespace {

constexpr int kTile = 250;
constexpr float kPi = 3.14159265f;

struct BrushKind {
    float length;    // along the stroke, pixels
    float width;     // across, pixels
    float curve;     // bend of the path, share of the length
    float dryness;   // how fast the paint runs out (0 never)
    float bristles;  // streak frequency across the bundle
    float taper;     // how much the bundle narrows at the end
};

// A mark in stroke coordinates: u along (0..1), v across (-1..1). Bristle streaks are noise
// stretched along the stroke; as the paint runs out, the streaks break up (dry brush).
void PaintMark(Field& ink, const BrushKind& k, float cx, float cy, float angle, float strength,
               uint32_t seed) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float along = dx * ca + dy * sa, across = -dx * sa + dy * ca;
            const float u = along / k.length + 0.5f;
            if (u < -0.1f || u > 1.1f) continue;
            const float uc = Clamp01(u);
            const float half = 0.5f * k.width * (1.f - k.taper * uc * uc);
            const float v = (across - 4.f * k.curve * k.length * uc * (1 - uc)) / half;
            if (std::fabs(v) > 1.4f) continue;
            const float wobble = 0.12f * Perlin(u * 6.f, v > 0 ? 3.f : 7.f, 1 << 20, 1 << 20, seed);
            const float side = 1.f - Smooth(0.82f + wobble, 1.02f + wobble, std::fabs(v));
            // The brush lands with a rounded front; the end frays streak by streak.
            const float streak =
                0.5f + 0.5f * Fbm(v * k.bristles, u * 1.5f, 3, 0.55f, 1 << 20, 1 << 20, seed + 1);
            const float front = Smooth(0.f, 0.06f, u + 0.05f * (1.f - v * v) - 0.05f);
            const float endU = 1.f - 0.25f * k.dryness * (1.f - streak);
            const float back = 1.f - Smooth(endU - 0.08f, endU, u);
            const float paint = std::exp(-k.dryness * uc * uc * 2.5f);
            const float dry = Smooth(1.f - paint - 0.12f, 1.f - paint + 0.12f, streak);
            const float body = (0.78f + 0.22f * streak) * dry;
            const float fine =
                0.85f + 0.15f * Perlin(v * k.bristles * 4.f, u * 3.f, 1 << 20, 1 << 20, seed + 2);
            const float a = Clamp01(side * front * back * body * fine) * strength;
            float& d = ink.at(x, y);
            d = 1.f - (1.f - d) * (1.f - a);
        }
}

ink::Raster FinishTile(const Field& ink, float tone) {
    ink::Raster r(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const float dx = x - 124.5f, dy = y - 124.5f;
            // Marks stay inside the circle that survives turning the tile.
            const float fade = 1.f - Smooth(100.f, 116.f, std::sqrt(dx * dx + dy * dy));
            const uint8_t g = ToByte(255.f - tone * Clamp01(ink.at(x, y)) * fade);
            r.setPixel(x, y, {g, g, g});
        }
    return r;
}

ink::Raster BrushTile(int index) {
    Rng rng(7000 + index);
    Field ink(kTile, kTile);
    // Families by index: broad flat dabs, long flats, rounds, filberts, dry brush, fans,
    // stipple dabs and short comma strokes; tile 0 is a broad flat dab that covers well.
    const int family = index == 0 ? 0 : (index % 8);
    const float s = float(rng.range(0.85, 1.1));
    const float angle = family == 0 ? 0.f : float(rng.range(-0.4, 0.4));
    const uint32_t seed = 7100 + 13 * index;
    switch (family) {
        case 0:
            PaintMark(ink, {200, 150, 0.02f, 0.2f, 9, 0.1f}, 125, 125, 0, 0.95f, seed);
            break;
        case 1:
            PaintMark(ink, {200 * s, 70 * s, 0.05f, 0.5f, 10, 0.2f}, 125, 125, angle, 0.95f, seed);
            break;
        case 2:
            PaintMark(ink, {170 * s, 46 * s, 0.12f, 0.4f, 6, 0.6f}, 125, 125, angle, 0.95f, seed);
            break;
        case 3:
            PaintMark(ink, {150 * s, 95 * s, 0.06f, 0.3f, 8, 0.45f}, 125, 125, angle, 0.95f, seed);
            break;
        case 4:
            PaintMark(ink, {200 * s, 90 * s, 0.04f, 1.6f, 12, 0.1f}, 125, 125, angle, 0.9f, seed);
            break;
        case 5:
            PaintMark(ink, {120 * s, 150 * s, 0.15f, 0.8f, 16, -0.2f}, 125, 125, angle, 0.85f,
                      seed);
            break;
        case 6:  // stipple: several short dabs over each other
            for (int d = 0; d < 5; ++d)
                PaintMark(ink,
                          {float(rng.range(50, 80)), float(rng.range(40, 70)), 0.f, 0.6f, 7, 0.3f},
                          125 + float(rng.range(-35, 35)), 125 + float(rng.range(-35, 35)),
                          float(rng.range(0, 3.14)), 0.7f, seed + 17 * d);
            break;
        default:
            PaintMark(ink, {130 * s, 55 * s, 0.3f, 0.6f, 7, 0.8f}, 125, 125, angle, 0.95f, seed);
            break;
    }
    return FinishTile(ink, float(rng.range(232, 250)));
}

ink::Raster BrushSheet() {
    ink::Raster sheet(5 * kTile, 8 * kTile);
    for (int i = 0; i < 40; ++i) sheet.draw(BrushTile(i), (i % 5) * kTile, (i / 5) * kTile);
    return sheet;
}

// Retouch brush: dark in the middle, fading through a bristly rim to white.
ink::Raster BrushShape() {
    const int n = 200;
    Field rim = NoiseField(n, n, 10, 4, 0.55f, 7301, false);
    Rng rng(7302);
    ink::Raster r(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x - 99.5f, dy = y - 99.5f;
            const float a = std::atan2(dy, dx);
            const float d = std::sqrt(dx * dx + dy * dy) / 96.f;
            // Radial streaks like bristle tips, a noisy rim.
            const float streak = 0.015f * std::sin(a * 37.f) + 0.01f * std::sin(a * 61.f + 1.3f);
            const float edge = 0.82f + 0.08f * rim.at(x, y) + streak;
            const float v = 1.f - Smooth(edge - 0.55f, edge, d);
            const uint8_t g = ToByte(255.f * (1.f - v) + float(rng.range(-2, 2)) * v * (1 - v) * 4);
            r.setPixel(x, y, {g, g, g});
        }
    return r;
}

}  // namespace

std::vector<Picture> BrushPictures() {
    return {{"brush_sheet", BrushSheet()}, {"brush_shape", BrushShape()}};
}

}  // namespace art
