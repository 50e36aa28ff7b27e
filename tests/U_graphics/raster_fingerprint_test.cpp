#include "U_graphics/raster_fingerprint.h"

#include <gtest/gtest.h>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

// Any single changed byte (in the 32-byte stripes, the 8-byte tail words or the last bytes) or
// a different shape of the same bytes gives another fingerprint; the same pixels the same one.
TEST(RasterFingerprint, ChangesWithAnyByteAndWithTheShape) {
    Lcg random(7);
    Raster picture(37, 11);  // 1221 bytes: stripes, tail words and tail bytes
    for (size_t i = 0; i < picture.byteSize(); ++i)
        picture.bits()[i] = static_cast<uint8_t>(random.Random(256));
    const RasterFingerprint original = FingerprintOf(picture);
    EXPECT_EQ(FingerprintOf(Raster(picture)), original);
    for (size_t at :
         {size_t{0}, size_t{31}, size_t{600}, size_t{1200}, size_t{1215}, size_t{1220}}) {
        Raster changed = picture;
        changed.bits()[at] ^= 1;
        EXPECT_NE(FingerprintOf(changed).pixels, original.pixels) << at;
    }
    Raster wide(6, 2, kBlack), tall(2, 6, kBlack);
    EXPECT_NE(FingerprintOf(wide), FingerprintOf(tall));
    EXPECT_EQ(FingerprintOf(Raster()), FingerprintOf(Raster()));
}

}  // namespace
}  // namespace ink
