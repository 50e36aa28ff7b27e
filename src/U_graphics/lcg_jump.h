#pragma once
// Jumping the generator ahead, so that draws made in one pixel order can be replayed in another
// (a routine drawing column by column can still walk its picture row by row).

#include <cstdint>

namespace ink {

// seed -> a * seed + c (mod 2^32): one or many steps of the generator.
struct LcgStep {
    uint32_t a = 1, c = 0;
    uint32_t apply(uint32_t seed) const { return a * seed + c; }
};

inline uint32_t LcgAdvance(uint32_t seed) {
    return seed * 134775813u + 1u;
}

// The generator's step applied n times.
inline LcgStep LcgPower(uint64_t n) {
    LcgStep result, base{134775813u, 1u};
    for (; n; n >>= 1) {
        if (n & 1) result = {base.a * result.a, base.a * result.c + base.c};
        base = {base.a * base.a, base.a * base.c + base.c};
    }
    return result;
}

// Random(n) from an already advanced seed.
inline int LcgDraw(uint32_t advancedSeed, int n) {
    return static_cast<int>((static_cast<uint64_t>(advancedSeed) * static_cast<uint32_t>(n)) >> 32);
}

}  // namespace ink
