#include "stroke_walk.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "effect_host.h"
#include "hls.h"
#include "lcg.h"
#include "lcg_jump.h"
#include "raster.h"

#if defined(__SSE2__) && defined(__GNUC__) && defined(__x86_64__)
#define INK_VECTOR_WALK 1
#include <emmintrin.h>
#endif

namespace ink {

namespace {

// A walk's neighbours in the order it weighs them (columns left to right, rows top to bottom
// within a column, the centre left out), and the generator after each of their draws.
constexpr int kNeighbourDx[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
constexpr int kNeighbourDy[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
const std::array<LcgStep, 8> kNeighbourDraws = [] {
    std::array<LcgStep, 8> steps;
    for (int i = 0; i < 8; ++i) steps[i] = LcgPower(i + 1);
    return steps;
}();

// The walk colour's saturation raised by 2 %.
Bgr Saturated(Bgr c) {
    Hls hls = ColorRGBToHLS(c);
    hls.s = std::min(240, hls.s * 102 / 100);
    return ColorHLSToRGB(hls);
}

int SaturationInterval(const WalkSettings& s) {
    return 210 + s.strength / 2 - s.tolerance / 2;  // at least 83
}

// A smudge of two colours, a little lighter on five of every eight steps.
int Smudge(int a, int b, int64_t step) {
    const int t = static_cast<int>(step & 7) / 5;
    return std::min(255, t + (a + b) / 2);
}

}  // namespace

bool WalkPassStepByStep(EffectHost& host, Lcg& random, Raster& picture,
                        const WalkSettings& settings, WalkState& st) {
    const int W = picture.width(), H = picture.height();
    const int s1 = settings.tolerance;
    const ptrdiff_t stride = static_cast<ptrdiff_t>(picture.stride());
    const auto at = [&](int x, int y) { return picture.scanLine(y) + 3 * x; };
    const auto startWalk = [&] {
        st.x = random.Random(W - 2) + 1;
        st.y = random.Random(H - 2) + 1;
    };
    st.dx = -100;
    const int64_t steps = int64_t{W} * H;
    const int saturateEvery = SaturationInterval(settings);
    int untilSaturate = 0;  // k mod saturateEvery, counted down
    for (int64_t k = 0; k <= steps; ++k) {
        if (st.D >= s1 || st.D <= 3) {
            startWalk();
        } else {
            st.x += st.dx;
            st.y += st.dy;
            if (st.x < 1 || st.y < 1 || st.x > W - 2 || st.y > H - 2) startWalk();
        }
        const uint8_t* here = at(st.x, st.y);
        Bgr C{here[0], here[1], here[2]};
        if (untilSaturate == 0) {
            C = Saturated(C);
            untilSaturate = saturateEvery;
        }
        --untilSaturate;
        // The eight distances first, then the choice with its eight draws, each draw taken
        // from the step's seed by a jump: neither waits for the other.
        const uint8_t* up = here - stride;
        const uint8_t* down = here + stride;
        const uint8_t* n[8] = {up - 3, here - 3, down - 3, up, down, up + 3, here + 3, down + 3};
        int d[8];
        for (int i = 0; i < 8; ++i)
            d[i] = std::abs(n[i][2] - here[2]) + std::abs(n[i][1] - here[1]) +
                   std::abs(n[i][0] - here[0]);
        const uint32_t seed = random.seed();
        st.D = 500;
        for (int i = 0; i < 8; ++i) {
            const int r = LcgDraw(kNeighbourDraws[i].apply(seed), 3);
            if (d[i] <= st.D - r && d[i] >= 4) {
                st.D = d[i];
                st.dx = kNeighbourDx[i];
                st.dy = kNeighbourDy[i];
            }
        }
        random.setSeed(kNeighbourDraws[7].apply(seed));
        if (st.D <= s1 + 15) {
            uint8_t* next = at(st.x + st.dx, st.y + st.dy);
            if (st.D <= s1 / 5 + 5) {
                next[0] = C.b;
                next[1] = C.g;
                next[2] = C.r;
            } else {
                uint8_t* cur = at(st.x, st.y);
                const int c[3] = {C.b, C.g, C.r};
                for (int ch = 0; ch < 3; ++ch) cur[ch] = next[ch] = Smudge(c[ch], next[ch], k);
            }
        }
        if (host.cancelRequested()) return false;
    }
    return true;
}

#if INK_VECTOR_WALK

namespace {

// A pixel as the 32-bit value b | g << 8 | r << 16.
uint32_t Get3(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (uint32_t{p[2]} << 16);
}
void Put3(uint8_t* p, uint32_t v) {
    const uint16_t low = static_cast<uint16_t>(v);
    std::memcpy(p, &low, 2);
    p[2] = static_cast<uint8_t>(v >> 16);
}
Bgr ToBgr(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16)};
}
uint32_t FromBgr(Bgr c) {
    return c.b | (c.g << 8) | (uint32_t{c.r} << 16);
}

// Four bytes from p into the low lane; the fourth belongs to the next or (read from a pixel's
// last byte) the previous pixel and is masked off.
__m128i Bytes4(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(static_cast<int>(v));
}

// The eight distances come out of four sums of absolute differences, one neighbour per half:
// (ul, ur), (l, r), (dl, dr) and (u, d). Packed, neighbour i lands in word kWord[i].
constexpr int kWord[8] = {0, 1, 4, 5, 7, 2, 3, 6};

struct alignas(16) VectorTables {
    uint32_t a[8], c[8];  // the step's draws in word order: seed -> a * seed + c
    uint16_t key[8];      // the neighbour index in word order
};
const VectorTables kVector = [] {
    VectorTables t{};
    for (int i = 0; i < 8; ++i) {
        t.a[kWord[i]] = kNeighbourDraws[i].a;
        t.c[kWord[i]] = kNeighbourDraws[i].c;
        t.key[kWord[i]] = static_cast<uint16_t>(i);
    }
    return t;
}();
const LcgStep kStepDraws = LcgPower(8);

alignas(16) constexpr uint32_t kLowDwords[4] = {0xffffffffu, 0, 0xffffffffu, 0};
// A left neighbour read from its first byte, a right one from its last byte before it.
alignas(16) constexpr uint32_t kLeftRight[4] = {0x00ffffffu, 0, 0xffffff00u, 0};
alignas(16) constexpr uint32_t kMiddle[4] = {0x00ffffffu, 0, 0x00ffffffu, 0};
alignas(16) constexpr uint32_t kSign[4] = {0x80000000u, 0x80000000u, 0x80000000u, 0x80000000u};
// Random(3) is 1 or more from seed 0x55555556 on and 2 from 0xAAAAAAAB on (compared signed).
alignas(16) constexpr uint32_t kThird[4] = {0xD5555555u, 0xD5555555u, 0xD5555555u, 0xD5555555u};
alignas(16) constexpr uint32_t kTwoThirds[4] = {0x2AAAAAAAu, 0x2AAAAAAAu, 0x2AAAAAAAu, 0x2AAAAAAAu};
alignas(16) constexpr uint16_t kFour[8] = {4, 4, 4, 4, 4, 4, 4, 4};

__m128i Load(const void* p) {
    return _mm_load_si128(static_cast<const __m128i*>(p));
}

// a * s (mod 2^32) in each lane.
__m128i MultiplyLow(__m128i s, __m128i a) {
    const __m128i even = _mm_mul_epu32(s, a);
    const __m128i odd = _mm_mul_epu32(s, _mm_srli_epi64(a, 32));
    return _mm_or_si128(_mm_and_si128(even, Load(kLowDwords)), _mm_slli_epi64(odd, 32));
}

// Minus Random(3) of the step's eight draws, in word order.
__m128i NegatedDraws(uint32_t seed) {
    const __m128i s = _mm_set1_epi32(static_cast<int>(seed));
    __m128i r[2];
    for (int h = 0; h < 2; ++h) {
        const __m128i q = _mm_xor_si128(
            _mm_add_epi32(MultiplyLow(s, Load(kVector.a + 4 * h)), Load(kVector.c + 4 * h)),
            Load(kSign));
        r[h] =
            _mm_add_epi32(_mm_cmpgt_epi32(q, Load(kThird)), _mm_cmpgt_epi32(q, Load(kTwoThirds)));
    }
    return _mm_packs_epi32(r[0], r[1]);
}

// One weighing of the choice: a neighbour whose e = 8 * (d + r) is at most the best key so far
// takes its place (key 8 * d + i) and its pixel offset. The 16-bit compare leaves the chain of
// eight without a branch.
template <int I>
inline void Weigh(const uint16_t* e, const uint16_t* key, const ptrdiff_t* offsets, uint32_t& best,
                  ptrdiff_t& offset) {
    asm("cmpw %w[best], %[e]\n\t"
        "cmovbew %[key], %w[best]\n\t"
        "cmovbe %[off], %[offset]"
        : [best] "+r"(best), [offset] "+r"(offset)
        : [e] "m"(e[kWord[I]]), [key] "m"(key[kWord[I]]), [off] "m"(offsets[I])
        : "cc");
}

template <int... I>
inline void WeighAll(const uint16_t* e, const uint16_t* key, const ptrdiff_t* offsets,
                     uint32_t& best, ptrdiff_t& offset, std::integer_sequence<int, I...>) {
    (Weigh<I>(e, key, offsets, best, offset), ...);
}

// The pass with the eight distances in vector registers. A continuing walk knows its centre's
// colour (the step before painted it), so the centre's store is made after the next step has read
// its neighbours, never just before: a read that overlaps a store still on its way stalls. Rows
// two and four away are fetched ahead of the walk.
bool VectorWalkPass(EffectHost& host, Lcg& random, Raster& picture, const WalkSettings& settings,
                    WalkState& st) {
    const int W = picture.width(), H = picture.height();
    const int s1 = settings.tolerance;
    const ptrdiff_t S = static_cast<ptrdiff_t>(picture.stride());
    uint8_t* const bits = picture.bits();
    const ptrdiff_t offsets[8] = {-S - 3, -3, S - 3, -S, S, -S + 3, 3, S + 3};
    const int paintAny = s1 + 15, paintColour = s1 / 5 + 5;
    const unsigned columns = static_cast<unsigned>(W - 2), rows = static_cast<unsigned>(H - 2);
    const int saturateEvery = SaturationInterval(settings);
    uint32_t seed = random.seed();
    const auto draw = [&seed](int n) {
        seed = LcgAdvance(seed);
        return LcgDraw(seed, n);
    };

    int x = st.x, y = st.y, dx = -100, dy = st.dy, D = st.D;
    uint8_t* p = bits;
    uint32_t centre = 0;         // the colour at p
    ptrdiff_t step = 0;          // p's move to the next step's centre
    bool followed = false;       // p and centre follow the last step's choice
    uint8_t* pending = nullptr;  // the last step's paint, stored once this step has read
    uint32_t pendingColour = 0;
    const auto flush = [&] {
        if (pending) Put3(pending, pendingColour);
        pending = nullptr;
    };
    const auto finish = [&](bool done) {
        flush();
        st = {x, y, dx, dy, D};
        random.setSeed(seed);
        return done;
    };

    const int64_t steps = int64_t{W} * H;
    int untilSaturate = 0;
    for (int64_t k = 0; k <= steps; ++k) {
        bool fresh = true;
        if (D >= s1 || D <= 3) {
            x = draw(W - 2) + 1;
            y = draw(H - 2) + 1;
        } else {
            x += dx;
            y += dy;
            if (static_cast<unsigned>(x - 1) >= columns || static_cast<unsigned>(y - 1) >= rows) {
                x = draw(W - 2) + 1;
                y = draw(H - 2) + 1;
            } else {
                fresh = !followed;
            }
        }
        if (fresh) {
            flush();
            p = bits + y * S + 3 * x;
            centre = Get3(p);
        } else {
            p += step;
        }
        const uint8_t* up = p - S;
        const uint8_t* down = p + S;
        const __m128i pairs[4] = {
            _mm_and_si128(_mm_unpacklo_epi64(Bytes4(up - 3), Bytes4(up + 2)), Load(kLeftRight)),
            _mm_and_si128(_mm_unpacklo_epi64(Bytes4(p - 3), Bytes4(p + 2)), Load(kLeftRight)),
            _mm_and_si128(_mm_unpacklo_epi64(Bytes4(down - 3), Bytes4(down + 2)), Load(kLeftRight)),
            _mm_and_si128(_mm_unpacklo_epi64(Bytes4(up), Bytes4(down)), Load(kMiddle))};
        flush();
        const uintptr_t here = reinterpret_cast<uintptr_t>(p);
        for (const ptrdiff_t row : {-2 * S, 2 * S, -4 * S, 4 * S})
            for (const ptrdiff_t side : {-6, 6})
                _mm_prefetch(reinterpret_cast<const char*>(here + row + side), _MM_HINT_T0);
        uint32_t C = centre;
        if (untilSaturate == 0) {
            C = FromBgr(Saturated(ToBgr(centre)));
            untilSaturate = saturateEvery;
        }
        --untilSaturate;

        const __m128i c = _mm_cvtsi32_si128(static_cast<int>(centre));
        const __m128i leftRight = _mm_unpacklo_epi64(c, _mm_slli_epi32(c, 8));
        const __m128i middle = _mm_unpacklo_epi64(c, c);
        const __m128i sums[4] = {_mm_sad_epu8(pairs[0], leftRight),
                                 _mm_sad_epu8(pairs[1], leftRight),
                                 _mm_sad_epu8(pairs[2], leftRight), _mm_sad_epu8(pairs[3], middle)};
        const __m128i d = _mm_packs_epi32(_mm_or_si128(sums[0], _mm_slli_epi64(sums[1], 32)),
                                          _mm_or_si128(sums[2], _mm_slli_epi64(sums[3], 32)));
        // e = 8 * (d + r), above every key where d < 4; key = 8 * d + i.
        const __m128i e = _mm_or_si128(_mm_slli_epi16(_mm_sub_epi16(d, NegatedDraws(seed)), 3),
                                       _mm_cmplt_epi16(d, Load(kFour)));
        const __m128i key = _mm_add_epi16(_mm_slli_epi16(d, 3), Load(kVector.key));
        alignas(16) uint16_t eWords[8], keyWords[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(eWords), e);
        _mm_store_si128(reinterpret_cast<__m128i*>(keyWords), key);
        seed = kStepDraws.apply(seed);

        uint32_t best = 8 * 500;
        ptrdiff_t move = 0;
        WeighAll(eWords, keyWords, offsets, best, move, std::make_integer_sequence<int, 8>{});
        D = static_cast<int>(best >> 3);
        if (D != 500) {
            dx = kNeighbourDx[best & 7];
            dy = kNeighbourDy[best & 7];
        }
        // With no neighbour taken the walk keeps its old direction: the next step finds p afresh.
        followed = D != 500;
        step = move;
        if (D <= paintAny) {
            uint8_t* next = p + move;
            if (D <= paintColour) {
                pending = next;
                pendingColour = centre = C;
            } else {
                const uint32_t n = Get3(next);
                uint32_t v = 0;
                for (int ch = 0; ch < 3; ++ch)
                    v |= static_cast<uint32_t>(
                             Smudge((C >> (8 * ch)) & 255, (n >> (8 * ch)) & 255, k))
                         << (8 * ch);
                Put3(p, v);
                Put3(next, v);
                centre = v;
            }
        }
        if (host.cancelRequested()) return finish(false);
    }
    return finish(true);
}

}  // namespace

#endif

bool WalkPass(EffectHost& host, Lcg& random, Raster& picture, const WalkSettings& settings,
              WalkState& state) {
#if INK_VECTOR_WALK
    return VectorWalkPass(host, random, picture, settings, state);
#else
    return WalkPassStepByStep(host, random, picture, settings, state);
#endif
}

}  // namespace ink
