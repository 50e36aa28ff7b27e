// Writes a contact sheet of a framed drawing per frame style and a drawing with text, to look at.
// Runs only when INK_CONTACT_SHEET names the output file.

#include <gtest/gtest.h>

#include <cstdlib>

#include "U_Main/pipeline/conversion.h"
#include "U_Main/files/picture_files.h"
#include "U_Repository/artwork_loader.h"
#include "U_graphics/resample.h"
#include "U_text/text_rendering.h"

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

TEST(FramesContactSheet, Write) {
    const char* path = std::getenv("INK_CONTACT_SHEET");
    if (!path) GTEST_SKIP() << "set INK_CONTACT_SHEET to write the contact sheet";
    const Raster photo = DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/coffee.png"));
    Raster portrait(300, 400);
    portrait.copyRect({0, 0, 300, 400}, photo, {150, 0, 450, 400});
    Raster sheet(4 * kTileW, 2 * kTileH, {235, 235, 235});
    const char* names[6] = {"0 simple",   "1 lined",       "2 realistic", "3 coloured (red +60)",
                            "4 triptych", "5 brushstrokes"};
    for (int style = 0; style < 6; ++style)
        PutTile(sheet, Converted(photo, style, style == 1), style % 4, style / 4,
                std::string("frame ") + names[style] + (style == 1 ? ", with text" : ""));
    PutTile(sheet, Converted(portrait, 2, false), 2, 1, "frame 2 realistic, portrait");
    PutTile(sheet, Converted(photo, -1, true), 3, 1, "no frame, text bottom right");
    WriteFileAtomically(path, EncodePng(sheet, 6));
}

}  // namespace
}  // namespace ink
