/*
 * Tests anti-aliased text drawing and the text overlay that places, draws and erases a caption on
 * a drawing. WriteAntiAlias is checked for its 2 x 2 averaged edge levels, for clipping at the
 * canvas edges against a large uncut reference, and for its return value, which is true only when
 * the whole text fits. The overlay tests drive TextOverlay through SetPos, WriteConversionText and
 * the FormActivate, TextChange, FormClose sequence. Each call takes TextSettings and a
 * TextPlacement of drawing and picture sizes plus a framed flag. Patterned rasters make any pixel
 * drawn or restored in the wrong place show up in the comparisons.
 */
#include "U_text/text_overlay.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "U_text/text_rendering.h"
#include "changed_box.h"

namespace ink {
namespace {

// Grey paper with equal channels, so the green channel alone tells paper (100) from black ink (0)
// and from their blends.
constexpr Bgr kPaper{100, 100, 100};

// A raster whose pixels all differ, so that any misplaced restore shows.
Raster Patterned(int w, int h) {
    Raster r(w, h);
    // Each pixel gets (x, y, x ^ y) cut to bytes; for example (5, 3) becomes (5, 3, 6).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            r.setPixel(
                x, y,
                {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y)});
    return r;
}

TEST(WriteAntiAlias, GlyphEdgesGetIntermediateLevelsAndNothingOutsideTheBoxChanges) {
    TextFont font;
    font.size = 20;
    font.colour = RgbColour(0, 0, 0);
    Raster canvas(300, 80, kPaper);
    WriteAntiAlias(canvas, font, 30, 10, "Hwg");
    const TextExtent e = MeasureText(font, "Hwg");
    // Everything that differs from a fresh paper canvas must lie inside the measured text box at
    // (30, 10); the right bound allows 10 pixels beyond the measured width.
    const Rect box = ChangedBox(canvas, Raster(300, 80, kPaper));
    EXPECT_GE(box.left, 30);
    EXPECT_GE(box.top, 10);
    EXPECT_LE(box.right, 30 + e.width + 10);
    EXPECT_LE(box.bottom, 10 + e.height);
    // The set of green levels over the whole canvas, so each distinct level is checked once below.
    std::set<int> levels;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 300; ++x) levels.insert(canvas.pixel(x, y).g);
    EXPECT_TRUE(levels.count(0));  // solid glyph
    EXPECT_TRUE(levels.count(100));
    // 2 x 2 blocks of ink and paper average to 25, 50 or 75.
    EXPECT_TRUE(levels.count(25) + levels.count(50) + levels.count(75) >= 2);
    // Every level must be a multiple of 25 no higher than the paper, so no pixel is lighter than
    // the paper and none falls between the quarter steps.
    for (int v : levels) EXPECT_TRUE(v % 25 == 0 && v <= 100) << v;
}

TEST(WriteAntiAlias, TextNearOrPastTheEdgeIsClipped) {
    TextFont font;
    Raster canvas(20, 10, kPaper);
    // First placed mostly off the top left, then running off the bottom right; the only check is
    // that drawing past the edges neither fails nor changes the canvas size.
    WriteAntiAlias(canvas, font, -15, -8, "Clipped text");
    WriteAntiAlias(canvas, font, 15, 5, "Clipped text");
    EXPECT_EQ(canvas.width(), 20);
}

