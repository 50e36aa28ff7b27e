#pragma once
// The integer and rounding conventions every engine routine shares.

#include <cmath>
#include <cstdint>

namespace ink {

inline uint8_t Clamp255(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Round: nearest integer, ties to even (the default floating-point rounding mode).
inline int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
inline int64_t Round64(double v) { return static_cast<int64_t>(std::nearbyint(v)); }
inline int Trunc(double v) { return static_cast<int>(v); }

// a * b / c in 64 bits, rounded to nearest with halves away from zero; -1 when c is 0.
inline int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t num = static_cast<int64_t>(a) * b;
    const int64_t absNum = num < 0 ? -num : num;
    const int64_t absC = c < 0 ? -static_cast<int64_t>(c) : c;
    int64_t q = (absNum + absC / 2) / absC;
    if ((num < 0) != (c < 0)) q = -q;
    return static_cast<int>(q);
}

}  // namespace ink
