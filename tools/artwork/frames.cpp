// Frame photographs: fourteen mouldings (carved wood, gilt, lacquer, metal, painted, rustic)
// around a near-white window. Each moulding is a profile across the border (bands with their
// own shape, material and ornament) swept along the four sides and mitred at the corners; the
// resulting height field is lit from the upper left with diffuse and specular light.
// Frame pixels never pass the window test (blue kept below 211), the window always does.

#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "toolkit.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;
// Passed as both period arguments of every noise call in this file.
constexpr int kNone = 1 << 20;

enum class Shape { Flat, Round, Cove, Bead, Step, Ogee, Slope };
enum class Ornament { None, Beads, EggDart, Rope, Leaves, Reeds, Bamboo, Hammered };
enum class Kind { Wood, Gilt, Lacquer, Metal, Paint, Mat };

// The first kind and colour apply everywhere. The second colour shows in wood grain where tone is
// low, and where gilt or paint is rubbed through; the other kinds never read it.
struct Material {
    Kind kind;
    float r, g, b;     // base colour 0..255
    float specular;    // specular strength
    float shine;       // specular exponent
    float r2, g2, b2;  // second colour: grain/wear/bole
};

// Bands are searched in order and the first whose range holds t is used. The height is base plus
// amp times the shape, and material indexes the design's material list.
struct Band {
    float from, to;  // share of the border depth, 0 = outer edge
    Shape shape;
    float base, amp;  // height at the band's start, shape height (pixels)
    Ornament orn;
    float period;  // ornament period along the side (pixels)
    int material;
};

// The border depth in pixels is border times the shorter side: 1500 x 1125 at 0.17 gives 191.25.
struct FrameDesign {
    int w, h;
    float border;  // border depth as a share of the shorter side
    std::vector<Material> materials;
    std::vector<Band> bands;
    uint32_t seed;
    float wear;  // paint wear / gilt rubbing
};

// t runs across the band from its outer side (0) to its inner side (1). The result is a profile of
// about unit height, scaled by the band's amp. Round peaks at 1 when t = 0.5; Step climbs over the
// first 15% and then stays at 1; Slope falls from 1 to 0; Ogee at t = 0.25 gives 0.5 - 0.354 +
// 0.25 = 0.396.
float ShapeHeight(Shape s, float t) {
    switch (s) {
        case Shape::Flat:
            return 0.f;
        case Shape::Round:
            return std::sqrt(std::max(0.f, 1.f - (2 * t - 1) * (2 * t - 1)));
        case Shape::Cove:
            return 1.f - std::sqrt(std::max(0.f, 1.f - (1 - t) * (1 - t))) - t * 0.f;
        case Shape::Bead:
            return std::sqrt(std::max(0.f, 1.f - (2 * t - 1) * (2 * t - 1)));
        case Shape::Step:
            return t < 0.15f ? t / 0.15f : 1.f;
        case Shape::Ogee:
            return 0.5f - 0.5f * std::cos(kPi * t) + 0.25f * std::sin(2 * kPi * t);
        case Shape::Slope:
            return 1.f - t;
    }
    return 0.f;
}

