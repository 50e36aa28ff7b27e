// The shipped pictures, loaded from the program's own resources, against the sizes and
// properties the styles rely on.

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <cstdlib>

#include "U_Repository/artwork_loader.h"
#include "U_controls2/frame_pictures.h"

namespace ink {
namespace {

// Loads the artwork on the first call and keeps it in a function-local static, so every test below
// reads the same set.
const Artwork& Art() {
    static const Artwork art = LoadArtwork();
    return art;
}

// Averages the red channel over the half-open rectangle from left to right and from top to bottom.
// On grey pictures, red stands for the whole grey level.
double MeanRed(const Raster& r, const Rect& a) {
    double s = 0;
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x) s += r.pixel(x, y).r;
    return s / (double(a.width()) * a.height());
}

// True only when every pixel has equal red, green and blue. An empty raster counts as grey.
bool IsGrey(const Raster& r) {
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const Bgr p = r.pixel(x, y);
            if (p.r != p.g || p.g != p.b) return false;
        }
    return true;
}

// The window test of the frame step: 65536 B + 256 G + R >= D2F000h.
bool InWindow(Bgr p) {
    // Packs the pixel into a 24-bit number with blue highest, so blue mostly decides. Blue 210
    // with green 240 passes with any red, since 210 * 65536 + 240 * 256 = 0xD2F000. Blue 209 never
    // passes, because even with green and red at 255 it reaches only 0xD1FFFF.
    return 65536 * p.b + 256 * p.g + p.r >= 0xD2F000;
}

// Each row names its picture for the failure message. Frames are reached by number through
// FramePicture rather than as fields.
TEST(Artwork, EveryPictureHasItsSize) {
    const Artwork& a = Art();
    struct Case {
        const char* name;
        const Raster& r;
        int w, h;
    };
    const Case cases[] = {{"pencil strip", a.pencilStrip, 512, 166},
                          {"scribble", a.pencilScribble, 500, 500},
                          {"stroke", a.pencilStroke, 100, 100},
                          {"stroke 2", a.pencilStroke2, 100, 100},
                          {"tone tiles", a.pencilTones, 1280, 410},
                          {"ink tiles", a.inkTones, 300, 600},
                          {"paper", a.paperTextures, 1280, 512},
                          {"old paper", a.oldPaper, 1452, 1032},
                          {"watercolour", a.watercolorTexture, 1024, 768},
                          {"impasto", a.impastoTexture, 1024, 768},
                          {"brush sheet", a.brushSheet, 1250, 2000},
                          {"brush shape", a.brushShape, 200, 200},
                          {"frame 1", FramePicture(a, 1), 1500, 1125},
                          {"frame 5", FramePicture(a, 5), 1500, 1125},
                          {"frame 6", FramePicture(a, 6), 2551, 1945},
                          {"frame 7", FramePicture(a, 7), 892, 600},
                          {"frame 8", FramePicture(a, 8), 799, 598},
                          {"frame 9", FramePicture(a, 9), 799, 598}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.width(), c.w) << c.name;
        EXPECT_EQ(c.r.height(), c.h) << c.name;
    }
    // Frames 2 to 4 are held only to their width here. Frames 10 to 14 share a width of 1800 and
    // are held to a height band of 1450 to 1514.
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(FramePicture(a, n).width(), 1500) << n;
    for (int n = 10; n <= 14; ++n) {
        EXPECT_EQ(FramePicture(a, n).width(), 1800) << n;
        EXPECT_GE(FramePicture(a, n).height(), 1450) << n;
        EXPECT_LE(FramePicture(a, n).height(), 1514) << n;
    }
    EXPECT_TRUE(FramePicture(a, 9) == FramePicture(a, 8));  // picture 9 copies 8
}

TEST(Artwork, PencilStripColumnTwoVRendersGreyV) {
    const Raster& s = Art().pencilStrip;
    // The rectangle is half-open, so only column 2v is averaged. As v runs from 0 to 255 it covers
    // every even column of the 512, and each must lie within 1.5 of v.
    for (int v = 0; v < 256; ++v)
        EXPECT_NEAR(MeanRed(s, {2 * v, 0, 2 * v + 1, s.height()}), v, 1.5) << "grey " << v;
    // Rows are alternative samples: a mid-tone column is textured, not flat.
    int lo = 255, hi = 0;
    // Column 256 is the even column for grey 128. Its rows must spread by more than 60 levels.
    for (int y = 0; y < s.height(); ++y)
        lo = std::min<int>(lo, s.pixel(256, y).r), hi = std::max<int>(hi, s.pixel(256, y).r);
    EXPECT_GT(hi - lo, 60);
}

TEST(Artwork, ToneTilesGetLighterTileByTile) {
    const Raster& t = Art().pencilTones;
    double previous = -1;
    for (int k = 0; k < 10; ++k) {
        // The tiles lie five to a row, 256 wide and 205 high, which fills the 1280x410 picture
        // with ten. For example, tile k = 7 starts at x = 512, y = 205.
        const int x = (k % 5) * 256, y = (k / 5) * 205;
        const double m = MeanRed(t, {x, y, x + 256, y + 205});
        EXPECT_GT(m, previous) << "tile " << k;
        previous = m;
    }
    // After the loop, previous holds the mean of tile 9.
    EXPECT_GT(previous, 225);  // tile 9 nearly white
}

