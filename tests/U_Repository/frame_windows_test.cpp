// The shipped frame photographs through the frame step itself: the border scan finds each
// window, and every realistic and coloured frame takes a drawing without gaps.

#include <gtest/gtest.h>

#include "U_Main/pipeline/engine_state.h"
#include "U_Repository/artwork_loader.h"
#include "U_controls2/add_frame.h"
#include "U_controls2/frame_pictures.h"

namespace ink {
namespace {

// A colour that framing must leave untouched. The test counts exact matches with it afterwards.
constexpr Bgr kInk{10, 20, 200};

// The ctx member is initialised from engine and host, so both are declared before it.
struct ShippedFrames {
    ShippedFrames() { engine.art = LoadArtwork(); }
    EngineState engine;
    QuietHost host;
    EffectContext ctx = engine.context(host);
};

TEST(ShippedFrames, BorderScanFindsEveryWindow) {
    ShippedFrames f;
    for (int n = 1; n <= 14; ++n) {
        const Raster& picture = FramePicture(f.engine.art, n);
        ASSERT_FALSE(picture.empty()) << n;
        const FrameBorders b = FindFrameWindow(picture);
        EXPECT_GT(b.left, 0) << n;
        EXPECT_GT(b.right, 0) << n;
        EXPECT_GT(b.top, 0) << n;
        EXPECT_GT(b.bottom, 0) << n;
        EXPECT_GT(picture.width() - b.left - b.right, picture.width() / 2) << n;
        EXPECT_GT(picture.height() - b.top - b.bottom, picture.height() / 2) << n;
    }
}

TEST(ShippedFrames, EveryFrameFitsLandscapeAndPortraitDrawingsWithoutGaps) {
    ShippedFrames f;
    // Sets a non-zero red offset on the frame before framing. Its effect on colour is not checked
    // here.
    f.engine.frame.redOffset = 40;
    for (int coloured = 0; coloured < 2; ++coloured)
        for (int number = 1; number <= (coloured ? 5 : 12); ++number)
            for (auto [w, h] : {std::pair{640, 420}, {300, 451}}) {
                Raster drawing(w, h, kInk);
                (coloured ? AddColorFrame : AddFrame)(f.ctx, drawing, number);
                int ink = 0, window = 0;
                for (int y = 0; y < drawing.height(); ++y)
                    for (int x = 0; x < drawing.width(); ++x) {
                        // Exactly w * h pixels must keep kInk, and none may pass InFrameWindow.
                        ink += drawing.pixel(x, y) == kInk;
                        window += InFrameWindow(drawing.pixel(x, y));
                    }
                EXPECT_EQ(ink, w * h) << coloured << " " << number;
                EXPECT_EQ(window, 0) << "window left visible: " << coloured << " " << number;
            }
}

}  // namespace
}  // namespace ink
