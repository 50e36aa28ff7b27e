#pragma once
// Drawing helpers of the artwork generator: a float field, a small PRNG, tileable noise,
// anti-aliased strokes with paper grain, and lighting of a height field. Everything is
// single-threaded and seeded, so a run reproduces its pictures byte for byte.

#include <cmath>
#include <cstdint>
#include <vector>

#include "U_graphics/raster.h"

namespace art {

// splitmix64: tiny, fast and good enough for artwork.
class Rng {
  public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    double normal() {  // Irwin-Hall approximation: no libm, same everywhere
        double s = 0;
        for (int i = 0; i < 6; ++i) s += uniform();
        return (s - 3.0) * 1.41421356;
    }

  private:
    uint64_t s_;
};

struct Field {
    int w = 0, h = 0;
    std::vector<float> v;
    Field() = default;
    Field(int width, int height, float fill = 0.f)
        : w(width), h(height), v(size_t(width) * height, fill) {}
    float& at(int x, int y) { return v[size_t(y) * w + x]; }
    float at(int x, int y) const { return v[size_t(y) * w + x]; }
    float wrap(int x, int y) const {
        x %= w, y %= h;
        if (x < 0) x += w;
        if (y < 0) y += h;
        return at(x, y);
    }
    float clampAt(int x, int y) const {
        x = x < 0 ? 0 : (x >= w ? w - 1 : x);
        y = y < 0 ? 0 : (y >= h ? h - 1 : y);
        return at(x, y);
    }
    double mean() const;
    void normalise(float lo, float hi);  // linear map of the current range onto lo..hi
};

inline float Clamp01(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
inline float Smooth(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// Gradient noise on a lattice that repeats every (px, py) cells; about -1..1.
float Perlin(float x, float y, int px, int py, uint32_t seed);
// Sum of octaves; the lattice period doubles with the frequency so tiling survives.
float Fbm(float x, float y, int octaves, float gain, int px, int py, uint32_t seed);
// Distance to the nearest and second-nearest feature point of a periodic cell grid.
void Worley(float x, float y, int px, int py, uint32_t seed, float& f1, float& f2,
            uint32_t& cellId);

// Field of fBm sampled over a w x h picture with `cells` lattice cells across the width,
// tiling with the picture's size when `tile` is set.
Field NoiseField(int w, int h, float cellsX, int octaves, float gain, uint32_t seed, bool tile);
// Fine paper tooth in 0..1 (peaks high): blurred white noise plus some fibres.
Field PaperGrain(int w, int h, uint32_t seed, bool tile);
void BoxBlur(Field& f, int radius, bool tile);

// Strokes deposit "ink" (0 = paper, 1 = full cover) into an InkLayer. Inside one stroke the
// deposit is the maximum, so the overlapping segments of a stroke do not pile up.
struct StrokePoint {
    float x, y, width, pressure;
};
class InkLayer {
  public:
    InkLayer(int w, int h, bool tile);
    Field ink;
    // grain: paper tooth (0..1), graphite catches the peaks; grainAmount 0 for ink.
    void stroke(const std::vector<StrokePoint>& pts, const Field* grain, float grainAmount,
                float edgeSoftness = 1.f);
    void dab(float cx, float cy, float radius, float strength, float softness);

  private:
    void deposit(int x, int y, float d);
    bool tile_;
    int id_ = 0;
    std::vector<int> lastId_;
    std::vector<float> base_, max_;
};

// A gently bent stroke from (x0, y0) to (x1, y1) with tapered ends and wandering pressure.
std::vector<StrokePoint> PencilLine(Rng& rng, float x0, float y0, float x1, float y1, float width,
                                    float pressure, float bend, float taper);

// Diffuse-lit grey of a height field seen under a light from the upper left, 0..1, with the
// flat surface at `flat`. strength scales the slopes.
Field Relief(const Field& height, float strength, bool tile, float* flat = nullptr);

// Conversions to the engine's raster.
ink::Raster ToGrey(const Field& f, float scale = 255.f);  // value 0..1 -> grey
void PutGrey(ink::Raster& r, int x0, int y0, const Field& f, float scale = 255.f);
inline uint8_t ToByte(float v) {
    v = v < 0.f ? 0.f : (v > 255.f ? 255.f : v);
    return static_cast<uint8_t>(v + 0.5f);
}
// Sets the mean of a grey area to `target` by a shift, clamping; returns the resulting mean.
double ShiftMean(ink::Raster& r, const ink::Rect& area, double target);
double MeanGrey(const ink::Raster& r, const ink::Rect& area);

// Stroke lettering for titles: a small hand-written alphabet (lower case, a few capitals and
// signs), drawn as pencil or ink strokes.
void Letter(InkLayer& layer, Rng& rng, const char* text, float x, float y, float size, float width,
            float pressure, float slant);
float LetterWidth(const char* text, float size);

}  // namespace art