TEST(Artwork, InkTilesThinOutFromCrossHatchingToBlank) {
    const Raster& t = Art().inkTones;
    // The start value is above 1, so the density of tile 0, which is at most 1, always passes the
    // first comparison.
    double previous = 2;
    for (int k = 0; k < 9; ++k) {
        // Three 100x200 tiles per row fill the 300x600 picture with nine. A pixel counts as inked
        // when its red is under 128, and 20000 is the number of pixels in a tile.
        const int x0 = (k % 3) * 100, y0 = (k / 3) * 200;
        int inked = 0;
        for (int y = y0; y < y0 + 200; ++y)
            for (int x = x0; x < x0 + 100; ++x) inked += t.pixel(x, y).r < 128;
        const double density = inked / 20000.0;
        EXPECT_LT(density, previous) << "tile " << k;
        if (k == 0) EXPECT_GT(density, 0.3);
        if (k == 8) EXPECT_LT(density, 0.03);
        previous = density;
    }
}

// Mean step across the seam where a w x h tile wraps with period (pw, ph), against the mean
// step between neighbouring pixels inside the tile in the same direction.
void ExpectSeamless(const Raster& r, int x0, int y0, int w, int h, int pw, int ph,
                    const char* what) {
    // Sums the absolute red steps between neighbours inside one period, and the step across the
    // wrap from the last column back to column 0; the same is done vertically. With pw = 256 there
    // are 255 inside steps per row and one seam step.
    double insideX = 0, insideY = 0, seamX = 0, seamY = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x + 1 < pw; ++x)
            insideX += std::abs(r.pixel(x0 + x, y0 + y).r - r.pixel(x0 + x + 1, y0 + y).r);
        seamX += std::abs(r.pixel(x0 + pw - 1, y0 + y).r - r.pixel(x0, y0 + y).r);
    }
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y + 1 < ph; ++y)
            insideY += std::abs(r.pixel(x0 + x, y0 + y).r - r.pixel(x0 + x, y0 + y + 1).r);
        seamY += std::abs(r.pixel(x0 + x, y0 + ph - 1).r - r.pixel(x0 + x, y0).r);
    }
    // The mean seam step must stay below twice the mean inside step plus 2 levels. For example, an
    // inside mean of 3 allows a seam mean just under 8.
    EXPECT_LT(seamX / h, 2.0 * insideX / (double(h) * (pw - 1)) + 2)
        << what << " across, period " << pw;
    EXPECT_LT(seamY / w, 2.0 * insideY / (double(w) * (ph - 1)) + 2)
        << what << " down, period " << ph;
}

TEST(Artwork, PaperTexturesAreGreyAroundMiddleAndTile) {
    const Raster& p = Art().paperTextures;
    EXPECT_TRUE(IsGrey(p));
    for (int k = 0; k < 10; ++k) {
        const int x = (k % 5) * 256, y = (k / 5) * 256;
        EXPECT_NEAR(MeanRed(p, {x, y, x + 256, y + 256}), 128, 3) << "texture " << k;
        const std::string what = "texture " + std::to_string(k);
        ExpectSeamless(p, x, y, 256, 256, 256, 256, what.c_str());
        // Repeats the check with a period one pixel shorter, where the seam joins column 254 to
        // column 0 and row 254 to row 0.
        ExpectSeamless(p, x, y, 256, 256, 255, 255, what.c_str());
    }
    // The tone tiles repeat over the picture as well.
    const Raster& t = Art().pencilTones;
    for (int k = 0; k < 10; ++k)
        ExpectSeamless(t, (k % 5) * 256, (k / 5) * 205, 256, 205, 256, 205, "tone tile");
}

TEST(Artwork, SurfacesAreGrey) {
    EXPECT_TRUE(IsGrey(Art().watercolorTexture));
    EXPECT_TRUE(IsGrey(Art().impastoTexture));
    EXPECT_TRUE(IsGrey(Art().oldPaper));
    EXPECT_TRUE(IsGrey(Art().brushShape));
    // The watercolour and impasto styles use the deviation from the mean: there must be relief.
    for (const Raster* r : {&Art().watercolorTexture.get(), &Art().impastoTexture.get()}) {
        int lo = 255, hi = 0;
        for (int x = 0; x < 1024; ++x)
            lo = std::min<int>(lo, r->pixel(x, 300).r), hi = std::max<int>(hi, r->pixel(x, 300).r);
        EXPECT_GT(hi - lo, 40);
    }
}

