#include "U_graphics/byte_sums.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

// Every run length and start around the vector width, so each tail case is met, against the
// plain sums; the runs end at the buffer's end, where a careless load would read past it.
TEST(AddByteSums, MatchesPlainSumsForEveryLengthAndStart) {
    Lcg random(11);
    std::vector<uint8_t> a(80), b(80);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<uint8_t>(random.Random(256));
        b[i] = static_cast<uint8_t>(random.Random(256));
    }
    for (int n = 0; n <= 50; ++n)
        for (int start : {0, 1, 7, static_cast<int>(a.size()) - n}) {
            uint64_t diff = 0, total = 0;
            for (int i = start; i < start + n; ++i) {
                diff += static_cast<uint64_t>(std::abs(a[i] - b[i]));
                total += b[i];
            }
            ByteSums sums{5, 9};  // the sums are added to what is there
            AddByteSums(a.data() + start, b.data() + start, n, sums);
            EXPECT_EQ(sums.absDiff, diff + 5) << n << " from " << start;
            EXPECT_EQ(sums.b, total + 9) << n << " from " << start;
        }
}

// Pixel counts around the 16-pixel step of the vector loop and starts at each channel phase.
TEST(AddChannelSums, MatchesPlainSumsPerChannel) {
    Lcg random(12);
    std::vector<uint8_t> p(3 * 60);
    for (uint8_t& v : p) v = static_cast<uint8_t>(random.Random(256));
    for (int pixels = 0; pixels <= 50; ++pixels)
        for (int start : {0, 1, 2, 3 * (60 - pixels)}) {
            if (start + 3 * pixels > static_cast<int>(p.size())) continue;
            uint64_t expected[3] = {1, 2, 3}, sums[3] = {1, 2, 3};
            for (int i = 0; i < 3 * pixels; ++i) expected[i % 3] += p[start + i];
            AddChannelSums(p.data() + start, pixels, sums);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(sums[c], expected[c]) << pixels << " from " << start << ", channel " << c;
        }
}

}  // namespace
}  // namespace ink
