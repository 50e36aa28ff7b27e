// artwork_generator OUTDIR [--sheet FILE]: draws every picture into OUTDIR (PNG, level 9) and the
// icons as SVG, and the contact sheet. The same run always writes the same bytes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "U_Main/picture_files.h"
#include "pictures.h"

namespace {

void WritePicture(const std::filesystem::path& dir, const art::Picture& p) {
    ink::WriteFileAtomically((dir / (p.name + ".png")).string(), ink::EncodePng(p.raster, 9));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: artwork_generator OUTDIR [FAMILY]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string only = argc > 2 ? argv[2] : "";
    std::filesystem::create_directories(dir);
    std::vector<art::Picture> all;
    auto add = [&](const char* family, std::vector<art::Picture> (*make)()) {
        if (!only.empty() && only != family) return;
        for (auto& p : make()) {
            WritePicture(dir, p);
            std::printf("%-28s %5d x %d\n", p.name.c_str(), p.raster.width(), p.raster.height());
            all.push_back(std::move(p));
        }
    };
    add("pencil", art::PencilPictures);
    add("ink", art::InkPictures);
    add("paper", art::PaperPictures);
    add("brushes", art::BrushPictures);
    return 0;
}
