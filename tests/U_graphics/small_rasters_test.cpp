// Every routine of the raster primitives and filters on tiny and thin pictures: no read outside
// a raster, no division by zero, no endless loop, and the size each routine promises.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "U_graphics/effect_context.h"
#include "U_graphics/effect_host.h"
#include "U_graphics/filters.h"
#include "U_graphics/hls.h"
#include "U_graphics/resample.h"
#include "U_graphics/rotate.h"
#include "U_graphics/tiles.h"
#include "raster_fixtures.h"

namespace ink {
namespace {

// The name labels failures, and run works in place on one raster, which must end at its starting
// size.
struct Routine {
    std::string name;
    std::function<void(Raster&)> run;  // leaves the picture in the size it must keep
};

std::vector<Routine> AllRoutines() {
    // These are static, so the capture-less lambdas can use them. Each call builds the list again.
    static QuietHost host;
    static const MeanColour mean;
    return {
        {"ResizeBitmap up",
         [](Raster& r) {
             // Enlarging by 3x+1 and 2x+1 and then scaling back keeps the size checked, yet still
             // drives the enlarging path.
             Raster d(r.width() * 3 + 1, r.height() * 2 + 1);
             ResizeBitmap(r, d);
             Raster back(r.width(), r.height());
             ResizeBitmap(d, back);
             r = back;
         }},
        {"ResizeBitmap down",
         [](Raster& r) {
             // Only d is written; r keeps its size.
             Raster d(1, 1);
             ResizeBitmap(r, d);
         }},
        {"ResizeBitmapQuick",
         [](Raster& r) {
             Raster d(r.width() * 2 + 3, r.height() + 2);
             ResizeBitmapQuick(r, d);
             Raster back(r.width(), r.height());
             ResizeBitmapQuick(d, back);
             r = back;
         }},
        {"Rotate90",
         [](Raster& r) {
             // A quarter turn each way gives back the starting width and height.
             Rotate90(r, 90);
             Rotate90(r, -90);
         }},
        {"RotateBitmap",
         [](Raster& r) {
             // Every angle runs both the plain and the progress-reporting turn into d, so r itself
             // is never resized.
             for (int angle : {0, 30, -40, 90, 180, 359}) {
                 Raster d;
                 RotateBitmap(host, r, d, angle);
                 RotateBitmapWithProgress(host, r, d, angle);
             }
         }},
        {"CopyTile",
         [](Raster& r) {
             // The sizes and offsets here exceed the smallest test pictures in both copies.
             Raster tile(2, 2);
             CopyTile(r, tile, 2, 2, 1, 1);
             CopyTile(tile, r, 4, 4, 0, 0);
         }},
        {"AdjustBrightness", [](Raster& r) { AdjustBrightness(r, 40); }},
        {"AdjustContrast", [](Raster& r) { AdjustContrast(r, 128, 60); }},
        {"AdjustSaturation", [](Raster& r) { AdjustSaturation(host, r, -70); }},
        {"IncreaseContrast", [](Raster& r) { IncreaseContrast(host, mean, r, 80); }},
        {"SharpenImage", [](Raster& r) { SharpenImage(r); }},
        {"SoftenImage", [](Raster& r) { SoftenImage(r); }},
        {"BlurImage", [](Raster& r) { BlurImage(r); }},
        {"MedianFilter",
         [](Raster& r) {
             // MedianFilter returns a new raster. Windows of 5 and 11 are wider than the 1, 2 and
             // 3 pixel pictures.
             for (int size : {3, 5, 11}) r = MedianFilter(r, size);
         }},
        {"EqualizeHistogram", [](Raster& r) { EqualizeHistogram(r, 0.2f); }},
        {"EnhanceDetail",
         [](Raster& r) {
             // EnhanceDetail runs first into a copy, then with source and destination the same
             // raster.
             Raster d = r;
             EnhanceDetail(r, d, 200);
             EnhanceDetail(r, r, 255);
         }},
        {"VivifyColours", [](Raster& r) { VivifyColours(r, r); }},
    };
}

TEST(SmallRasters, EveryRoutineRunsOnTinyAndThinPictures) {
    // Pictures one to three pixels wide, and strips five pixels thin in each direction.
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 2}, {3, 3}, {5, 300}, {300, 5}};
    for (const Routine& routine : AllRoutines())
        for (auto [w, h] : sizes) {
            Raster r = test::NoiseRaster(w, h);
            routine.run(r);
            EXPECT_EQ(r.width(), w) << routine.name << " on " << w << "x" << h;
            EXPECT_EQ(r.height(), h) << routine.name << " on " << w << "x" << h;
        }
}

TEST(SmallRasters, EmptyPicturesAreLeftAlone) {
    for (const Routine& routine : AllRoutines()) {
        // A default Raster is empty, and every routine must leave it empty.
        Raster r;
        routine.run(r);
        EXPECT_TRUE(r.empty()) << routine.name;
    }
}

}  // namespace
}  // namespace ink
