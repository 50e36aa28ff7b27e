// paint_sheet sheet OUT.png   the eight painting styles on the test photos with the shipped
//                             artwork, one photo per row:
//                             the photo, then styles 4, 5, 6, 7, 8, 9, 17 and 20.
// paint_sheet hashes [big|small [STYLE]]
//                             a hash of every style's drawing, full conversion and preview, on
//                             the test photos (and with "big" on a 4000 x 3000 picture), for
//                             checking that a change of speed changed no output bit.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "U_Main/conversion.h"
#include "U_Main/engine_state.h"
#include "U_Main/main_state.h"
#include "U_Main/picture_files.h"
#include "U_Main/startup_pictures.h"
#include "U_graphics/lcg.h"
#include "U_graphics/resample.h"

namespace ink {
namespace {

constexpr int kStyles[] = {4, 5, 6, 7, 8, 9, 17, 20};
constexpr const char* kPhotos[] = {"chelsea", "coffee", "astronaut"};

struct SheetHost : QuietConversionHost {
    bool preview = false;
    Raster previewRaster{200, 200};
    bool parametersWindowVisible() const override { return preview; }
    Raster* previewPicture() override { return preview ? &previewRaster : nullptr; }
};

Raster Photo(const std::string& name) {
    return DecodePng(ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/" + name + ".png"));
}

// A photo enlarged to 12 MP with a fixed grain, so flat areas are not perfectly smooth.
Raster BigPicture() {
    Raster big(4000, 3000);
    ResizeBitmap(Photo("coffee"), big);
    Lcg grain;
    grain.setSeed(77);
    uint8_t* p = big.bits();
    for (size_t i = 0, n = big.byteSize(); i < n; ++i)
        p[i] = static_cast<uint8_t>(std::clamp(p[i] + grain.Random(9) - 4, 0, 255));
    return big;
}

struct Result {
    Raster drawing, preview;
};

// Seconds of process CPU time (all threads).
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Result Convert(EngineState& engine, int style, const Raster& source, bool preview) {
    engine.params.selectStyle(style);
    engine.random.setSeed(4242);
    MainState state;
    state.setSourcePicture(source);
    SheetHost host;
    host.preview = preview;
    Conversion c(engine, state, host);
    c.Timer1Timer();
    return {std::move(state.drawing), std::move(host.previewRaster)};
}

uint64_t Fnv(const Raster& r, uint64_t h = 1469598103934665603ull) {
    const auto mix = [&h](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<uint8_t>(r.width() >> shift));
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<uint8_t>(r.height() >> shift));
    const uint8_t* p = r.bits();
    for (size_t i = 0, n = r.byteSize(); i < n; ++i) mix(p[i]);
    return h;
}

Raster Cut200(const Raster& photo) {
    Raster cut(200, 200);
    cut.copyRect({0, 0, 200, 200}, photo, {50, 50, 250, 250});
    return cut;
}

int Hashes(EngineState& engine, bool big, int onlyStyle) {
    std::vector<std::pair<std::string, Raster>> pictures;
    for (const char* name : kPhotos) pictures.emplace_back(name, Photo(name));
    if (big) pictures.emplace_back("big", BigPicture());
    for (const auto& [name, picture] : pictures)
        for (int style : kStyles) {
            if (onlyStyle != 0 && style != onlyStyle) continue;
            const auto wall = std::chrono::steady_clock::now();
            const double cpu = CpuSeconds();
            const Result full = Convert(engine, style, picture, false);
            const double cpuMs = (CpuSeconds() - cpu) * 1e3;
            const double wallMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall)
                    .count();
            std::printf("%-9s style %2d full    %016llx   (%.0f ms CPU, %.0f ms wall)\n",
                        name.c_str(), style, static_cast<unsigned long long>(Fnv(full.drawing)),
                        cpuMs, wallMs);
            const Result pre = Convert(engine, style, Cut200(picture), true);
            std::printf("%-9s style %2d preview %016llx %016llx\n", name.c_str(), style,
                        static_cast<unsigned long long>(Fnv(pre.drawing)),
                        static_cast<unsigned long long>(Fnv(pre.preview)));
            std::fflush(stdout);
        }
    return 0;
}

int Sheet(EngineState& engine, const std::string& out) {
    constexpr int kCell = 360, kGap = 6;
    std::vector<std::vector<Raster>> rows;
    int height = kGap, width = 0;
    for (const char* name : kPhotos) {
        const Raster photo = Photo(name);
        const int h = photo.height() * kCell / photo.width();
        std::vector<Raster> row;
        const auto add = [&](const Raster& r) {
            Raster cell(kCell, h);
            ResizeBitmap(r, cell);
            row.push_back(std::move(cell));
        };
        add(photo);
        for (int style : kStyles) add(Convert(engine, style, photo, false).drawing);
        height += h + kGap;
        width = static_cast<int>(row.size()) * (kCell + kGap) + kGap;
        rows.push_back(std::move(row));
    }
    Raster sheet(width, height, Bgr{60, 60, 60});
    int y = kGap;
    for (const auto& row : rows) {
        int x = kGap;
        for (const Raster& cell : row) {
            sheet.draw(cell, x, y);
            x += kCell + kGap;
        }
        y += row.front().height() + kGap;
    }
    WriteFileAtomically(out, EncodePng(sheet, 9));
    return 0;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) {
    using namespace ink;
    if (argc < 2 || (std::strcmp(argv[1], "sheet") == 0 && argc < 3)) {
        std::fprintf(stderr, "usage: paint_sheet sheet OUT.png | paint_sheet hashes [big]\n");
        return 2;
    }
    EngineState engine;
    LoadEngineResources(engine);
    if (std::strcmp(argv[1], "sheet") == 0) return Sheet(engine, argv[2]);
    const bool big = argc > 2 && std::strcmp(argv[2], "big") == 0;
    return Hashes(engine, big, argc > 3 ? std::atoi(argv[3]) : 0);
}
