#include "U_graphics/small_divisor.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

// Every dividend the in-place blur can form (up to 8 * 255 + 255 * 255, more than the colour
// conversions' 61455) by every divisor the two use (1 .. 510), and the extremes of the range.
TEST(SmallDivisor, DividesExactlyOverItsRange) {
    for (uint32_t d = 1; d <= 510; ++d) {
        const SmallDivisor divide(d);
        for (uint32_t x = 0; x <= 8 * 255 + 255 * 255; ++x)
            ASSERT_EQ(divide(x), x / d) << x << " / " << d;
    }
    for (uint32_t d : {1u, 2u, 3u, 1000u, 32767u}) {
        const SmallDivisor divide(d);
        for (uint32_t x : {0u, d - 1, d, 2 * d - 1, (1u << 17) - 1})
            EXPECT_EQ(divide(x), x / d) << x << " / " << d;
    }
}

}  // namespace
}  // namespace ink