TEST(WriteAntiAlias, OnlyThePartOnTheCanvasIsRenderedAndItIsExact) {
    // The same text on a canvas large enough to hold its whole box, cut to the small canvas's
    // place, is the reference for every pixel the small canvas shows.
    TextFont font;
    font.size = 22;
    font.colour = RgbColour(250, 40, 10);
    const std::string text = "Quartz glyphs, jumbled";
    // The margin is wide enough that each tested place, down to x = -311, lands inside the large
    // canvas: -311 + 900 = 589.
    const int margin = 900;
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{-37, -9}, {120, 31}, {-311, 20}, {5, 5}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        Raster small = Patterned(200, 50);
        Raster large(200 + 2 * margin, 50 + 2 * margin, kPaper);
        // The large canvas holds the same patterned pixels at the margin, so after both writes the
        // cut-out must match the small canvas pixel for pixel.
        large.draw(small, margin, margin);
        // A false result means part of the text fell off the small canvas.
        const bool whole = WriteAntiAlias(small, font, x, y, text);
        // On the large canvas nothing is cut, so the write reports the whole text drawn.
        EXPECT_TRUE(WriteAntiAlias(large, font, x + margin, y + margin, text));
        Raster cut(200, 50);
        cut.copyRect({0, 0, 200, 50}, large, {margin, margin, margin + 200, margin + 50});
        EXPECT_EQ(small, cut);
        EXPECT_FALSE(whole);  // every place cuts some of the glyphs
    }
    // With room for the whole line at (5, 5) the same text reports true, so the false results
    // above come from the cut and not from the font or text.
    Raster roomy = Patterned(400, 60);
    EXPECT_TRUE(WriteAntiAlias(roomy, font, 5, 5, text));
}