// u is the position along the side in pixels and t the position across the band. Most cases take
// the fraction of u within one period and subtract a constant, so relief both rises above and
// sinks below the band's shape. Adding 1000 periods keeps the fmod argument positive.
float OrnamentHeight(Ornament o, float u, float t, float period, uint32_t seed) {
    switch (o) {
        case Ornament::None:
            return 0.f;
        case Ornament::Beads: {
            // One dome per period, f running from -1 to 1 within it.
            const float f = std::fmod(u / period + 1000.f, 1.f) * 2 - 1, g = 2 * t - 1;
            return std::sqrt(std::max(0.f, 1.f - f * f * 1.2f - g * g)) - 0.3f;
        }
        case Ornament::EggDart: {
            const float f = std::fmod(u / period + 1000.f, 1.f);
            const float g = 2 * t - 1;
            const float ex = (f - 0.5f) / 0.36f, ey = g / 0.85f;
            const float egg =
                std::sqrt(std::max(0.f, 1.f - ex * ex - ey * ey * (ey > 0 ? 0.8f : 1.2f)));
            const float rim =
                std::exp(-std::pow(std::sqrt(ex * ex + ey * ey) - 1.15f, 2.f) / 0.01f) * 0.35f;
            // The dart is a narrow ridge at each period boundary, where f is near 0 or 1, fading
            // toward the band's edges.
            const float dart = std::max(0.f, 1.f - std::fabs(f < 0.5f ? f : f - 1.f) / 0.05f) *
                               (1.f - std::fabs(g)) * 0.6f;
            return egg + rim + dart - 0.4f;
        }
        case Ornament::Rope: {
            // The phase moves with t, so the crests run slantwise across the band like twisted
            // strands.
            const float ph = (u / period + t * 0.9f) * kPi;
            return std::fabs(std::sin(ph)) *
                       std::sqrt(std::max(0.f, 1.f - (2 * t - 1) * (2 * t - 1))) -
                   0.4f;
        }
        case Ornament::Leaves: {
            // Carved acanthus: lobed leaves along the side, veins, chisel roughness.
            const float f = std::fmod(u / period + 1000.f, 1.f);
            const float g = 2 * t - 1;
            const float curl = 0.25f * std::sin(2 * kPi * f);
            const float lobe = 0.5f + 0.5f * std::cos(2 * kPi * (f - 0.5f * (g + curl)) * 1.f);
            const float leaf =
                lobe * (1.f - g * g) * (0.75f + 0.25f * std::cos(6 * kPi * f + 3 * g));
            const float vein =
                -0.25f *
                std::exp(-std::pow(std::fmod(f + 0.5f * g + 10.f, 0.5f) - 0.25f, 2.f) / 0.002f) *
                lobe;
            const float chisel = 0.12f * Perlin(u * 0.08f, t * 6.f, kNone, kNone, seed + 31);
            return 1.4f * leaf + vein + chisel - 0.5f;
        }
        case Ornament::Reeds:
            // Reads only t: five ridges across the band that run the full length of the side.
            return 0.5f * std::fabs(std::sin(t * 5 * kPi)) - 0.25f;
        case Ornament::Bamboo: {
            const float f = std::fmod(u / period + 1000.f, 1.f);
            // A raised node at mid-period with a narrow groove just before it.
            const float node = std::exp(-std::pow(f - 0.5f, 2.f) / 0.0006f);
            return 0.6f * node - 0.3f * std::exp(-std::pow(f - 0.47f, 2.f) / 0.0003f);
        }
        case Ornament::Hammered: {
            float f1, f2;
            uint32_t id;
            Worley(u / period, t * 3.f, kNone, kNone, seed + 7, f1, f2, id);
            // Height grows with the square of f1, so each cell forms a shallow dish.
            return 0.35f * f1 * f1;
        }
    }
    return 0.f;
}

