#pragma once
// The process-wide linear congruential generator: every random draw of every style goes through
// it, so a given seed repeats a drawing exactly.

#include <chrono>
#include <cstdint>

namespace ink {

class Lcg {
  public:
    explicit Lcg(uint32_t seed = 0) : seed_(seed) {}

    uint32_t seed() const { return seed_; }
    void setSeed(uint32_t seed) { seed_ = seed; }

    // Re-seeds with the millisecond of the time of day, as the styles that should differ from run
    // to run do. A pinned generator (a repeatable run: tests, --seed) keeps its sequence instead.
    void seedFromClock() {
        if (pinned) return;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        seed_ = static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
    }
    bool pinned = false;

    // A draw in 0 .. n - 1: the high 32 bits of the advanced seed times n.
    int Random(int n) {
        advance();
        return static_cast<int>((static_cast<uint64_t>(seed_) * static_cast<uint32_t>(n)) >> 32);
    }
    // A draw in [0, 1).
    double RandomFloat() {
        advance();
        return static_cast<double>(seed_) / 4294967296.0;
    }

  private:
    void advance() { seed_ = seed_ * 134775813u + 1u; }
    uint32_t seed_;
};

}  // namespace ink