TEST(WriteAntiAlias, AVeryLongTextIsDrawnOrRefusedWithAReason) {
    TextFont font;
    font.colour = RgbColour(0, 0, 0);
    Raster canvas(300, 40, kWhite);
    // A hundred thousand characters, far wider than any picture: the start shows.
    EXPECT_FALSE(WriteAntiAlias(canvas, font, 0, 0, std::string(100000, 'W')));
    EXPECT_NE(ChangedBox(canvas, Raster(300, 40, kWhite)).right, 0);
    // Too wide to measure: a clear refusal, the canvas untouched.
    font.size = 500;
    // A copy to prove that the refused write changed no pixel.
    const Raster before = canvas;
    try {
        // Expected to throw TextTooLarge; reaching ADD_FAILURE fails the test.
        WriteAntiAlias(canvas, font, 0, 0, std::string(40000, 'W'));
        ADD_FAILURE() << "no error";
    } catch (const TextTooLarge& e) {
        EXPECT_NE(std::string(e.what()).find("too long to draw at 500 points"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(canvas, before);
}

TEST(TextOverlay, TextLargerThanTheDrawingIsDrawnAndSaidToBeCut) {
    TextSettings settings;
    settings.text = std::string(1000, 'M');
    settings.font.size = 500;
    settings.position = 1;  // top left: the start of the text shows
    TextOverlay overlay;
    // Drawing and picture are the same 400 x 300 size, with no frame.
    const TextPlacement placement{400, 300, 400, 300, false};
    Raster drawing = Patterned(400, 300);
    const Raster before = drawing;
    // A thousand 500-point letters overrun the 400-wide drawing, so the overlay records that the
    // text was cut while still drawing its start.
    WriteConversionText(overlay, settings, drawing, placement);
    EXPECT_TRUE(overlay.clipped());
    EXPECT_NE(ChangedBox(before, drawing).right, 0);
    settings.text = "Fits";
    settings.position = kBottomRight;
    settings.font.size = 12;
    drawing = before;
    // The clipped flag is set afresh on each write: a small text that fits clears it on the same
    // overlay.
    WriteConversionText(overlay, settings, drawing, placement);
    EXPECT_FALSE(overlay.clipped());
}

struct OverlayFixture {
    TextSettings settings;
    TextOverlay overlay;
    // An unframed 800 x 600 drawing; the settings stay at their defaults, which the conversion
    // test shows to place the text bottom right.
    TextPlacement placement{800, 600, 800, 600, false};
    Raster drawing = Patterned(800, 600);
};

TEST(TextOverlay, SetPosFollowsThePlacementTable) {
    OverlayFixture f;
    // The bars' limits are widened so none of the table positions below is clamped.
    f.overlay.x.setMin(-1000);
    f.overlay.y.setMin(-1000);
    f.overlay.x.setMax(800);
    f.overlay.y.setMax(600);
    const TextExtent e = MeasureText(f.settings.font, f.settings.text);
    // Positions are traced from the measured default text; with tw = 100, for example, choice 3
    // gives 797 - 100 = 697 and choice 2 gives (800 - 100) / 2 = 350.
    const int tw = e.width, th = e.height;
    struct Case {
        int choice, x, y;
    } cases[] = {{1, 3, 3},
                 {2, (800 - tw) / 2, 3},
                 {3, 797 - tw, 3},
                 {4, 3, (600 - th) / 2},
                 {5, (800 - tw) / 2, (600 - th) / 2},
                 {6, 797 - tw, (600 - th) / 2},
                 {7, 3, 603 - th},
                 {8, (800 - tw) / 2, 603 - th},
                 {9, 797 - tw, 603 - th}};
    for (const Case& c : cases) {
        f.settings.position = c.choice;
        f.overlay.SetPos(f.settings, f.placement);
        EXPECT_EQ(f.overlay.x.position, c.x) << c.choice;
        EXPECT_EQ(f.overlay.y.position, c.y) << c.choice;
    }
    f.settings.position = 0;  // user defined: left as it is
    f.overlay.SetPos(f.settings, f.placement);
    // Position 0 does not move the text, so x still holds choice 9's value from the last loop
    // pass.
    EXPECT_EQ(f.overlay.x.position, 797 - tw);
    // Italic alone measures the right-hand positions with a trailing blank.
    f.settings.position = 9;
    f.settings.font.italic = true;
    f.overlay.SetPos(f.settings, f.placement);
    // With italic only, the width is measured with one trailing space added, so the right-aligned
    // x moves left by that space's width.
    EXPECT_EQ(f.overlay.x.position,
              797 - MeasureText(f.settings.font, f.settings.text + " ").width);
    // Bold together with italic goes back to measuring the bare text.
    f.settings.font.bold = true;
    f.overlay.SetPos(f.settings, f.placement);
    EXPECT_EQ(f.overlay.x.position, 797 - MeasureText(f.settings.font, f.settings.text).width);
}

TEST(TextOverlay, ConversionStepDrawsBottomRightFromTheBackupOrigin) {
    OverlayFixture f;
    const Raster before = f.drawing;
    // With default settings the conversion write places the text bottom right and leaves the
    // overlay not shown afterwards.
    WriteConversionText(f.overlay, f.settings, f.drawing, f.placement);
    const TextExtent e = MeasureText(f.settings.font, f.settings.text);
    EXPECT_EQ(f.overlay.x.position, 797 - e.width);
    EXPECT_EQ(f.overlay.y.position, 603 - e.height);
    EXPECT_FALSE(f.overlay.shown());
    // Drawn from (796 - tw, 598 - th); the shadow one pixel lower and to the right.
    const Rect box = ChangedBox(before, f.drawing);
    // The checks bound the drawn pixels: nothing left of or above the drawing origin, nothing past
    // the right edge, the left edge within six pixels of the origin, and more than half the text
    // width changed.
    EXPECT_GE(box.left, 796 - e.width);
    EXPECT_GE(box.top, 598 - e.height);
    EXPECT_LE(box.right, 800);
    EXPECT_LT(box.left, 796 - e.width + 6);
    EXPECT_GT(box.right - box.left, e.width / 2);
}

TEST(TextOverlay, TopLeftInsideAFrameOfMargin150) {
    OverlayFixture f;
    // The drawing is 150 wider and taller than the 800 x 600 picture, 75 on each side, so top left
    // comes to 75 + 3 = 78 on both axes.
    f.placement = {950, 750, 800, 600, true};
    f.drawing = Patterned(950, 750);
    f.settings.position = 1;
    const Raster before = f.drawing;
    WriteConversionText(f.overlay, f.settings, f.drawing, f.placement);
    EXPECT_EQ(f.overlay.x.position, 78);
    EXPECT_EQ(f.overlay.y.position, 78);
    const Rect box = ChangedBox(before, f.drawing);
    // The drawn pixels may start up to one pixel left of and five above the stored position, and
    // must start before 84.
    EXPECT_GE(box.left, 77);
    EXPECT_GE(box.top, 73);
    EXPECT_LT(box.left, 84);
}

TEST(TextOverlay, EraseTextRestoresTheDrawingExactly) {
    // Both shadow settings with a visible, a blank and an empty text: each must leave no trace
    // once the overlay closes.
    for (bool shadow : {true, false})
        for (const char* text : {"Signature", "   ", ""}) {
            OverlayFixture f;
            f.settings.shadow = shadow;
            f.settings.text = text;
            f.settings.font.size = 30;
            f.settings.font.underline = true;
            const Raster before = f.drawing;
            // FormActivate draws the text and marks the overlay shown; TextChange must restore the
            // old place before drawing at the new one, or the comparison after FormClose fails.
            f.overlay.FormActivate(f.settings, f.drawing, f.placement);
            EXPECT_TRUE(f.overlay.shown());
            f.settings.position = 5;  // moving the text redraws it in its new place
            f.overlay.TextChange(f.settings, f.drawing, f.placement);
            f.overlay.FormClose(f.drawing);  // closing while shown erases
            EXPECT_EQ(f.drawing, before) << text;
        }
}

TEST(TextOverlay, UserDefinedPositionComesFromTheSettingsAndIsClampedToTheBars) {
    OverlayFixture f;
    f.settings.position = 0;
    // y = 5000 lies far below the drawing, so it comes back as the bar's maximum, 600.
    f.settings.x = 120;
    f.settings.y = 5000;
    f.overlay.FormActivate(f.settings, f.drawing, f.placement);
    EXPECT_EQ(f.overlay.x.position, 120);
    EXPECT_EQ(f.overlay.y.position, 600);
    const TextExtent e = MeasureText(f.settings.font, f.settings.text);
    // The bars reach past the left and top edges by one and a half text sizes; a width of 80, for
    // example, gives a minimum of -(80 * 150 / 100) = -120.
    EXPECT_EQ(f.overlay.x.min, -(e.width * 150 / 100));
    EXPECT_EQ(f.overlay.y.min, -(e.height * 150 / 100));
}

// A text placed by hand on the unframed drawing keeps its place on the picture when a frame is
// added: it moves by the frame's margin instead of landing on the moulding.
TEST(TextOverlay, UserPlacedTextMovesWithThePictureIntoAFrame) {
    OverlayFixture f;
    f.placement = {400, 300, 400, 300, false};
    f.drawing = Patterned(400, 300);
    f.settings.position = kUserDefinedPosition;
    f.overlay.FormActivate(f.settings, f.drawing, f.placement);
    f.overlay.x.setPosition(40);  // the user's drag
    f.overlay.y.setPosition(30);
    // Stores the dragged place in the settings, so a later overlay can rebuild it from the
    // settings alone.
    f.overlay.RememberUserPosition(f.settings, f.placement);
    f.overlay.FormClose(f.drawing);

    // The drawing is 120 larger than the picture each way, 60 per side, so the remembered (40, 30)
    // comes back as (100, 90).
    const TextPlacement framed{520, 420, 400, 300, true};  // a margin of 120
    Raster drawing = Patterned(520, 420);
    // A new overlay, so the position can come only from the settings.
    TextOverlay conversion;
    WriteConversionText(conversion, f.settings, drawing, framed);
    EXPECT_EQ(conversion.x.position, 100);
    EXPECT_EQ(conversion.y.position, 90);
}

TEST(TextOverlay, TinyDrawingsKeepTheirSize) {
    // Drawings down to one pixel, and very thin ones, at every position choice including user
    // defined: the write must not resize the drawing.
    for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 300}, {300, 5}})
        for (int position = 0; position <= 9; ++position) {
            OverlayFixture f;
            f.placement = {w, h, w, h, false};
            f.drawing = Patterned(w, h);
            f.settings.position = position;
            WriteConversionText(f.overlay, f.settings, f.drawing, f.placement);
            EXPECT_EQ(f.drawing.width(), w);
            EXPECT_EQ(f.drawing.height(), h);
        }
}

}  // namespace
}  // namespace ink