TEST(Artwork, BrushTilesAreDarkMarksInsideWhiteTiles) {
    const Raster& b = Art().brushSheet;
    for (int k = 0; k < 40; ++k) {
        // Forty tiles of 250 pixels, five to a row, fill the 1250x2000 sheet. Here a pixel counts
        // as ink when its red is below 245, a far looser cut than the 128 used further down.
        const int x0 = (k % 5) * 250, y0 = (k / 5) * 250;
        int ink = 0, outside = 0;
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 250; ++x) {
                const bool inked = b.pixel(x0 + x, y0 + y).r < 245;
                ink += inked;
                // The distance is measured from the tile's centre at 124.5. Any ink beyond radius
                // 118 fails the tile.
                const double dx = x - 124.5, dy = y - 124.5;
                outside += inked && dx * dx + dy * dy > 118.0 * 118.0;  // lost when the tile turns
            }
        EXPECT_GT(ink, 2000) << "tile " << k;
        EXPECT_EQ(outside, 0) << "tile " << k;
    }
    // Tile (0, 0) opens style 15 with broad cover: a large, dark mark.
    int dark = 0;
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x) dark += b.pixel(x, y).r < 128;
    // More than a quarter of the 62500 pixels in tile 0, that is over 15625, must have red below
    // 128.
    EXPECT_GT(dark, 250 * 250 / 4);
    // Brush shape: full effect in the middle, none in the corners.
    EXPECT_LT(Art().brushShape.get().pixel(100, 100).r, 30);
    EXPECT_EQ(Art().brushShape.get().pixel(0, 0).r, 255);
}

// Scans each frame along its middle row and middle column, outward from a quarter of its size, for
// as long as pixels pass InWindow. The last passing position gives each border.
TEST(Artwork, FramesHaveAWindowAlongTheirCentreLines) {
    for (int n = 1; n <= 14; ++n) {
        const Raster& f = FramePicture(Art(), n);
        const int w = f.width(), h = f.height(), cx = w / 2, cy = h / 2;
        // The border scan of the frame step: outward from a quarter of the size.
        int left = 0, right = 0, top = 0, bottom = 0;
        for (int x = w / 4; x > 0 && InWindow(f.pixel(x, cy)); --x) left = x;
        // The right and bottom borders are counted from the far edge minus 3. For example, a
        // window spanning columns 100 to 1399 of a 1500-wide frame gives left = 100 and right =
        // 98, which is why the centring check compares left with right + 2.
        for (int x = w - w / 4; x < w - 1 && InWindow(f.pixel(x, cy)); ++x) right = w - x - 3;
        for (int y = h / 4; y > 0 && InWindow(f.pixel(cx, y)); --y) top = y;
        for (int y = h - h / 4; y < h - 1 && InWindow(f.pixel(cx, y)); ++y) bottom = h - y - 3;
        EXPECT_GT(left, w / 20) << "frame " << n;
        EXPECT_GT(right, w / 20) << "frame " << n;
        EXPECT_GT(top, h / 20) << "frame " << n;
        EXPECT_GT(bottom, h / 20) << "frame " << n;
        EXPECT_NEAR(left, right + 2, 3) << "frame " << n;  // centred window
        EXPECT_GT(w - left - right, w / 2) << "frame " << n;
        EXPECT_GT(h - top - bottom, h / 2) << "frame " << n;
        // The frame around the window never passes the test.
        EXPECT_FALSE(InWindow(f.pixel(left - 1, cy))) << "frame " << n;
        EXPECT_FALSE(InWindow(f.pixel(0, 0))) << "frame " << n;
    }
}

// The interface pictures are loaded here on their own, apart from the cached Art().
TEST(Artwork, InterfacePicturesAndIconsLoad) {
    const InterfaceArt ui = LoadInterfaceArt();
    EXPECT_EQ(ui.panelBackground.width(), 1920);
    EXPECT_EQ(ui.panelBackground.height(), 1080);
    EXPECT_EQ(ui.panelBackgroundSlate.width(), 1920);
    EXPECT_EQ(ui.panelBackgroundSlate.height(), 1200);
    EXPECT_EQ(ui.logo.height(), 110);
    EXPECT_LE(ui.logo.width(), 285);  // the strip's texts start at x = 535
    // Holds for a single row of kWaitingFrames square frames.
    EXPECT_EQ(ui.waiting.width(), kWaitingFrames * ui.waiting.height());
    EXPECT_FALSE(ui.splash.empty());
    EXPECT_FALSE(ui.donateEuro.empty());
    EXPECT_FALSE(ui.donateDollar.empty());
    EXPECT_FALSE(ui.startupPicture.empty());
    std::vector<std::string> icons = {
        "icon5off",     "icon6off", "highlight",      "dropdown_arrow",
        "draw_pencil",  "collapse", "collapse_hover", "script",
        "script_hover", "max",      "hand_cursor"};
    for (int n = 1; n <= 17; ++n) icons.push_back("icon" + std::to_string(n));
    // The eleven named icons plus icon1 to icon17, 28 in all, are only opened as resources and
    // checked to start with the text <svg. They are not drawn.
    for (const std::string& name : icons) {
        QFile file(QString::fromStdString(IconResource(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(file.readAll().startsWith("<svg")) << name;
    }
}

}  // namespace
}  // namespace ink
