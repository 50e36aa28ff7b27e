/*
 * Implements the shared drawing toolkit: periodic gradient noise, fBm and Worley cells built on
 * one integer hash, noise fields, box blur and paper grain, an ink layer for pressure-sensitive
 * strokes and dabs, pencil line generation, relief shading, grey raster output with mean
 * correction, and simple vector lettering. Height and tone are computed as Field values and only
 * turned into bytes by PutGrey or ToGrey. The noise functions take lattice periods, so fields
 * built with whole-number periods wrap across their edges. Strokes go through InkLayer, which
 * counts each stroke only once per pixel, however many of its segments overlap there.
 */
#include "toolkit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace art {

double Field::mean() const {
    double s = 0;
    for (float x : v) s += x;
    // An empty field reports 0 instead of dividing by zero.
    return v.empty() ? 0 : s / double(v.size());
}

void Field::normalise(float lo, float hi) {
    auto [mn, mx] = std::minmax_element(v.begin(), v.end());
    const float a = *mn, b = *mx;
    // A constant field has no range to stretch, so k is 0 and every value becomes lo.
    const float k = b > a ? (hi - lo) / (b - a) : 0.f;
    for (float& x : v) x = lo + (x - a) * k;
}

namespace {
// Mixes seed, x and y by multiplication and xor-shifts into one 32-bit value; the same inputs
// always give the same hash, which is what makes every noise here repeatable.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
int Mod(int a, int m) {
    // Non-negative remainder, e.g. Mod(-1, 16) is 15, so negative lattice coordinates wrap onto
    // the period like positive ones.
    int r = a % m;
    return r < 0 ? r + m : r;
}
float Grad(int ix, int iy, int px, int py, uint32_t seed, float dx, float dy) {
    // Lattice coordinates are reduced modulo the periods before hashing, so cell px has the same
    // gradient as cell 0 and the noise repeats every px units across and py down.
    const uint32_t h = Hash(Mod(ix, px), Mod(iy, py), seed);
    // 16 directions around the circle, precomputed to avoid libm differences.
    static const float kDir[16][2] = {
        {1, 0},  {0.92388f, 0.38268f},   {0.70711f, 0.70711f},   {0.38268f, 0.92388f},
        {0, 1},  {-0.38268f, 0.92388f},  {-0.70711f, 0.70711f},  {-0.92388f, 0.38268f},
        {-1, 0}, {-0.92388f, -0.38268f}, {-0.70711f, -0.70711f}, {-0.38268f, -0.92388f},
        {0, -1}, {0.38268f, -0.92388f},  {0.70711f, -0.70711f},  {0.92388f, -0.38268f}};
    // The low four bits of the hash pick one of 16 unit directions 22.5 degrees apart; the result
    // is that gradient dotted with the offset from the lattice corner.
    const float* g = kDir[h & 15];
    return g[0] * dx + g[1] * dy;
}
float Fade(float t) {
    // Quintic 6t^5 - 15t^4 + 10t^3: 0 at t 0 and 1 at t 1, with flat first and second derivatives
    // at both ends, so cell seams show no creases.
    return t * t * t * (t * (t * 6 - 15) + 10);
}
}  // namespace

float Perlin(float x, float y, int px, int py, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    // dx and dy are the position inside the cell, each in 0..1.
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), w = Fade(dy);
    const float n00 = Grad(ix, iy, px, py, seed, dx, dy);
    const float n10 = Grad(ix + 1, iy, px, py, seed, dx - 1, dy);
    const float n01 = Grad(ix, iy + 1, px, py, seed, dx, dy - 1);
    const float n11 = Grad(ix + 1, iy + 1, px, py, seed, dx - 1, dy - 1);
    // Blends the four corner contributions by the faded weights; at an exact lattice point every
    // offset is 0, so the noise is 0 there. The 1.4 factor widens the output range.
    return 1.4f * Mix(Mix(n00, n10, u), Mix(n01, n11, u), w);
}

