// Frames and text on a real photo through the conversion, with a contact sheet to look at.

#include <gtest/gtest.h>

#include <cstdlib>

#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/conversion.h"
#include "U_Repository/artwork_loader.h"
#include "U_graphics/resample.h"
#include "U_text/text_rendering.h"
#include "changed_box.h"

namespace ink {
namespace {

constexpr int kTileW = 420, kTileH = 340;

Raster Converted(const Raster& photo, int frameStyle, bool text) {
    EngineState engine;
    engine.random.setSeed(1);
    engine.art = LoadArtwork();
    engine.params.selectStyle(14);
    engine.params.finishing.addFrame = frameStyle >= 0;
    engine.frame.style = std::max(frameStyle, 0);
    engine.frame.margin = 60;
    engine.frame.FrameFillColor = RgbColour(40, 30, 20);
    engine.frame.FrameLineColor = RgbColour(230, 220, 200);
    engine.frame.redOffset = 60;
    engine.params.finishing.addText = text;
    engine.text.text = "Inkmorphosis";
    engine.text.font.size = 18;
    engine.text.font.bold = true;
    MainState state;
    state.setSourcePicture(photo);
    QuietConversionHost host;
    Conversion c(engine, state, host);
    c.Timer1Timer();
    return state.drawing;
}

void PutTile(Raster& sheet, const Raster& picture, int column, int row, const std::string& label) {
    const double scale =
        std::min((kTileW - 20.0) / picture.width(), (kTileH - 40.0) / picture.height());
    Raster tile(std::max(1, static_cast<int>(picture.width() * scale)),
                std::max(1, static_cast<int>(picture.height() * scale)));
    ResizeBitmap(picture, tile);
    const int x = column * kTileW + (kTileW - tile.width()) / 2;
    const int y = row * kTileH + 30 + (kTileH - 40 - tile.height()) / 2;
    sheet.draw(tile, x, y);
    TextFont font;
    font.colour = RgbColour(0, 0, 0);
    WriteAntiAlias(sheet, font, column * kTileW + 10, row * kTileH + 6, label);
}

// Every frame style on a photo, and the text, through the conversion: each frame surrounds the
// untouched picture and the text lands bottom right. Setting INK_CONTACT_SHEET to a file name also
// writes the drawings side by side to look at.
TEST(FramesContactSheet, FramesSurroundThePictureAndTheTextSitsBottomRight) {
    const Raster photo = DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/coffee.png"));
    const int W = photo.width(), H = photo.height();
    Raster portrait(300, 400);
    portrait.copyRect({0, 0, 300, 400}, photo, {150, 0, 450, 400});
    Raster sheet(4 * kTileW, 2 * kTileH, {235, 235, 235});
    const char* names[6] = {"0 simple",   "1 lined",       "2 realistic", "3 coloured (red +60)",
                            "4 triptych", "5 brushstrokes"};
    for (int style = 0; style < 6; ++style) {
        SCOPED_TRACE(names[style]);
        const Raster framed = Converted(photo, style, false);
        EXPECT_FALSE(framed == photo);
        if (style == 2 || style == 3) {  // a frame picture around the margin
            EXPECT_GT(framed.width(), W + 60);
            EXPECT_GT(framed.height(), H + 60);
        } else if (style != 4) {  // the triptych cuts the picture into panels instead
            EXPECT_EQ(framed.width(), W + 60);
            EXPECT_EQ(framed.height(), H + 60);
        }
        if (style <= 1) {  // inside its outline, the picture is the photo, pixel for pixel
            Raster inner(W - 6, H - 6), expected(W - 6, H - 6);
            inner.copyRect({0, 0, W - 6, H - 6}, framed, {33, 33, 27 + W, 27 + H});
            expected.copyRect({0, 0, W - 6, H - 6}, photo, {3, 3, W - 3, H - 3});
            EXPECT_TRUE(inner == expected);
        }
        PutTile(sheet, Converted(photo, style, style == 1), style % 4, style / 4,
                std::string("frame ") + names[style] + (style == 1 ? ", with text" : ""));
    }
    const Raster withText = Converted(photo, -1, true);
    const Rect text = ChangedBox(photo, withText);
    EXPECT_LT(text.left, text.right);
    EXPECT_GE(text.left, W / 2);
    EXPECT_GE(text.top, H / 2);
    PutTile(sheet, Converted(portrait, 2, false), 2, 1, "frame 2 realistic, portrait");
    PutTile(sheet, withText, 3, 1, "no frame, text bottom right");
    if (const char* path = std::getenv("INK_CONTACT_SHEET"))
        WriteFileAtomically(path, EncodePng(sheet, 6));
}

}  // namespace
}  // namespace ink
