#include "U_graphics/patch_markers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "U_graphics/lcg.h"

namespace ink {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Flatten(const std::vector<Span>& spans) {
    Pixels out;
    for (const Span& s : spans)
        for (int x = s.left; x <= s.right; ++x) EXPECT_TRUE(out.insert({x, s.y}).second);
    return out;
}

// The plain way: fill, then every marker pixel of the box.
Pixels FillAndScan(Raster work, int x, int y, Bgr seed, const Rect& box) {
    std::vector<Point> stack;
    std::vector<Span> spans;
    FillConnected(work, x, y, seed, kPatchMarker, stack, spans);
    Pixels out;
    for (int v = box.top; v < box.bottom; ++v)
        for (int u = box.left; u < box.right; ++u)
            if (work.pixel(u, v) == kPatchMarker) out.insert({u, v});
    return out;
}

// Patches as the painter makes them: ring pixels of the seed's colour around a point, then
// either a marked patch whose box is cleared, or rings that made no patch and stay. A palette
// of few colours (the marker's among them) makes fills run into earlier rings and past boxes.
TEST(PatchMarkers, SameMarkersAsFillingAndScanningTheBox) {
    const Bgr palette[] = {kPatchMarker, {40, 80, 120}, {40, 80, 121}, {200, 30, 60}};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Lcg random(seed);
        const int W = 30 + random.Random(40), H = 20 + random.Random(40);
        Raster work(W, H);
        PatchMarkers markers;
        for (int patch = 0; patch < 300; ++patch) {
            const int x0 = random.Random(W), y0 = random.Random(H), r = 1 + random.Random(7);
            const Bgr colour = palette[random.Random(4)];
            const Rect box{std::max(0, x0 - r), std::max(0, y0 - r), std::min(W, x0 + r + 1),
                           std::min(H, y0 + r + 1)};
            for (int y = box.top; y < box.bottom; ++y)
                for (int x = box.left; x < box.right; ++x)
                    if (random.Random(3) > 0) work.setPixel(x, y, colour);
            if (random.Random(3) == 0) {
                markers.leftBehind(colour, box);
                continue;
            }
            work.setPixel(x0, y0, colour);
            const Pixels expected = FillAndScan(work, x0, y0, colour, box);
            ASSERT_EQ(Flatten(markers.mark(work, x0, y0, colour, box)), expected)
                << "picture " << seed << ", patch " << patch;
            const Rect cleared{x0 - r - 1, y0 - r - 1, x0 + r + 1, y0 + r + 1};
            work.fillRect(cleared, kWhite);
            markers.cleared(cleared);
        }
    }
}

}  // namespace
}  // namespace ink