// Two passes over the image. The first gives each border pixel a height, a tone and a material
// index. The second lights that height field and colours it by material. Pixels that keep material
// 255 are the window and stay at the background grey.
ink::Raster RenderFrame(const FrameDesign& fd) {
    const int W = fd.w, H = fd.h;
    const float B = fd.border * std::min(W, H);
    // Bi is only a cheap band test; the exact cut is t >= 1 below.
    const int Bi = int(std::ceil(B)) + 2;
    Field hgt(W, H, 0.f);
    std::vector<uint8_t> mat(size_t(W) * H, 255);
    Field tone(W, H, 0.f);  // albedo variation: grain, wear, dirt in the recesses
    auto inBorder = [&](int x, int y) { return std::min({x, y, W - 1 - x, H - 1 - y}) < Bi; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!inBorder(x, y)) continue;
            const int dl = x, dt = y, dr = W - 1 - x, db = H - 1 - y;
            // The nearest edge decides the rail. Ties go to left, then top, then right, then
            // bottom: at x = 5, y = 3 the top edge (3) beats the left (5).
            int d = dl, side = 0;
            if (dt < d) d = dt, side = 1;
            if (dr < d) d = dr, side = 2;
            if (db < d) d = db, side = 3;
            // t is 0 at the outer edge and 1 at the window; adding 0.5 measures from the pixel
            // centre.
            const float t = (d + 0.5f) / B;
            if (t >= 1.f) continue;
            // u runs along the rail: x on the top and bottom, y on the left and right.
            const float u = side == 1 || side == 3 ? float(x) : float(y);
            // The last band is the fallback for a t that no band's range holds.
            const Band* band = &fd.bands.back();
            for (const Band& b : fd.bands)
                if (t >= b.from && t < b.to) {
                    band = &b;
                    break;
                }
            // lt is the position within the band, from 0 to 1.
            const float lt = (t - band->from) / (band->to - band->from);
            const Material& m = fd.materials[band->material];
            // Along-the-side coordinate with a per-side offset, so the four rails differ.
            const float su = u + 977.f * side;
            float hv = band->base + band->amp * ShapeHeight(band->shape, lt) +
                       band->amp * 0.6f * OrnamentHeight(band->orn, u, lt, band->period, fd.seed);
            float tn = 0.f;
            if (m.kind == Kind::Wood || m.kind == Kind::Paint) {
                // Wood grain runs along the rail: long streaks, slow rings, fine pores.
                const float streak = Perlin(su * 0.004f, d * 0.22f, kNone, kNone, fd.seed + 1);
                const float ring = std::sin(
                    d * 0.35f + 6.f * Perlin(su * 0.002f, d * 0.02f, kNone, kNone, fd.seed + 2));
                const float pore = Perlin(su * 0.05f, d * 0.9f, kNone, kNone, fd.seed + 3);
                tn = 0.55f * streak + 0.25f * ring + 0.2f * pore;
                // Grain also adds relief, and paint gets half the ring relief of bare wood.
                hv += 0.25f * pore + 0.3f * ring * (m.kind == Kind::Paint ? 0.5f : 1.f);
            } else if (m.kind == Kind::Gilt) {
                tn = Perlin(su * 0.02f, d * 0.05f, kNone, kNone, fd.seed + 4);
                hv += 0.15f * Perlin(su * 0.3f, d * 0.3f, kNone, kNone, fd.seed + 5);
            } else if (m.kind == Kind::Metal) {
                tn = 0.5f * Perlin(su * 0.002f, d * 0.6f, kNone, kNone, fd.seed + 6);
                hv += 0.06f * Perlin(su * 0.01f, d * 2.f, kNone, kNone, fd.seed + 7);
            } else if (m.kind == Kind::Mat) {
                tn = 0.3f * Perlin(su * 0.05f, d * 0.05f, kNone, kNone, fd.seed + 8);
                hv += 0.15f * Perlin(x * 0.4f, y * 0.4f, kNone, kNone, fd.seed + 9);
            } else {
                tn = 0.3f * Perlin(su * 0.01f, d * 0.05f, kNone, kNone, fd.seed + 10);
            }
            // The mitre: a fine dark joint where two rails meet.
            int d2 = 1 << 30;
            // d2 is the distance to the nearest other edge. It is never below d, so the joint is
            // the diagonal where two distances are equal: at x = y = 10, dl = dt = 10.
            const int ds[4] = {dl, dt, dr, db};
            for (int i = 0; i < 4; ++i)
                if (i != side) d2 = std::min(d2, ds[i]);
            if (d2 - d < 1) tn -= 0.8f;
            hgt.at(x, y) = hv;
            tone.at(x, y) = tn;
            // Material 255 (the initial fill) is left only on window pixels.
            mat[size_t(y) * W + x] = uint8_t(band->material);
        }
    // Recesses collect dirt and shadow: compare height with its neighbourhood.
    Field blur = hgt;
    // The blur radius is B/40, at least 2: a 191-pixel border gives 4.
    BoxBlur(blur, std::max(2, int(B / 40)), false);

    ink::Raster r(W, H, ink::Bgr{250, 250, 250});
    // The light comes from the upper left and toward the viewer; the vector is very nearly unit
    // length.
    const float lx = -0.5f, ly = -0.6f, lz = 0.62f;
    // The half vector between the light and a straight-on view, normalised, feeds the specular
    // term.
    const float hx0 = lx, hy0 = ly, hz0 = lz + 1.f;
    const float hn = std::sqrt(hx0 * hx0 + hy0 * hy0 + hz0 * hz0);
    const float hx = hx0 / hn, hy = hy0 / hn, hz = hz0 / hn;
    Rng rng(fd.seed);
    for (int y = 0; y < H; ++y) {
        uint8_t* row = r.scanLine(y);
        for (int x = 0; x < W; ++x) {
            const uint8_t mi = mat[size_t(y) * W + x];
            if (mi == 255) continue;
            const Material& m = fd.materials[mi];
            // Central differences; clampAt repeats the edge pixels at the image border.
            const float gx = (hgt.clampAt(x + 1, y) - hgt.clampAt(x - 1, y)) * 0.5f;
            const float gy = (hgt.clampAt(x, y + 1) - hgt.clampAt(x, y - 1)) * 0.5f;
            const float inv = 1.f / std::sqrt(gx * gx + gy * gy + 1.f);
            // The surface normal of the height field, (-gx, -gy, 1), normalised.
            const float nx = -gx * inv, ny = -gy * inv, nz = inv;
            const float diff = std::max(0.f, nx * lx + ny * ly + nz * lz);
            const float nh = std::max(0.f, nx * hx + ny * hy + nz * hz);
            // Pixels below their blurred surroundings darken: 12.5 below reaches 0, and anything
            // above clamps at 1.
            const float occl = Clamp01(1.f + 0.08f * (hgt.at(x, y) - blur.at(x, y)));
            const float tn = tone.at(x, y);
            float cr = m.r, cg = m.g, cb = m.b;
            float specular = m.specular;
            if (m.kind == Kind::Wood) {
                const float k = Clamp01(0.5f + 0.5f * tn);
                cr = Mix(m.r2, m.r, k), cg = Mix(m.g2, m.g, k), cb = Mix(m.b2, m.b, k);
            } else if (m.kind == Kind::Gilt || m.kind == Kind::Paint) {
                // Rubbed through on the high edges: bole under gilt, wood under paint.
                const float wearN =
                    Perlin(x * 0.03f, y * 0.03f, kNone, kNone, fd.seed + 11) * 0.5f +
                    Perlin(x * 0.15f, y * 0.15f, kNone, kNone, fd.seed + 12) * 0.5f;
                const float high = hgt.at(x, y) - blur.at(x, y);
                // Wear rises with the noise, with the design's wear and with height above the
                // surroundings, so ridges rub through first.
                const float wear = Smooth(0.3f, 0.6f, wearN + fd.wear * 0.5f + 0.05f * high);
                cr = Mix(m.r, m.r2, wear), cg = Mix(m.g, m.g2, wear), cb = Mix(m.b, m.b2, wear);
                const float k = 1.f + 0.08f * tn;
                cr *= k, cg *= k, cb *= k;
                if (m.kind == Kind::Gilt) specular *= 1.f - 0.6f * wear;
            } else {
                const float k = 1.f + 0.1f * tn;
                cr *= k, cg *= k, cb *= k;
            }
            // A 0.32 ambient plus diffuse light, scaled by occlusion between 0.55 and 1.
            const float light = (0.32f + 0.85f * diff) * (0.55f + 0.45f * occl);
            const float s = specular * std::pow(nh, m.shine) * occl;
            // Gilt and metal reflect in their own colour; lacquer and paint reflect white.
            const bool tinted = m.kind == Kind::Gilt || m.kind == Kind::Metal;
            const float sr = tinted ? s * cr : s * 255.f, sg = tinted ? s * cg : s * 255.f,
                        sb = tinted ? s * cb * 0.8f : s * 235.f;
            // One noise value for all three channels gives grey grain. Drawn in pixel order from
            // the design's seed, so the same design always renders the same.
            const float noise = float(rng.range(-1.5, 1.5));
            float R = cr * light + sr + noise, G = cg * light + sg + noise,
                  Bv = cb * light + sb + noise;
            Bv = std::min(Bv, 205.f);  // never mistaken for the window
            // Rows are written blue, green, red, in the order of the Bgr pixels.
            row[3 * x] = ToByte(Bv);
            row[3 * x + 1] = ToByte(G);
            row[3 * x + 2] = ToByte(R);
        }
    }
    return r;
}

