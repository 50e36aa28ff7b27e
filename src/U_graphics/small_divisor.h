#pragma once
// Division by a divisor fixed for a whole pass, as a multiply and a shift instead of a divide
// instruction per value.

#include <cstdint>

namespace ink {

// x / d for 1 <= d <= 32767 and 0 <= x < 2^17, exactly: with m = floor(2^32 / d) + 1 the error
// of x * m / 2^32 against x / d stays below 2^-15 < 1 / d, too little to reach the next whole
// quotient.
class SmallDivisor {
  public:
    constexpr SmallDivisor() = default;
    constexpr explicit SmallDivisor(uint32_t d) : m_((uint64_t{1} << 32) / d + 1) {}
    uint32_t operator()(uint32_t x) const { return static_cast<uint32_t>((x * m_) >> 32); }

  private:
    uint64_t m_ = 0;
};

}  // namespace ink
