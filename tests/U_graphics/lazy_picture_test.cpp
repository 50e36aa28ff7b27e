/*
 * Tests LazyPicture, which holds either a raster given at once or a deferred decode function. The
 * function runs on the first read, even through a const object, and runs again after a read that
 * threw.
 */
#include "U_graphics/lazy_picture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ink {
namespace {

TEST(LazyPicture, DecodesOnFirstReadOnly) {
    int loads = 0;
    const LazyPicture p = LazyPicture::Deferred([&] {
        ++loads;
        return Raster(3, 2, Bgr{1, 2, 3});
    });
    EXPECT_FALSE(p.loaded());
    EXPECT_EQ(loads, 0);
    // Binding a const Raster& is itself a read and triggers the decode. Later reads reuse the
    // result, so loads stays 1.
    const Raster& r = p;
    EXPECT_EQ(r.width(), 3);
    EXPECT_EQ(r.pixel(2, 1), (Bgr{1, 2, 3}));
    EXPECT_EQ(p.get().height(), 2);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(p.loaded());
}

TEST(LazyPicture, GivenPictureIsReadAsItIs) {
    LazyPicture p(Raster(4, 4, kBlack));
    EXPECT_TRUE(p.loaded());
    p.edit().setPixel(0, 0, kWhite);
    EXPECT_EQ(p.get().pixel(0, 0), kWhite);
    EXPECT_TRUE(LazyPicture().get().empty());
}

TEST(LazyPicture, FailedDecodeReachesTheReaderAndIsTriedAgain) {
    int tries = 0;
    const LazyPicture p = LazyPicture::Deferred([&]() -> Raster {
        if (++tries == 1) throw std::runtime_error("broken");
        return Raster(1, 1);
    });
    // The decoder's exception reaches the caller and leaves the picture unloaded, so the next
    // get() decodes again.
    EXPECT_THROW(p.get(), std::runtime_error);
    EXPECT_FALSE(p.loaded());
    EXPECT_EQ(p.get().width(), 1);
    EXPECT_EQ(tries, 2);
}

}  // namespace
}  // namespace ink
