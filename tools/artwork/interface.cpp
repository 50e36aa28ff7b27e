// Window pictures: the two panel backgrounds, the splash picture, the logo of the about strip,
// the two donate pictures and the waiting animation. Lettering is drawn with the generator's
// own stroke alphabet, so no font on the machine changes a byte.

#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "toolkit.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;

ink::Raster Background(int w, int h, float r, float g, float b, uint32_t seed) {
    // A quiet surface: a slow cloudy variation and a soft vignette; no fine grain, which
    // would only cost file size behind the pictures.
    Field cloud = NoiseField(w / 8, h / 8, 4, 3, 0.5f, seed, false);
    ink::Raster out(w, h);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const float c = cloud.clampAt(x / 8, y / 8);
            const float dx = (x - w * 0.5f) / w, dy = (y - h * 0.5f) / h;
            const float k = 1.f + 0.06f * c - 0.35f * (dx * dx + dy * dy);
            row[3 * x] = ToByte(b * k);
            row[3 * x + 1] = ToByte(g * k);
            row[3 * x + 2] = ToByte(r * k);
        }
    }
    return out;
}

// Ink layer onto a raster in a colour.
void Lay(ink::Raster& r, const Field& ink, int ox, int oy, float cr, float cg, float cb) {
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x) {
            const float a = ink.at(x, y);
            if (a <= 0 || !r.contains(ox + x, oy + y)) continue;
            uint8_t* p = r.scanLine(oy + y) + 3 * (ox + x);
            p[0] = ToByte(Mix(p[0], cb, a));
            p[1] = ToByte(Mix(p[1], cg, a));
            p[2] = ToByte(Mix(p[2], cr, a));
        }
}

// Grey of a photo pixel rendered with the pencil tone tiles, as the pencil styles do.
uint8_t PencilTone(const ink::Raster& tiles, int grey, int x, int y) {
    const int n = std::clamp(grey - 10, 0, 255);
    const int j = n / 24, rr = n - 24 * j;
    auto tile = [&](int k) -> int {
        if (k >= 10) return 255;
        return tiles.scanLine((k / 5) * 205 + y % 205)[3 * ((k % 5) * 256 + x % 256)];
    };
    return uint8_t((rr * tile(j + 1)) / 24 + ((24 - rr) * tile(j)) / 24);
}

ink::Raster Splash(const ink::Raster& photo, const ink::Raster& tiles) {
    const int w = 480, h = 300;
    ink::Raster r(w, h);
    // The photograph turns into a pencil drawing from left to right.
    const int ox = (photo.width() - w) / 2, oy = (photo.height() - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x + ox, 0, photo.width() - 1),
                      sy = std::clamp(y + oy, 0, photo.height() - 1);
            const ink::Bgr c = photo.pixel(sx, sy);
            const int grey = (c.r + c.g + c.b) / 3;
            const uint8_t pen = PencilTone(tiles, grey, x, y);
            const float t = Smooth(150.f, 330.f, x + 40.f * std::sin(y * 0.02f));
            r.setPixel(
                x, y,
                {ToByte(Mix(c.b, pen, t)), ToByte(Mix(c.g, pen, t)), ToByte(Mix(c.r, pen, t))});
        }
    // A white band for the title, torn softly at its edges.
    for (int y = 200; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float edge = 206.f + 6.f * Perlin(x * 0.05f, 0.5f, 1 << 20, 1 << 20, 8801);
            const float a = Smooth(edge - 3, edge + 3, float(y));
            uint8_t* p = r.scanLine(y) + 3 * x;
            for (int c = 0; c < 3; ++c) p[c] = ToByte(Mix(p[c], 250.f, a));
        }
    InkLayer title(w, h, false);
    Rng rng(8802);
    const float size = 44.f;
    const float tw = LetterWidth("Inkmorphosis", size);
    Letter(title, rng, "Inkmorphosis", (w - tw) / 2, 222, size, 3.2f, 1.f, 0.18f);
    Lay(r, title.ink, 0, 0, 30, 30, 36);
    return r;
}

