#include "rotate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "arithmetic.h"
#include "effect_host.h"
#include "parallel_rows.h"
#include "progress.h"

namespace ink {

void Rotate90(Raster& raster, int angle) {
    const Raster old = raster;
    const int oldW = old.width(), oldH = old.height();
    Raster turned(oldH, oldW);
    for (int y = 0; y < oldH; ++y) {
        const uint8_t* in = old.scanLine(y);
        for (int x = 0; x < oldW; ++x, in += 3) {
            // Clockwise: old (x, y) lands on (oldH - 1 - y, x); otherwise on (y, oldW - 1 - x).
            const int nx = angle == 90 ? oldH - 1 - y : y;
            const int ny = angle == 90 ? x : oldW - 1 - x;
            uint8_t* out = turned.scanLine(ny) + 3 * nx;
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    raster = std::move(turned);
}

namespace {

// Round (half to even) of a value well inside the int range: the SSE2 conversion rounds by the
// current mode, nearest-even, which is what Round does, without a library call per sample.
inline int RoundSample(double v) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return Round(v);
#endif
}

// Sine and cosine of -angle degrees, computed with extended precision and kept as doubles, so
// that for example sin 30 degrees is exactly -0.5 and odd sizes come out right.
struct Turn {
    double s, c;
};

Turn TurnFor(int angle) {
    const long double theta =
        -static_cast<long double>(angle) * std::numbers::pi_v<long double> / 180.0L;
    return {static_cast<double>(std::sin(theta)), static_cast<double>(std::cos(theta))};
}

RotatedSize SizeFor(int w, int h, const Turn& t) {
    return {std::abs(Round(h * t.s)) + std::abs(Round(w * t.c)) - 2,
            std::abs(Round(w * t.s)) + std::abs(Round(h * t.c)) - 2};
}

// The geometry of one rotation: destination size and the centring offsets.
struct Rotation {
    Rotation(const Raster& source, int angle)
        : w(source.width()),
          h(source.height()),
          t(TurnFor(angle)),
          size(SizeFor(w, h, t)),
          offX((size.width - w) / 2 + w / 2),
          offY((size.height - h) / 2 + h / 2) {}

    // Destination pixels q = first..last of row r, stored from `at` on.
    void row(const Raster& source, int r, int first, int last, uint8_t* at) const {
        const int a = 2 * (r - offY) + 1;
        const double sa = t.s * a, ca = t.c * a;
        int q = first;
#if defined(__SSE2__)
        // Two pixels at a time: the same products, sums and nearest-even conversions.
        const __m128d c2 = _mm_set1_pd(t.c), s2 = _mm_set1_pd(t.s);
        const __m128d sa2 = _mm_set1_pd(sa), ca2 = _mm_set1_pd(ca);
        const __m128i one = _mm_set1_epi32(1), half = _mm_setr_epi32(w / 2, w / 2, h / 2, h / 2);
        const __m128i below = _mm_set1_epi32(-1), limit = _mm_setr_epi32(w, w, h, h);
        const __m128i strideLanes = _mm_set1_epi64x(static_cast<int64_t>(source.stride()));
        const __m128i three = _mm_set1_epi64x(3);
        const uint8_t* bits = source.scanLine(0);
        for (; q + 1 <= last; q += 2) {
            const double e0 = 2 * (q - offX) + 1;
            const __m128d e = _mm_setr_pd(e0, e0 + 2);
            const __m128i g = _mm_cvtpd_epi32(_mm_sub_pd(_mm_mul_pd(c2, e), sa2));
            const __m128i k = _mm_cvtpd_epi32(_mm_add_pd(_mm_mul_pd(s2, e), ca2));
            // (v - 1) / 2 truncated toward zero, then centred: lanes sx0, sx1, sy0, sy1.
            __m128i v = _mm_sub_epi32(_mm_unpacklo_epi64(g, k), one);
            v = _mm_srai_epi32(_mm_add_epi32(v, _mm_srli_epi32(v, 31)), 1);
            v = _mm_add_epi32(v, half);
            const int inside = _mm_movemask_ps(_mm_castsi128_ps(
                _mm_and_si128(_mm_cmpgt_epi32(v, below), _mm_cmplt_epi32(v, limit))));
            // Byte offsets sy * stride + 3 * sx in 64-bit lanes (used only where inside).
            const __m128i sy = _mm_shuffle_epi32(v, _MM_SHUFFLE(3, 3, 2, 2));
            const __m128i sx = _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 1, 0, 0));
            alignas(16) uint64_t offset[2];
            _mm_store_si128(
                reinterpret_cast<__m128i*>(offset),
                _mm_add_epi64(_mm_mul_epu32(sy, strideLanes), _mm_mul_epu32(sx, three)));
            for (int i = 0; i < 2; ++i) {
                uint8_t* out = at + 3 * (q + i - first);
                if ((inside >> i & 5) == 5) {
                    const uint8_t* in = bits + offset[i];
                    out[0] = in[0];
                    out[1] = in[1];
                    out[2] = in[2];
                } else {
                    out[0] = out[1] = out[2] = 255;
                }
            }
        }
#endif
        for (uint8_t* out = at + 3 * (q - first); q <= last; ++q, out += 3) {
            const int e = 2 * (q - offX) + 1;
            const int g = RoundSample(t.c * e - sa);
            const int k = RoundSample(t.s * e + ca);
            const int sx = w / 2 + (g - 1) / 2;
            const int sy = h / 2 + (k - 1) / 2;
            if (sx >= 0 && sx <= w - 1 && sy >= 0 && sy <= h - 1) {
                const uint8_t* in = source.scanLine(sy) + 3 * sx;
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            } else {
                out[0] = out[1] = out[2] = 255;
            }
        }
    }

    int w, h;
    Turn t;
    RotatedSize size;
    int offX, offY;
};

// The row loop with its message runs, cancel tests and progress reports, from the bottom row
// up; produce(r) makes row r. Rows are independent, so they are made in bands on two threads
// while the host is asked about each row in order first. Returns the highest row left unmade
// by a cancel request, -1 when all were made.
template <typename Produce>
int RotateRows(EffectHost& host, int dh, int dw, int pass, bool withProgress, Produce produce) {
    const auto mayMake = [&](int r) {
        if (!host.parametersWindowVisible() && r % 10 == 0) host.processMessages();
        if (host.cancelRequested()) return false;
        if (withProgress) ReportProgress(host, dh - 1 - r, dh - 1, pass, 3);
        return true;
    };
    if (dh <= 0) return -1;
    if (!mayMake(dh - 1)) return dh - 1;
    int stoppedAt = -1;
    // Loop row i is picture row dh - 1 - i; after it come the questions before the next.
    ComputeRowsUntilStopped(
        dh, 128, dw,
        [&](int i) {
            const int next = dh - 2 - i;
            if (next < 0 || mayMake(next)) return true;
            stoppedAt = next;
            return false;
        },
        [&](int first, int last) {
            for (int i = first; i < last; ++i) produce(dh - 1 - i);
        });
    return stoppedAt;
}

void Rotate(EffectHost& host, const Raster& sourceIn, Raster& dest, int angle, bool withProgress) {
    const Raster aliasCopy = &sourceIn == &dest ? sourceIn : Raster();
    const Raster& source = &sourceIn == &dest ? aliasCopy : sourceIn;
    const Rotation rot(source, angle);
    dest.setSize(rot.size.width, rot.size.height);  // a size <= 0 leaves an empty raster
    if (dest.empty()) return;
    const int dw = rot.size.width;
    RotateRows(host, rot.size.height, dw, angle > 0 ? 1 : 3, withProgress,
               [&](int r) { rot.row(source, r, 0, dw - 1, dest.scanLine(r)); });
}

}  // namespace

