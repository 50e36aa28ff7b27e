#include "U_graphics/blend_sums.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

struct Bytes {
    explicit Bytes(uint32_t seed, size_t n = 100) {
        Lcg random(seed);
        for (std::vector<uint8_t>* v : {&s, &d, &q, &t, &m, &counted, &blend, &keep}) {
            v->resize(n);
            for (uint8_t& b : *v) b = static_cast<uint8_t>(random.Random(256));
        }
        // Masks are all set or all clear per byte; keep per pixel of three bytes.
        for (std::vector<uint8_t>* v : {&counted, &blend, &keep})
            for (uint8_t& b : *v) b = b < 128 ? 0 : 0xff;
        for (size_t i = 0; i + 2 < n; i += 3) keep[i + 1] = keep[i + 2] = keep[i];
    }
    std::vector<uint8_t> s, d, q, t, m, counted, blend, keep;
};

// Every length and start around the vector width against the rule byte by byte; the runs end
// at the buffers' end, where a careless load would read past it.
TEST(BlendSums, MatchTheRuleForEveryLengthAndStart) {
    const Bytes b(21);
    const int size = static_cast<int>(b.s.size());
    for (int n = 0; n <= 70; ++n)
        for (int start : {0, 1, 5, size - n}) {
            BlendSums expected{3, 4}, sums{3, 4};  // added to what is there
            for (int i = start; i < start + n; ++i) {
                if (!b.counted[i]) continue;
                const int p =
                    b.blend[i] ? (b.q[i] * b.t[i] + (255 - b.t[i]) * b.m[i]) >> 8 : b.q[i];
                expected.before += static_cast<unsigned>(std::abs(b.s[i] - b.d[i]));
                expected.after += static_cast<unsigned>(std::abs(b.s[i] - p));
            }
            AddBlendSums(&b.s[start], &b.d[start], &b.q[start], &b.t[start], &b.m[start],
                         &b.counted[start], &b.blend[start], n, sums);
            EXPECT_EQ(sums.before, expected.before) << n << " from " << start;
            EXPECT_EQ(sums.after, expected.after) << n << " from " << start;
        }
}

// The 16-bit form of the blend against the rule, for every length and start and for means at
// the ends of the range (a mean of 255 under a light brush is where 16 bits are tightest).
TEST(BlendSums, BlendedDistanceMatchesTheRule) {
    const Bytes b(24);
    const int size = static_cast<int>(b.s.size());
    std::vector<uint16_t> t(b.t.begin(), b.t.end());
    for (const auto& m : {std::array<int, 3>{0, 128, 255}, std::array<int, 3>{255, 255, 255}}) {
        const int mean[3] = {m[0], m[1], m[2]};
        const StrokeMean wide(mean);
        for (int n = 0; n <= 72; n += 3)
            for (int start : {0, 3, 15, (size - n) / 3 * 3}) {
                uint64_t expected = 0;
                for (int i = start; i < start + n; ++i)
                    expected += static_cast<unsigned>(
                        std::abs(b.s[i] - BrushBlend(b.q[i], b.t[i], mean[(i - start) % 3])));
                EXPECT_EQ(BlendedDistance(&b.s[start], &b.q[start], &t[start], wide, n), expected)
                    << n << " from " << start;
            }
    }
}

TEST(BlendSums, BlendBytesChangesOnlyMaskedBytesOnce) {
    const Bytes b(22);
    for (int n = 0; n <= 70; ++n) {
        std::vector<uint8_t> d = b.d, expected = b.d;
        for (int i = 0; i < n; ++i)
            if (b.blend[i]) expected[i] = BrushBlend(b.d[i], b.t[i], b.m[i]);
        BlendBytes(d.data(), b.t.data(), b.m.data(), b.blend.data(), n);
        EXPECT_EQ(d, expected) << n;
    }
}

TEST(BlendSums, KeptChannelSumsCountEachChannelWhereKept) {
    const Bytes b(23, 150);
    for (int n = 0; n <= 150; n += 3) {
        uint64_t expected[3] = {1, 2, 3}, sums[3] = {1, 2, 3};
        for (int i = 0; i < n; ++i)
            if (b.keep[i]) expected[i % 3] += b.s[i];
        AddKeptChannelSums(b.s.data(), b.keep.data(), n, sums);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(sums[c], expected[c]) << n << ", channel " << c;
    }
}

}  // namespace
}  // namespace ink
