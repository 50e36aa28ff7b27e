#include "U_Main/conversion.h"

#include <gtest/gtest.h>

#include "U_graphics/filters.h"

namespace ink {
namespace {

struct ConversionFixture {
    ConversionFixture() {
        Raster photo(31, 21);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 31; ++x)
                photo.setPixel(x, y,
                               {static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 12),
                                static_cast<uint8_t>((x * y) % 256)});
        state.setSourcePicture(photo);
        engine.params.selectStyle(14);
    }
    EngineState engine;
    MainState state;
    QuietConversionHost host;
};

TEST(Conversion, NoFilterStyleCopiesTheSourceAndRecordsTheDrawing) {
    ConversionFixture f;
    Conversion c(f.engine, f.state, f.host);
    std::vector<std::string> recorded;
    c.onDrawingRecorded = [&](const std::string& name) { recorded.push_back(name); };
    c.styleNameText = [] { return std::string("No effect"); };
    f.state.drawing = Raster(5, 5, kBlack);
    ASSERT_TRUE(c.Timer1Timer());
    EXPECT_EQ(f.state.drawing, f.state.source);
    EXPECT_EQ(f.state.DrawingWidth, 31);
    EXPECT_FALSE(f.host.busyFlag);
    EXPECT_FALSE(f.state.SourceJustLoaded);
    EXPECT_TRUE(f.state.ReopenParameters);
    EXPECT_EQ(recorded, std::vector<std::string>{"No effect"});
    EXPECT_EQ(f.host.styleLabel, "No effect   ");
}

TEST(Conversion, SoftenEdgesIsTheOnlyDifferenceWhenChecked) {
    ConversionFixture f;
    f.engine.params.finishing.softenEdges = true;
    Conversion c(f.engine, f.state, f.host);
    c.Timer1Timer();
    Raster expected = f.state.source;
    SoftenImage(expected);
    EXPECT_EQ(f.state.drawing, expected);
}

TEST(Conversion, TickWaitsWhileACancelRequestOrARunningEffectIsPending) {
    ConversionFixture f;
    f.state.drawing = Raster(2, 2, kBlack);
    Conversion c(f.engine, f.state, f.host);
    f.host.cancel = true;
    EXPECT_FALSE(c.Timer1Timer());
    f.host.cancel = false;
    f.host.effect = 3;
    EXPECT_FALSE(c.Timer1Timer());
    EXPECT_EQ(f.state.drawing.width(), 2);
}

TEST(Conversion, CancelledConversionSkipsTheFrameAndRestoresTheRecordedSize) {
    ConversionFixture f;
    f.engine.params.finishing.addFrame = true;
    Conversion c(f.engine, f.state, f.host);
    f.host.cancel = true;  // raised while the effect ran
    f.host.busyFlag = true;
    c.Finalize();
    EXPECT_EQ(f.state.drawing.width(), 31);
    EXPECT_EQ(f.state.DrawingWidth, f.state.SourceWidth);
    EXPECT_FALSE(f.host.busyFlag);
}

TEST(Conversion, FrameOnEnlargesTheDrawingByTheMargin) {
    ConversionFixture f;
    f.engine.params.finishing.addFrame = true;
    Conversion c(f.engine, f.state, f.host);
    c.Timer1Timer();
    EXPECT_EQ(f.state.DrawingWidth, 31 + 150);
    EXPECT_EQ(f.state.DrawingHeight, 21 + 150);
}

TEST(Conversion, AStyleWithoutAWrapperOnlyClearsTheBusyFlag) {
    ConversionFixture f;
    const Raster before = f.state.drawing;
    Conversion c(f.engine, f.state, f.host);
    f.host.busyFlag = true;
    c.Dispatch(40);
    EXPECT_FALSE(f.host.busyFlag);
    EXPECT_EQ(f.state.drawing, before);
}

}  // namespace
}  // namespace ink