// Materials.
const Material kWalnut{Kind::Wood, 110, 72, 42, 0.25f, 18, 62, 38, 22};
// Field order: kind, base red, green, blue, specular strength, specular exponent, second colour.
// Walnut's grain turns toward 62, 38, 22 where the tone is low.
const Material kOak{Kind::Wood, 196, 160, 112, 0.2f, 14, 150, 112, 70};
const Material kMahogany{Kind::Wood, 140, 62, 40, 0.35f, 24, 88, 34, 22};
const Material kGold{Kind::Gilt, 214, 168, 82, 0.9f, 30, 150, 62, 40};
const Material kPaleGold{Kind::Gilt, 222, 190, 120, 0.8f, 26, 170, 120, 70};
const Material kBlack{Kind::Lacquer, 28, 26, 26, 0.9f, 60, 0, 0, 0};
const Material kSilver{Kind::Metal, 178, 180, 184, 1.0f, 22, 0, 0, 0};
const Material kPewter{Kind::Metal, 112, 114, 116, 0.7f, 14, 0, 0, 0};
const Material kCream{Kind::Mat, 238, 232, 212, 0.02f, 4, 0, 0, 0};
const Material kBevel{Kind::Mat, 246, 240, 222, 0.05f, 4, 0, 0, 0};
const Material kBlueGrey{Kind::Paint, 120, 140, 150, 0.15f, 10, 150, 118, 84};
const Material kWhitePaint{Kind::Paint, 222, 218, 206, 0.25f, 16, 160, 140, 110};
const Material kTeal{Kind::Paint, 50, 100, 96, 0.3f, 16, 120, 84, 52};
const Material kBamboo{Kind::Wood, 212, 178, 112, 0.35f, 20, 170, 130, 70};
const Material kShadow{Kind::Lacquer, 60, 52, 44, 0.05f, 4, 0, 0, 0};