float Fbm(float x, float y, int octaves, float gain, int px, int py, uint32_t seed) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed, 101 apart, so the octaves are uncorrelated.
        sum += amp * Perlin(x, y, px, py, seed + 101u * o);
        norm += amp;
        amp *= gain;
        // Doubling the periods with the coordinates keeps the period in the caller's units
        // unchanged, so every octave wraps at the same place.
        x *= 2, y *= 2, px *= 2, py *= 2;
    }
    // Divides by the sum of amplitudes, e.g. 3 octaves at gain 0.5 give norm 1.75, so the result
    // stays on the scale of a single Perlin call.
    return sum / norm;
}

void Worley(float x, float y, int px, int py, uint32_t seed, float& f1, float& f2,
            uint32_t& cellId) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    f1 = f2 = 1e9f;
    cellId = 0;
    // Only the 3 x 3 cells around the sample are searched; each holds one feature point.
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int cx = ix + i, cy = iy + j;
            const uint32_t h = Hash(Mod(cx, px), Mod(cy, py), seed);
            // The low and high 16 bits of the cell hash place the point at an offset in 0..1
            // inside its cell.
            const float ox = float(h & 0xFFFF) / 65536.f, oy = float(h >> 16) / 65536.f;
            const float dx = cx + ox - x, dy = cy + oy - y;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < f1) {
                f2 = f1;
                f1 = d;
                // The id is the hash of the wrapped cell, so the same cell seen across the period
                // edge gets the same id and tint.
                cellId = h;
            } else if (d < f2) {
                f2 = d;
            }
        }
}

Field NoiseField(int w, int h, float cellsX, int octaves, float gain, uint32_t seed, bool tile) {
    Field f(w, h);
    const float s = cellsX / float(w);
    // Tiled fields round the requested cell count to whole numbers, e.g. 256 / 24 = 10.67 rounds
    // to 11, and rescale x and y so exactly that many cells fit; untiled fields use a period of 1
    // << 20, too long to repeat visibly, and equal scales on both axes.
    const int px = tile ? std::max(1, int(std::lround(cellsX))) : 1 << 20;
    const int py = tile ? std::max(1, int(std::lround(cellsX * h / w))) : 1 << 20;
    const float sy = tile ? float(py) / float(h) : s;
    const float sx = tile ? float(px) / float(w) : s;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) f.at(x, y) = Fbm(x * sx, y * sy, octaves, gain, px, py, seed);
    return f;
}

void BoxBlur(Field& f, int r, bool tile) {
    if (r <= 0) return;
    // Separable: a horizontal pass into t, then a vertical pass back into f; r 1 makes a 3 x 3
    // mean. Edges either wrap or repeat the border sample.
    Field t(f.w, f.h);
    const float k = 1.f / float(2 * r + 1);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            float s = 0;
            for (int i = -r; i <= r; ++i) s += tile ? f.wrap(x + i, y) : f.clampAt(x + i, y);
            t.at(x, y) = s * k;
        }
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            float s = 0;
            for (int i = -r; i <= r; ++i) s += tile ? t.wrap(x, y + i) : t.clampAt(x, y + i);
            f.at(x, y) = s * k;
        }
}

Field PaperGrain(int w, int h, uint32_t seed, bool tile) {
    Rng rng(seed);
    Field g(w, h);
    // White noise in 0..1, with an unblurred copy kept for the sharp part of the tooth.
    for (float& v : g.v) v = float(rng.uniform());
    Field fine = g;
    BoxBlur(g, 1, tile);
    Field low = NoiseField(w, h, w / 24.f, 3, 0.5f, seed + 7, tile);
    for (size_t i = 0; i < g.v.size(); ++i)
        g.v[i] = 0.45f * g.v[i] + 0.25f * fine.v[i] + 0.3f * (0.5f + 0.5f * low.v[i]);
    g.normalise(0.f, 1.f);
    return g;
}

