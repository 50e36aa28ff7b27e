// sketch_sheet hashes [big|small [STYLE]]
//                              prints a checksum of every sketch style's output (or STYLE's) on the
//                              test photos (full conversion, preview, soften + texture) and, with
//                              "big", on a 12-megapixel picture; compare two runs to prove a change
//                              kept every bit.
// sketch_sheet sheet OUT.png  writes a contact sheet of the styles on the test photos.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "U_Main/files/picture_files.h"
#include "U_Main/files/startup_pictures.h"
#include "U_Main/pipeline/conversion.h"
#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/main_state.h"
#include "U_graphics/canvas.h"
#include "U_graphics/lcg.h"
#include "U_graphics/resample.h"

namespace ink {
namespace {

// The sketch group. On the command line, -1 rather than 0 selects all styles, since 0 is a style
// here.
constexpr int kStyles[] = {0, 1, 2, 3, 16, 18, 21, 23, 24, 26};

class SheetHost : public QuietConversionHost {
  public:
    bool parametersWindowVisible() const override { return preview; }
    // It always returns previewRaster, even when no preview is reported, so each run's preview
    // raster gets hashed.
    Raster* previewPicture() override { return &previewRaster; }
    bool preview = false;
    Raster previewRaster{200, 200};
};

Raster Photo(const std::string& name) {
    // Unlike the other checkers, name here includes the .png suffix.
    return DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/" + name));
}

// A photo stretched to 4000 x 3000 with a fixed grain, so flat areas are not perfectly flat.
Raster BigPicture() {
    Raster big(4000, 3000);
    ResizeBitmap(Photo("astronaut.png"), big);
    Lcg grain;
    // A fixed seed keeps the picture repeatable. Each of the three bytes per pixel is shifted by
    // Random(9) - 4 and clamped to 0..255.
    grain.setSeed(12345);
    for (int y = 0; y < big.height(); ++y) {
        uint8_t* p = big.scanLine(y);
        for (int i = 0; i < 3 * big.width(); ++i) {
            const int v = p[i] + grain.Random(9) - 4;
            p[i] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
        }
    }
    return big;
}

// FNV-1a, with width and height each mixed as one whole value and only 3 * width bytes per scan
// line. Its values therefore differ from the other checkers' raster hashes.
uint64_t Hash(const Raster& r, uint64_t h = 1469598103934665603ull) {
    auto mix = [&h](uint64_t b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    mix(static_cast<uint64_t>(r.width()));
    mix(static_cast<uint64_t>(r.height()));
    for (int y = 0; y < r.height(); ++y) {
        const uint8_t* p = r.scanLine(y);
        for (int i = 0; i < 3 * r.width(); ++i) mix(p[i]);
    }
    return h;
}

struct Runner {
    // One engine, state and host serve every run, with resources loaded once; run resets what
    // could carry over between runs.
    Runner() { LoadEngineResources(engine); }
    const Raster& run(const Raster& source, int style, bool preview, bool finishing) {
        engine.params.selectStyle(style);
        // Finishing is off for full and preview runs and on, at strength 1, for finishing runs, so
        // a finishing run does not carry into the next run.
        engine.params.finishing.softenEdges = finishing;
        engine.params.finishing.texture = finishing;
        engine.params.finishing.TextureStrength = finishing ? 1 : 0;
        engine.random.setSeed(4242);
        state.setSourcePicture(source);
        // The drawing starts from the source picture before the conversion.
        state.drawing = state.source;
        host.preview = preview;
        // A fresh preview raster each run, so the printed preview hash reflects only this run.
        host.previewRaster = Raster(200, 200);
        host.effect = 0;
        Conversion c(engine, state, host);
        c.Timer1Timer();
        // The reference is to state.drawing, which the next run overwrites, so callers must use it
        // before running again.
        return state.drawing;
    }
    EngineState engine;
    MainState state;
    SheetHost host;
};

int Hashes(bool big, int onlyStyle) {
    Runner runner;
    std::vector<std::pair<std::string, Raster>> pictures;
    // Each photo is listed at full size and also resized to 200 x 200 under the name plus @200.
    for (const char* name : {"chelsea.png", "coffee.png", "astronaut.png"}) {
        Raster photo = Photo(name);
        Raster small(200, 200);
        ResizeBitmap(photo, small);
        pictures.emplace_back(name, std::move(photo));
        pictures.emplace_back(std::string(name) + "@200", std::move(small));
    }
    if (big) pictures.emplace_back("synthetic12MP", BigPicture());
    for (const auto& [name, picture] : pictures)
        for (int style : kStyles)
            for (int mode = 0; mode < 3; ++mode) {
                // -1 keeps every style; the check repeats for each mode but only skips.
                if (onlyStyle >= 0 && style != onlyStyle) continue;
                const bool preview = mode == 1, finishing = mode == 2;
                // Pictures wider than 1000 pixels, including the 4000-wide synthetic one, get only
                // the full run.
                if (picture.width() > 1000 && mode != 0) continue;
                const uint64_t h = Hash(runner.run(picture, style, preview, finishing));
                std::printf("%-16s style %2d %-9s %016llx %016llx\n", name.c_str(), style,
                            preview     ? "preview"
                            : finishing ? "finishing"
                                        : "full",
                            static_cast<unsigned long long>(h),
                            static_cast<unsigned long long>(Hash(runner.host.previewRaster)));
                std::fflush(stdout);
            }
    return 0;
}

// One row per photo, one column per style, each drawing fitted into a cell of the photo's shape.
int Sheet(const std::string& out) {
    Runner runner;
    const char* names[] = {"chelsea.png", "coffee.png", "astronaut.png"};
    constexpr int kCellW = 300, kGap = 4;
    std::vector<Raster> rows;
    int height = 0;
    for (const char* name : names) {
        const Raster photo = Photo(name);
        // The cell keeps the photo's aspect: a 400 x 300 photo gives 300 * 300 / 400 = 225.
        const int cellH = photo.height() * kCellW / photo.width();
        // One column for the photo plus one per style, each 304 pixels wide: 11 * 304 = 3344 for
        // 10 styles. The grey fill shows in the gaps.
        Raster row((1 + std::size(kStyles)) * (kCellW + kGap), cellH + kGap, Bgr{64, 64, 64});
        Canvas canvas(row);
        canvas.StretchDraw({0, 0, kCellW, cellH}, photo);
        int column = 1;
        for (int style : kStyles) {
            // The returned drawing is drawn right away, before the next run overwrites it.
            const Raster& drawing = runner.run(photo, style, false, false);
            const int left = column++ * (kCellW + kGap);
            canvas.StretchDraw({left, 0, left + kCellW, cellH}, drawing);
        }
        height += row.height();
        rows.push_back(std::move(row));
    }
    // All rows have the same width, so the first row fixes the sheet's width.
    Raster sheet(rows[0].width(), height);
    int top = 0;
    for (const Raster& row : rows) {
        sheet.draw(row, 0, top);
        top += row.height();
    }
    WriteFileAtomically(out, EncodePng(sheet, 9));
    return 0;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "hashes")
        return ink::Hashes(argc > 2 && std::string(argv[2]) == "big",
                           argc > 3 ? std::atoi(argv[3]) : -1);
    if (mode == "sheet" && argc > 2) return ink::Sheet(argv[2]);
    std::fprintf(stderr, "usage: sketch_sheet hashes [big|small [STYLE]] | sheet OUT.png\n");
    return 2;
}