ink::Raster Logo() {
    const int w = 280, h = 110;
    ink::Raster r(w, h);
    InkLayer layer(w, h, false);
    Rng rng(8901);
    Letter(layer, rng, "Inkmorphosis", 14, 24, 31.f, 2.4f, 1.f, 0.18f);
    // A pencil line under the word, with a dip-pen flourish.
    layer.stroke(PencilLine(rng, 16, 92, 262, 88, 2.2f, 0.8f, 0.02f, 0.2f), nullptr, 0.f);
    Lay(r, layer.ink, 0, 0, 28, 36, 60);
    InkLayer accent(w, h, false);
    accent.dab(266, 88, 4.f, 1.f, 1.2f);
    Lay(r, accent.ink, 0, 0, 220, 120, 40);
    return r;
}

ink::Raster Donate(const char* sign, uint32_t seed) {
    const int w = 160, h = 64;
    ink::Raster r(w, h);
    // A warm rounded button with a sketched coffee cup and the currency sign.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = std::max({6.f - x, x - (w - 7.f), 0.f}),
                        dy = std::max({6.f - y, y - (h - 7.f), 0.f});
            const float inside = 1.f - Smooth(5.f, 6.5f, std::sqrt(dx * dx + dy * dy));
            const float shade = 1.f - 0.25f * y / h;
            uint8_t* p = r.scanLine(y) + 3 * x;
            p[2] = ToByte(Mix(255, 250 * shade, inside));
            p[1] = ToByte(Mix(255, 196 * shade, inside));
            p[0] = ToByte(Mix(255, 70 * shade, inside));
        }
    InkLayer ink(w, h, false);
    Rng rng(seed);
    // cup
    std::vector<StrokePoint> cup;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.f;
        cup.push_back({18 + 30 * t, 24 + 22 * std::sin(t * kPi) * 0.9f + 0.f * t, 2.4f, 1.f});
    }
    ink.stroke({{18, 24, 2.4f, 1}, {48, 24, 2.4f, 1}}, nullptr, 0.f);
    ink.stroke(cup, nullptr, 0.f);
    std::vector<StrokePoint> handle;
    for (int i = 0; i <= 12; ++i) {
        const float a = -kPi / 2 + kPi * i / 12.f;
        handle.push_back({47 + 7 * std::cos(a), 32 + 6 * std::sin(a), 2.2f, 1.f});
    }
    ink.stroke(handle, nullptr, 0.f);
    for (int s = 0; s < 3; ++s) {  // steam
        std::vector<StrokePoint> st;
        for (int i = 0; i <= 10; ++i) {
            const float t = i / 10.f;
            st.push_back(
                {26 + 8.f * s + 2.5f * std::sin(t * 2 * kPi), 19 - 12 * t, 1.4f, 0.8f * (1 - t)});
        }
        ink.stroke(st, nullptr, 0.f);
    }
    Letter(ink, rng, sign, 76, 14, 36.f, 3.2f, 1.f, 0.1f);
    Lay(r, ink.ink, 0, 0, 60, 36, 20);
    return r;
}

// Twelve frames of a pencil tip circling, left to right, 48 x 48 each.
ink::Raster Waiting() {
    const int n = 12, s = 48;
    ink::Raster r(n * s, s, ink::Bgr{42, 42, 42});
    for (int f = 0; f < n; ++f) {
        InkLayer layer(s, s, false);
        for (int k = 0; k < 8; ++k) {
            const float a = 2 * kPi * (k / 8.f + f / float(n));
            const float strength = 0.25f + 0.75f * (k / 7.f);
            layer.dab(24 + 15 * std::cos(a), 24 + 15 * std::sin(a), 2.2f + 2.f * k / 7.f, strength,
                      1.2f);
        }
        Lay(r, layer.ink, f * s, 0, 240, 170, 70);
    }
    return r;
}

}  // namespace

std::vector<Picture> InterfacePictures(const ink::Raster& toneTiles, const ink::Raster& photo) {
    return {{"panel_background", Background(1920, 1080, 44, 44, 46, 9001)},
            {"panel_background_slate", Background(1920, 1200, 74, 82, 92, 9002)},
            {"splash", Splash(photo, toneTiles)},
            {"logo", Logo()},
            {"donate_euro", Donate("E", 9101)},
            {"donate_dollar", Donate("$", 9102)},
            {"waiting", Waiting()}};
}

}  // namespace art