// lastId_ starts at -1 for every pixel, so the first stroke that reaches a pixel always records
// its base value.
InkLayer::InkLayer(int w, int h, bool tile)
    : ink(w, h),
      tile_(tile),
      lastId_(size_t(w) * h, -1),
      base_(size_t(w) * h),
      max_(size_t(w) * h) {}

void InkLayer::deposit(int x, int y, float d) {
    // A tiled layer wraps marks around its edges; an untiled one drops marks that fall outside.
    if (tile_) {
        x = Mod(x, ink.w);
        y = Mod(y, ink.h);
    } else if (x < 0 || y < 0 || x >= ink.w || y >= ink.h) {
        return;
    }
    const size_t i = size_t(y) * ink.w + x;
    // The first time the current stroke touches a pixel, the ink it had before the stroke is saved
    // as the base.
    if (lastId_[i] != id_) {
        lastId_[i] = id_;
        base_[i] = ink.v[i];
        max_[i] = 0;
    }
    if (d > max_[i]) {
        max_[i] = d;
        // Only the strongest deposit of a stroke counts, combined with the base as 1 - (1 -
        // base)(1 - d): base 0.5 and d 0.4 give 0.7. Overlapping segments of one stroke therefore
        // never darken twice, while separate strokes do build up.
        ink.v[i] = 1.f - (1.f - base_[i]) * (1.f - d);
    }
}

void InkLayer::stroke(const std::vector<StrokePoint>& pts, const Field* grain, float grainAmount,
                      float edgeSoftness) {
    // A new id marks the start of a stroke for deposit.
    ++id_;
    for (size_t s = 0; s + 1 < pts.size(); ++s) {
        const StrokePoint& a = pts[s];
        const StrokePoint& b = pts[s + 1];
        // Bounding box margin: half the wider end plus the soft edge and one spare pixel.
        const float r = std::max(a.width, b.width) * 0.5f + edgeSoftness + 1.f;
        const int x0 = int(std::floor(std::min(a.x, b.x) - r)),
                  x1 = int(std::ceil(std::max(a.x, b.x) + r));
        const int y0 = int(std::floor(std::min(a.y, b.y) - r)),
                  y1 = int(std::ceil(std::max(a.y, b.y) + r));
        const float vx = b.x - a.x, vy = b.y - a.y;
        const float len2 = vx * vx + vy * vy;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float qx = x + 0.5f - a.x, qy = y + 0.5f - a.y;
                // Projects the pixel centre onto the segment and clamps, so the shape is a
                // capsule; a zero-length segment becomes a disc around a.
                float t = len2 > 0 ? (qx * vx + qy * vy) / len2 : 0.f;
                t = Clamp01(t);
                const float dx = qx - t * vx, dy = qy - t * vy;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float hw = Mix(a.width, b.width, t) * 0.5f;
                // Coverage is 1 within hw - softness/2 of the centre line and falls linearly to 0
                // at hw + softness/2, e.g. hw 2 and softness 1 give full cover to d 1.5, 0.5 at d
                // 2, none beyond 2.5.
                float cover = Clamp01((hw + 0.5f * edgeSoftness - d) / edgeSoftness);
                if (cover <= 0) continue;
                float p = Mix(a.pressure, b.pressure, t) * cover;
                if (grain) {
                    // The grain is read with wrapping at the raw pixel position, whether or not
                    // the layer is tiled.
                    const float g = grain->wrap(x, y);
                    // Graphite catches the tooth: light pressure marks only the peaks.
                    p *= Clamp01((1.f - grainAmount) +
                                 grainAmount * Smooth(0.75f - p * 0.75f, 1.05f - p * 0.5f, g));
                }
                deposit(x, y, Clamp01(p));
            }
    }
}

void InkLayer::dab(float cx, float cy, float radius, float strength, float softness) {
    // Each dab is its own stroke for deposit, so overlapping dabs build up.
    ++id_;
    const int r = int(radius + softness + 1);
    for (int y = int(cy) - r; y <= int(cy) + r; ++y)
        for (int x = int(cx) - r; x <= int(cx) + r; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Coverage is 0.5 exactly at the radius and changes by 1 per softness of distance.
            const float c = Clamp01((radius - d) / softness + 0.5f);
            if (c > 0) deposit(x, y, c * strength);
        }
}

