/*
 * Reduces a raster to its width, its height and a 64-bit hash of its pixel bytes, so that two
 * fingerprints compare equal only when all three match. HashBytes runs four lanes over 32-byte
 * stripes, folds them together with the length, takes the remaining 8-byte words and then single
 * bytes, and ends with shifts and multiplies.
 */
#include "raster_fingerprint.h"

#include <bit>
#include <cstring>

namespace ink {

namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull, kPrime2 = 0xC2B2AE3D27D4EB4Full,
                   kPrime3 = 0x165667B19E3779F9ull;

inline uint64_t Round(uint64_t acc, uint64_t word) {
    return std::rotl(acc + word * kPrime2, 31) * kPrime1;
}

// The memcpy reads eight bytes from any address, aligned or not, in the machine's own byte order.
inline uint64_t Load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// Four independent lanes over 32-byte stripes, then the tail, then a final mix in which every
// input bit reaches every output bit.
uint64_t HashBytes(const uint8_t* p, size_t n) {
    uint64_t lane[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (int k = 0; k < 4; ++k) lane[k] = Round(lane[k], Load64(p + i + 8 * k));
    // Adding n makes inputs of different lengths hash differently even when they feed the same
    // words into the lanes.
    uint64_t h = std::rotl(lane[0], 1) + std::rotl(lane[1], 7) + std::rotl(lane[2], 12) +
                 std::rotl(lane[3], 18) + n;
    for (; i + 8 <= n; i += 8) h = std::rotl(h ^ Round(0, Load64(p + i)), 27) * kPrime1 + kPrime3;
    for (; i < n; ++i) h = std::rotl(h ^ (p[i] * kPrime3), 11) * kPrime1;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    return h ^ (h >> 32);
}

}  // namespace

RasterFingerprint FingerprintOf(const Raster& raster) {
    return {raster.width(), raster.height(), HashBytes(raster.bits(), raster.byteSize())};
}

}  // namespace ink