RotatedSize RotatedBitmapSize(int width, int height, int angle) {
    return SizeFor(width, height, TurnFor(angle));
}

void RotateBitmap(EffectHost& host, const Raster& source, Raster& dest, int angle) {
    Rotate(host, source, dest, angle, false);
}

void RotateBitmapWithProgress(EffectHost& host, const Raster& source, Raster& dest, int angle) {
    Rotate(host, source, dest, angle, true);
}

namespace {

// Where the turned raster lands when drawn centred on dest: turned pixel (q, r) goes to
// dest (q - left, r - top), as dest.draw(turned, -left, -top); columns first..last of the
// turned raster fall inside dest.
struct CentreWindow {
    CentreWindow(int dw, int dh, const Raster& dest)
        : left((dw - dest.width()) / 2),
          top((dh - dest.height()) / 2),
          first(std::max(left, 0)),
          last(std::min(left + dest.width(), dw) - 1) {}
    bool covers(int r, const Raster& dest) const {
        return r >= top && r < top + dest.height() && first <= last;
    }
    uint8_t* at(Raster& dest, int r) const { return dest.scanLine(r - top) + 3 * (first - left); }
    int left, top, first, last;
};

}  // namespace

void RotateCentreWithProgress(EffectHost& host, const Raster& source, const Raster& previous,
                              Raster& dest, int angle) {
    const Rotation rot(source, angle);
    const int dw = std::max(rot.size.width, 0), dh = std::max(rot.size.height, 0);
    if (dw == 0 || dh == 0) return;  // the turned raster is empty: nothing to draw
    const CentreWindow win(dw, dh, dest);
    const int stoppedAt = RotateRows(host, dh, dw, angle > 0 ? 1 : 3, true, [&](int r) {
        if (win.covers(r, dest)) rot.row(source, r, win.first, win.last, win.at(dest, r));
    });
    // Rows a cancel left unmade hold what setSize left in the turned raster: the overlap of
    // `previous`, white elsewhere.
    for (int r = std::max(win.top, 0); r <= stoppedAt && r < win.top + dest.height(); ++r) {
        if (win.first > win.last) break;
        uint8_t* out = win.at(dest, r);
        for (int q = win.first; q <= win.last; ++q, out += 3) {
            if (r < previous.height() && q < previous.width())
                std::memcpy(out, previous.scanLine(r) + 3 * q, 3);
            else
                std::memset(out, 255, 3);
        }
    }
}

void RotateIntoCentre(const Raster& source, Raster& dest, int angle) {
    dest.fill(kWhite);
    const Rotation rot(source, angle);
    const int dw = std::max(rot.size.width, 0), dh = std::max(rot.size.height, 0);
    if (dw == 0 || dh == 0) return;
    const CentreWindow win(dw, dh, dest);
    for (int r = std::max(win.top, 0); r < std::min(win.top + dest.height(), dh); ++r)
        if (win.covers(r, dest)) rot.row(source, r, win.first, win.last, win.at(dest, r));
}

}  // namespace ink
