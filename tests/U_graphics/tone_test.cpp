/*
 * Checks the tone filters against worked values and against plain reference versions: brightness,
 * contrast about a pivot, saturation toward each pixel's grey, and IncreaseContrast.
 * IncreaseContrast compares each pixel with a 9 × 9 window of a padded copy built from four draws
 * of the picture onto white. FourfoldPaddedRow is checked row by row against those four draws.
 * Host subclasses record processMessages calls to show when the filters pump messages, stop on
 * cancel, or stay quiet in preview mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "U_graphics/effect_context.h"
#include "U_graphics/effect_host.h"
#include "U_graphics/filters.h"
#include "U_graphics/fourfold_padding.h"
#include "U_graphics/mean_colour.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

using test::Grey;
using test::NoiseRaster;

TEST(AdjustBrightness, EndsAndWorkedValues) {
    const Raster src = NoiseRaster(6, 4);
    Raster r = src;
    AdjustBrightness(r, 0);
    EXPECT_EQ(r, src);
    AdjustBrightness(r, 100);
    EXPECT_EQ(r, Raster(6, 4, kWhite));
    r = src;
    AdjustBrightness(r, -100);
    EXPECT_EQ(r, Raster(6, 4, kBlack));

    struct Case {
        uint8_t in;
        int percent;
        uint8_t out;
    };
    // Up: toward white by the distance from white; down: toward black by the value.
    const Case cases[] = {
        {100, 50, 177}, {100, -50, 50}, {255, 30, 255}, {0, -30, 0}, {99, -1, 99}};
    // Up: 100 + 50 * (255 - 100) div 100 = 177; down: 100 - 50 * 100 div 100 = 50; -1 percent of
    // 99 truncates to no change.
    for (const Case& c : cases) {
        Raster one(1, 1, Grey(c.in));
        AdjustBrightness(one, c.percent);
        EXPECT_EQ(one.pixel(0, 0), Grey(c.out)) << int(c.in) << " " << c.percent;
    }
}

TEST(AdjustContrast, SpreadsAroundThePivotAndClamps) {
    const Raster src = NoiseRaster(6, 4);
    Raster r = src;
    AdjustContrast(r, 128, 0);
    EXPECT_EQ(r, src);
    struct Case {
        uint8_t in;
        int pivot, percent;
        uint8_t out;
    };
    // out = in + percent * (in - pivot) div 100: 200 + 50 * 72 div 100 = 236, and with -50 it is
    // 164.
    const Case cases[] = {
        {200, 128, 50, 236},  {10, 128, 50, 0},  // 10 - 59 clamps to 0
        {128, 128, 900, 128},                    // the pivot never moves
        {127, 128, 50, 127},                     // -0.5 truncates toward zero
        {200, 128, -50, 164},
    };
    for (const Case& c : cases) {
        Raster one(1, 1, Grey(c.in));
        AdjustContrast(one, c.pivot, c.percent);
        EXPECT_EQ(one.pixel(0, 0), Grey(c.out)) << int(c.in) << " " << c.percent;
    }
}

TEST(AdjustSaturation, MinusHundredGivesTheGreyAndGreysNeverMove) {
    QuietHost host;
    Raster r(2, 1);
    r.setPixel(0, 0, {31, 20, 10});  // grey (10 + 20 + 31) div 3 = 20
    r.setPixel(1, 0, Grey(77));
    AdjustSaturation(host, r, -100);
    EXPECT_EQ(r.pixel(0, 0), Grey(20));
    EXPECT_EQ(r.pixel(1, 0), Grey(77));

    r.setPixel(0, 0, {31, 20, 10});
    AdjustSaturation(host, r, 15);
    // R: 10 + 15 * -10 div 100 = 10 - 1 (toward zero); B: 31 + 15 * 11 div 100 = 32.
    EXPECT_EQ(r.pixel(0, 0), (Bgr{32, 20, 9}));
    EXPECT_EQ(r.pixel(1, 0), Grey(77));
}

// Counts message pumps and, when asked, sets the host's cancel flag from inside the first one.
struct MessageHost : QuietHost {
    void processMessages() override {
        ++messageRuns;
        if (cancelOnMessages) cancel = true;
    }
    int messageRuns = 0;
    bool cancelOnMessages = false;
};

TEST(AdjustSaturation, CancelKeepsTheRowsDoneAndLetsMessagesRunOnlyWhenHidden) {
    const Raster src = NoiseRaster(5, 4);
    MessageHost host;
    host.cancelOnMessages = true;
    Raster r = src;
    AdjustSaturation(host, r, -100);
    // One pump means the filter checked for cancel after its first row and stopped there.
    EXPECT_EQ(host.messageRuns, 1);
    for (int x = 0; x < 5; ++x) {
        const Bgr p = r.pixel(x, 0);
        EXPECT_TRUE(p.r == p.g && p.g == p.b) << "first row done";
        EXPECT_EQ(r.pixel(x, 1), src.pixel(x, 1)) << "rest untouched";
    }
    MessageHost preview;
    preview.previewMode = true;
    r = src;
    AdjustSaturation(preview, r, 40);
    EXPECT_EQ(preview.messageRuns, 0);
}

TEST(IncreaseContrast, UniformMeanColourStaysAwayFromTheWhiteMarginsAndLastRowColumnNeverChange) {
    const MeanColour mean;  // R 116, G 149, B 69
    const Bgr meanPixel{69, 149, 116};
    QuietHost host;
    Raster r(30, 20, meanPixel);
    IncreaseContrast(host, mean, r, 100);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // The window of x reaches padded column x + 13, and the padded copy holds picture
            // pixels only up to column 38 of 48, so from x = 26 (and from y = 16) white enters the
            // average.
            const bool nearWhite = x > 30 - 5 || y > 20 - 5;
            const bool lastLine = x == 29 || y == 19;
            if (!nearWhite || lastLine) ASSERT_EQ(r.pixel(x, y), meanPixel) << x << "," << y;
        }
    // Within 4 pixels of the right edge the white margin raises the reference: darker.
    EXPECT_LT(r.pixel(28, 5).g, 149);

    const Raster noise = NoiseRaster(12, 9);
    Raster boosted = noise;
    IncreaseContrast(host, mean, boosted, 250);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(boosted.pixel(x, 8), noise.pixel(x, 8));
    for (int y = 0; y < 9; ++y) EXPECT_EQ(boosted.pixel(11, y), noise.pixel(11, y));
}

TEST(IncreaseContrast, WorkedPixelAgainstLocalAndGlobalMean) {
    // 3 x 3 picture, all 90 but the top-left pixel 250. The 9 x 9 window of (0, 0) covers
    // padded columns and rows 5..13, where only 9..11 x 9..11 hold the picture (the draw at
    // (9, 9)); the other 72 samples are white.
    Raster r(3, 3, Grey(90));
    r.setPixel(0, 0, Grey(250));
    MeanColour mean{100, 100, 100};
    QuietHost host;
    IncreaseContrast(host, mean, r, 5);
    // n = (8 * 90 + 250 + 72 * 255 - 250) div 80 = 238; ref = (2 * 238 + 100) div 3 = 192;
    // c' = 250 + 5 * (250 - 192) div 100 = 252.
    EXPECT_EQ(r.pixel(0, 0), Grey(252));
}

TEST(IncreaseContrast, LetsMessagesRunEveryTwentyFiveRowsWhileBusy) {
    MessageHost host;
    Raster r(4, 50);
    IncreaseContrast(host, MeanColour{}, r, 10);
    // Without busyFlag the filter does not pump messages here.
    EXPECT_EQ(host.messageRuns, 0);
    host.busyFlag = true;
    IncreaseContrast(host, MeanColour{}, r, 10);
    EXPECT_EQ(host.messageRuns, 2);  // y = 20 and 45 (padded rows 25 and 50)
}

// The padded canvas the plain way: four draws onto a white raster.
Raster FourDraws(const Raster& picture, int m) {
    Raster padded(picture.width() + 2 * m, picture.height() + 2 * m);
    // Later draws overwrite earlier ones where the copies overlap; with a picture smaller than the
    // margin, white gaps stay between the copies.
    for (const auto& [x, y] : {std::pair{0, 0}, {m, 0}, {0, m}, {m, m}}) padded.draw(picture, x, y);
    return padded;
}

TEST(FourfoldPaddedRow, EveryRowAsTheFourDrawsLeaveIt) {
    for (const auto& [w, h, m] :
         {std::tuple{1, 1, 9}, {5, 3, 9}, {9, 9, 9}, {20, 14, 9}, {7, 12, 2}}) {
        const Raster picture = NoiseRaster(w, h);
        const Raster padded = FourDraws(picture, m);
        // A buffer of the full stride, so the comparison covers every byte of the padded row.
        std::vector<uint8_t> row(padded.stride());
        for (int py = 0; py < padded.height(); ++py) {
            FourfoldPaddedRow(picture, m, py, row.data());
            ASSERT_TRUE(std::equal(row.begin(), row.end(), padded.scanLine(py)))
                << w << "x" << h << " margin " << m << " row " << py;
        }
    }
}

// The rule as stated: every pixel but the last row and column against the 9 x 9 window of the
// padded copy, read before any pixel changes.
Raster ReferenceContrast(const Raster& picture, const MeanColour& mean, int percent) {
    const Raster padded = FourDraws(picture, 9);
    Raster out = picture;
    // Same blue, green, red order as the bytes of a pixel, so ch indexes both.
    const int64_t m[3] = {mean.blue, mean.green, mean.red};
    // The strict y + 1 < height skips the last row and column, which stay as copied.
    for (int y = 0; y + 1 < picture.height(); ++y)
        for (int x = 0; x + 1 < picture.width(); ++x)
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                // Rows and columns y + 5 .. y + 13 centre the window on (x + 9, y + 9), where the
                // draw at (9, 9) placed the pixel.
                for (int py = y + 5; py <= y + 13; ++py)
                    for (int px = x + 5; px <= x + 13; ++px)
                        sum += padded.scanLine(py)[3 * px + ch];
                const int c = picture.scanLine(y)[3 * x + ch];
                // The centre sample is removed, leaving 80 of 81, and the local mean gets twice
                // the weight of the global one.
                const int64_t ref = (2 * int64_t{(sum - c) / 80} + m[ch]) / 3;
                const int64_t v = c + percent * (c - ref) / 100;
                out.scanLine(y)[3 * x + ch] = static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255));
            }
    return out;
}

TEST(IncreaseContrast, SameAsTheRuleOnNoiseOfManySizes) {
    QuietHost host;
    // Means outside 0..255 and a negative percent push the arithmetic past the byte range, where
    // both versions must clamp the same way.
    const MeanColour means[] = {MeanColour{}, {0, 0, 0}, {255, 255, 255}, {300, -20, 128}};
    const int percents[] = {5, 25, 100, 250, -40};
    int i = 0;
    // Sizes from 1 × 1 to 33 × 27 cover pictures smaller and larger than the 9-pixel margin; i
    // picks the noise seed, mean and percent for each.
    for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {8, 5}, {9, 9}, {10, 11}, {33, 27}}) {
        const Raster picture = NoiseRaster(w, h, 3 + i);
        const MeanColour& mean = means[i % 4];
        const int percent = percents[i++ % 5];
        Raster r = picture;
        IncreaseContrast(host, mean, r, percent);
        EXPECT_EQ(r, ReferenceContrast(picture, mean, percent)) << w << "x" << h;
    }
}

}  // namespace
}  // namespace ink