std::vector<StrokePoint> PencilLine(Rng& rng, float x0, float y0, float x1, float y1, float width,
                                    float pressure, float bend, float taper) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    // About one point every 3 px, e.g. a 60 px line gives n 21 and 22 points; at least 2 segments.
    const int n = std::max(2, int(len / 3.f) + 1);
    const float nx = -dy / std::max(len, 1e-3f), ny = dx / std::max(len, 1e-3f);
    // Sideways bow of up to bend times the length in either direction; 4t(1 - t) makes it reach b
    // at the middle and 0 at the ends.
    const float b = bend * float(rng.range(-1, 1)) * len;
    const float ph = float(rng.range(0, 6.283)), fr = float(rng.range(1.0, 3.0));
    const float wob = float(rng.range(0.0, 0.6));
    std::vector<StrokePoint> pts;
    pts.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / n;
        const float off = b * 4.f * t * (1 - t) + wob * std::sin(ph + fr * 6.283f * t);
        // Taper 0 leaves full width and pressure; otherwise both ends thin, the end over 70% of
        // the taper length. Width never drops below 55%.
        const float tp =
            taper > 0 ? Smooth(0.f, taper, t) * Smooth(0.f, taper * 0.7f, 1.f - t) : 1.f;
        // Pressure wavers by up to 18% along the line.
        const float pv = 1.f + 0.18f * std::sin(ph * 1.7f + 2.3f * fr * t * 6.283f);
        pts.push_back({x0 + dx * t + nx * off, y0 + dy * t + ny * off, width * (0.55f + 0.45f * tp),
                       Clamp01(pressure * tp * pv)});
    }
    return pts;
}

Field Relief(const Field& hgt, float strength, bool tile, float* flat) {
    Field out(hgt.w, hgt.h);
    // Light from the upper left, a little above the surface.
    const float lx = -0.55f, ly = -0.55f, lz = 0.63f;
    for (int y = 0; y < hgt.h; ++y)
        for (int x = 0; x < hgt.w; ++x) {
            auto H = [&](int xx, int yy) { return tile ? hgt.wrap(xx, yy) : hgt.clampAt(xx, yy); };
            // Central differences, halved and scaled by strength; wrapping or clamping at the
            // edges as the tile flag says.
            const float gx = (H(x + 1, y) - H(x - 1, y)) * 0.5f * strength;
            const float gy = (H(x, y + 1) - H(x, y - 1)) * 0.5f * strength;
            const float inv = 1.f / std::sqrt(gx * gx + gy * gy + 1.f);
            // Dot product of the surface normal with the light; flat ground returns lz, 0.63, and
            // faces turned away clamp to 0.
            out.at(x, y) = std::max(0.f, (-gx * lx - gy * ly + lz) * inv);
        }
    // Callers can get the flat-ground value through flat to centre their tone mapping on it.
    if (flat) *flat = lz;
    return out;
}

ink::Raster ToGrey(const Field& f, float scale) {
    ink::Raster r(f.w, f.h);
    PutGrey(r, 0, 0, f, scale);
    return r;
}

void PutGrey(ink::Raster& r, int x0, int y0, const Field& f, float scale) {
    for (int y = 0; y < f.h; ++y) {
        // Rows and columns outside the raster are skipped, so a field may be placed partly off the
        // raster.
        if (y0 + y < 0 || y0 + y >= r.height()) continue;
        uint8_t* row = r.scanLine(y0 + y);
        for (int x = 0; x < f.w; ++x) {
            if (x0 + x < 0 || x0 + x >= r.width()) continue;
            const uint8_t g = ToByte(f.at(x, y) * scale);
            // Writes the same grey into three consecutive bytes, one pixel of a
            // three-byte-per-pixel row.
            std::memset(row + 3 * (x0 + x), g, 3);
        }
    }
}