// Each design gives width, height, border share, materials, bands and then seed and wear. Each
// band gives from, to, shape, base, amp, ornament, period and material index. FramePictures picks
// designs by position, so the order of this list matters.
std::vector<FrameDesign> Designs() {
    using S = Shape;
    using O = Ornament;
    std::vector<FrameDesign> d;
    // 1 carved walnut with a gilt sight edge
    d.push_back({1500,
                 1125,
                 0.17f,
                 {kWalnut, kGold, kShadow},
                 {{0.f, .08f, S::Step, 0, 6, O::None, 0, 0},
                  {.08f, .42f, S::Round, 6, 26, O::None, 0, 0},
                  {.42f, .72f, S::Flat, 12, 14, O::Leaves, 90, 0},
                  {.72f, .9f, S::Cove, 4, 14, O::None, 0, 0},
                  {.9f, .97f, S::Bead, 3, 6, O::Beads, 14, 1},
                  {.97f, 1.f, S::Slope, 0, 4, O::None, 0, 2}},
                 11,
                 0.f});
    // 2 ornate gilt
    d.push_back({1500,
                 1125,
                 0.19f,
                 {kGold, kShadow},
                 {{0.f, .1f, S::Bead, 0, 10, O::Rope, 22, 0},
                  {.1f, .45f, S::Cove, 4, 30, O::None, 0, 0},
                  {.45f, .7f, S::Flat, 10, 14, O::EggDart, 50, 0},
                  {.7f, .82f, S::Round, 6, 10, O::Beads, 16, 0},
                  {.82f, .96f, S::Slope, 2, 8, O::Reeds, 0, 0},
                  {.96f, 1.f, S::Slope, 0, 3, O::None, 0, 1}},
                 12,
                 0.15f});
    // 3 light oak with a cream mat
    d.push_back({1500,
                 1125,
                 0.22f,
                 {kOak, kCream, kBevel, kShadow},
                 {{0.f, .3f, S::Round, 0, 18, O::None, 0, 0},
                  {.3f, .4f, S::Step, 4, 4, O::None, 0, 0},
                  {.4f, .43f, S::Slope, 2, 3, O::None, 0, 3},
                  {.43f, .955f, S::Flat, 0, 0, O::None, 0, 1},
                  {.955f, 1.f, S::Slope, 0, -5, O::None, 0, 2}},
                 13,
                 0.f});
    // 4 black lacquer with a gold lip
    d.push_back({1500,
                 1125,
                 0.15f,
                 {kBlack, kGold, kShadow},
                 {{0.f, .6f, S::Round, 0, 30, O::None, 0, 0},
                  {.6f, .78f, S::Cove, 2, 12, O::None, 0, 0},
                  {.78f, .88f, S::Bead, 4, 6, O::None, 0, 1},
                  {.88f, .97f, S::Step, 0, 4, O::None, 0, 0},
                  {.97f, 1.f, S::Slope, 0, 3, O::None, 0, 2}},
                 14,
                 0.f});
    // 5 brushed silver, stepped and reeded
    d.push_back({1500,
                 1125,
                 0.14f,
                 {kSilver, kShadow},
                 {{0.f, .25f, S::Step, 0, 14, O::None, 0, 0},
                  {.25f, .55f, S::Round, 8, 12, O::Reeds, 0, 0},
                  {.55f, .8f, S::Slope, 6, 10, O::None, 0, 0},
                  {.8f, .97f, S::Bead, 2, 6, O::None, 0, 0},
                  {.97f, 1.f, S::Slope, 0, 3, O::None, 0, 1}},
                 15,
                 0.f});
    // 6 grand baroque gilt
    d.push_back({2551,
                 1945,
                 0.2f,
                 {kGold, kPaleGold, kShadow},
                 {{0.f, .06f, S::Bead, 0, 10, O::Rope, 30, 0},
                  {.06f, .42f, S::Round, 8, 40, O::Leaves, 160, 0},
                  {.42f, .56f, S::Cove, 6, 16, O::None, 0, 1},
                  {.56f, .7f, S::Flat, 10, 12, O::EggDart, 70, 0},
                  {.7f, .8f, S::Round, 4, 12, O::Beads, 24, 0},
                  {.8f, .96f, S::Ogee, 2, 12, O::None, 0, 1},
                  {.96f, 1.f, S::Slope, 0, 4, O::None, 0, 2}},
                 16,
                 0.2f});
    // 7 rustic painted boards
    d.push_back({892,
                 600,
                 0.16f,
                 {kBlueGrey, kShadow},
                 {{0.f, .9f, S::Flat, 6, 0, O::None, 0, 0},
                  {.9f, .97f, S::Step, 0, 4, O::None, 0, 0},
                  {.97f, 1.f, S::Slope, 0, 3, O::None, 0, 1}},
                 17,
                 0.45f});
    // 8 light painted moulding (recoloured by the coloured frames)
    d.push_back({799,
                 598,
                 0.16f,
                 {kWhitePaint, kShadow},
                 {{0.f, .35f, S::Round, 0, 14, O::None, 0, 0},
                  {.35f, .6f, S::Cove, 4, 10, O::None, 0, 0},
                  {.6f, .75f, S::Bead, 2, 6, O::Beads, 12, 0},
                  {.75f, .96f, S::Slope, 0, 8, O::None, 0, 0},
                  {.96f, 1.f, S::Slope, 0, 3, O::None, 0, 1}},
                 18,
                 0.1f});
    // 10 modern walnut, flat and wide
    d.push_back({1800,
                 1450,
                 0.13f,
                 {kWalnut, kShadow},
                 {{0.f, .85f, S::Slope, 10, 8, O::None, 0, 0},
                  {.85f, .97f, S::Step, 0, 5, O::None, 0, 0},
                  {.97f, 1.f, S::Slope, 0, 3, O::None, 0, 1}},
                 20,
                 0.f});
    // 11 mahogany with beads
    d.push_back({1800,
                 1470,
                 0.15f,
                 {kMahogany, kGold, kShadow},
                 {{0.f, .2f, S::Bead, 0, 12, O::Beads, 30, 0},
                  {.2f, .6f, S::Ogee, 4, 22, O::None, 0, 0},
                  {.6f, .72f, S::Bead, 4, 6, O::Beads, 14, 1},
                  {.72f, .96f, S::Cove, 0, 10, O::None, 0, 0},
                  {.96f, 1.f, S::Slope, 0, 3, O::None, 0, 2}},
                 21,
                 0.f});
    // 12 hammered pewter
    d.push_back({1800,
                 1490,
                 0.12f,
                 {kPewter, kShadow},
                 {{0.f, .7f, S::Round, 0, 20, O::Hammered, 30, 0},
                  {.7f, .96f, S::Step, 0, 6, O::None, 0, 0},
                  {.96f, 1.f, S::Slope, 0, 3, O::None, 0, 1}},
                 22,
                 0.f});
    // 13 bamboo
    d.push_back({1800,
                 1500,
                 0.12f,
                 {kBamboo, kShadow},
                 {{0.f, .5f, S::Round, 0, 22, O::Bamboo, 260, 0},
                  {.5f, .96f, S::Round, 0, 18, O::Bamboo, 210, 0},
                  {.96f, 1.f, S::Slope, 0, 3, O::None, 0, 1}},
                 23,
                 0.f});
    // 14 teal paint with a worn gilt lip
    d.push_back({1800,
                 1514,
                 0.16f,
                 {kTeal, kGold, kShadow},
                 {{0.f, .15f, S::Bead, 0, 10, O::None, 0, 0},
                  {.15f, .6f, S::Cove, 6, 24, O::None, 0, 0},
                  {.6f, .8f, S::Round, 4, 12, O::Rope, 26, 1},
                  {.8f, .96f, S::Slope, 0, 8, O::None, 0, 0},
                  {.96f, 1.f, S::Slope, 0, 3, O::None, 0, 2}},
                 24,
                 0.35f});
    // Thirteen designs; picture 9 has none of its own.
    return d;
}

}  // namespace

// Designs index 0 to 7 give frame1 to frame8, and index 8 to 12 give frame10 to frame14: frame14
// uses designs[12], the teal.
std::vector<Picture> FramePictures() {
    std::vector<Picture> out;
    const std::vector<FrameDesign> designs = Designs();
    // Pictures 1..8 from the first eight designs, 9 a copy of 8, 10..14 from the rest.
    for (int n = 1; n <= 14; ++n) {
        const std::string name = "frame" + std::to_string(n);
        if (n == 9) {
            // A copy of frame8's raster, the last picture pushed so far.
            out.push_back({name, out.back().raster});
            continue;
        }
        out.push_back({name, RenderFrame(designs[n < 9 ? n - 1 : n - 2])});
    }
    return out;
}

}  // namespace art