double MeanGrey(const ink::Raster& r, const ink::Rect& a) {
    double s = 0;
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x) s += r.scanLine(y)[3 * x + 2];
    return s / double(a.width()) / double(a.height());
}

double ShiftMean(ink::Raster& r, const ink::Rect& a, double target) {
    // Shifts can clamp; a few rounds settle the mean.
    for (int round = 0; round < 6; ++round) {
        // Each round adds the rounded difference from the target to every pixel; pixels clamped at
        // 0 or 255 absorb less than the full shift, so up to six rounds are run and the mean
        // actually reached is returned.
        const int shift = int(std::lround(target - MeanGrey(r, a)));
        if (shift == 0) break;
        for (int y = a.top; y < a.bottom; ++y)
            for (int x = a.left; x < a.right; ++x) {
                uint8_t* p = r.scanLine(y) + 3 * x;
                const uint8_t g = ToByte(float(p[2] + shift));
                p[0] = p[1] = p[2] = g;
            }
    }
    return MeanGrey(r, a);
}

// --- lettering ---------------------------------------------------------------------------

namespace {
struct Glyph {
    char c;
    float width;
    // Coordinates are in units of the letter size, x from the left edge and y from the top, with
    // the baseline at 1; descenders go past 1.
    const char* path;  // M x y, L x y, A cx cy rx ry a0 a1 (degrees, y down), | new stroke
};
const Glyph kGlyphs[] = {
    {'a', .6f, "A .25 .7 .23 .3 0 360 | M .48 .4 L .48 1"},
    {'b', .6f, "M .05 0 L .05 1 | A .28 .7 .23 .3 0 360"},
    {'c', .55f, "A .27 .7 .25 .3 -40 -320"},
    {'d', .6f, "A .25 .7 .23 .3 0 360 | M .48 0 L .48 1"},
    {'e', .58f, "M .03 .7 L .5 .7 A .27 .7 .25 .3 0 -320"},
    {'f', .42f, "M .4 .05 A .3 .2 .12 .15 -30 -180 L .18 1 | M .02 .4 L .36 .4"},
    {'g', .6f, "A .25 .7 .23 .3 0 360 | M .48 .4 L .48 1.2 A .26 1.2 .22 .15 0 150"},
    {'h', .58f, "M .05 0 L .05 1 | M .05 .65 A .27 .65 .22 .25 180 360 L .49 1"},
    {'i', .22f, "M .08 .42 L .08 1 | M .08 .17 L .09 .2"},
    {'k', .52f, "M .05 0 L .05 1 | M .42 .4 L .06 .72 L .45 1"},
    {'l', .22f, "M .06 0 L .06 1"},
    {'m', .82f,
     "M .05 .4 L .05 1 | M .05 .62 A .22 .62 .17 .22 180 360 L .39 1 | M .39 .62 A .56 .62 .17 .22 "
     "180 360 L .73 1"},
    {'n', .58f, "M .05 .4 L .05 1 | M .05 .65 A .27 .65 .22 .25 180 360 L .49 1"},
    {'o', .58f, "A .27 .7 .25 .3 0 360"},
    {'p', .6f, "M .05 .4 L .05 1.35 | A .28 .7 .23 .3 0 360"},
    {'r', .42f, "M .05 .4 L .05 1 | M .05 .62 A .25 .62 .2 .2 180 290"},
    {'s', .5f, "A .24 .55 .19 .15 -20 -270 A .24 .85 .21 .15 -90 160"},
    {'t', .42f, "M .18 .1 L .18 .88 A .3 .88 .12 .12 180 70 | M .02 .4 L .38 .4"},
    {'u', .58f, "M .05 .4 L .05 .75 A .27 .75 .22 .25 180 0 | M .49 .4 L .49 1"},
    {'v', .55f, "M 0 .4 L .25 1 L .5 .4"},
    {'w', .78f, "M 0 .4 L .18 1 L .36 .5 L .54 1 L .72 .4"},
    {'x', .5f, "M 0 .4 L .45 1 | M .45 .4 L 0 1"},
    {'y', .55f, "M 0 .4 L .25 1 | M .5 .4 L .15 1.35"},
    {'A', .68f, "M 0 1 L .3 0 L .6 1 | M .12 .62 L .48 .62"},
    {'I', .22f, "M .1 0 L .1 1"},
    {'M', .88f, "M .05 1 L .1 0 L .4 .7 L .7 0 L .75 1"},
    {'X', .62f, "M 0 0 L .55 1 | M .55 0 L 0 1"},
    {'$', .55f, "M .28 -.1 L .28 1.1 | A .26 .3 .2 .2 -20 -270 A .26 .7 .22 .2 -90 160"},
    {'E', .72f, "A .42 .5 .34 .46 -50 -310 | M 0 .4 L .46 .4 | M 0 .6 L .44 .6"},  // euro sign
    {' ', .35f, ""},
};

// Linear search; characters with no glyph give null and are skipped by callers.
const Glyph* Find(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

std::vector<std::vector<std::pair<float, float>>> Parse(const char* path) {
    // Starts with one empty stroke; each | begins another. M and L both append a point, so only |
    // separates strokes.
    std::vector<std::vector<std::pair<float, float>>> strokes(1);
    std::istringstream in(path);
    std::string tok;
    while (in >> tok) {
        if (tok == "|") {
            strokes.emplace_back();
        } else if (tok == "M" || tok == "L") {
            float x, y;
            in >> x >> y;
            strokes.back().push_back({x, y});
        } else if (tok == "A") {
            float cx, cy, rx, ry, a0, a1;
            in >> cx >> cy >> rx >> ry >> a0 >> a1;
            // An arc is sampled at about one segment per 12 degrees, at least 4, e.g. 0 to 360
            // gives 30 segments and 31 points, appended to the current stroke so lines and arcs
            // join.
            const int n = std::max(4, int(std::fabs(a1 - a0) / 12.f));
            for (int i = 0; i <= n; ++i) {
                const float a = (a0 + (a1 - a0) * i / n) * 3.14159265f / 180.f;
                strokes.back().push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
            }
        }
    }
    return strokes;
}
}  // namespace

float LetterWidth(const char* text, float size) {
    float w = 0;
    for (const char* p = text; *p; ++p)
        if (const Glyph* g = Find(*p)) w += (g->width + 0.08f) * size;
    return w;
}

void Letter(InkLayer& layer, Rng& rng, const char* text, float x, float y, float size, float width,
            float pressure, float slant) {
    for (const char* p = text; *p; ++p) {
        const Glyph* g = Find(*p);
        if (!g) continue;
        for (const auto& s : Parse(g->path)) {
            // A stroke needs two points to draw; the space glyph's empty stroke is skipped here.
            if (s.size() < 2) continue;
            std::vector<StrokePoint> pts;
            for (size_t i = 0; i < s.size(); ++i) {
                // Subdivide so the hand-made wobble and pressure show.
                const auto& a = s[i];
                const auto& b = i + 1 < s.size() ? s[i + 1] : s[i];
                // Each segment gets three points, its last point only once, each jittered up to
                // 0.25 px.
                const int n = i + 1 < s.size() ? 3 : 1;
                for (int k = 0; k < n; ++k) {
                    const float t = float(k) / n;
                    const float u = Mix(a.first, b.first, t), v = Mix(a.second, b.second, t);
                    const float jx = float(rng.range(-0.25, 0.25)),
                                jy = float(rng.range(-0.25, 0.25));
                    // Slant shifts each point by slant times its height above the baseline, so the
                    // baseline stays put and the tops lean.
                    pts.push_back({x + (u + slant * (1.f - v)) * size + jx, y + v * size + jy,
                                   width * float(rng.range(0.85, 1.1)),
                                   pressure * float(rng.range(0.85, 1.0))});
                }
            }
            layer.stroke(pts, nullptr, 0.f, 0.9f);
        }
        x += (g->width + 0.08f) * size;
    }
}

}  // namespace art
