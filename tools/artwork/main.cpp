// artwork_generator OUTDIR [--sheet FILE]: draws every picture into OUTDIR as RGB PNG (level 9,
// each row filtered by the one above) and the icons as SVG, and optionally the contact sheet. The
// same build always writes the same bytes; the start-up photograph is read from the source tree's
// assets (it is not drawn).

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "U_Main/files/picture_files.h"
#include "pictures.h"

namespace {

void Write(const std::filesystem::path& path, const ink::Raster& raster) {
    ink::WriteFileAtomically(path.string(), ink::EncodeOpaquePng(raster, 9));
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    ink::WriteFileAtomically(path.string(), ink::Bytes(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--sheet") == 0)) {
        std::fprintf(stderr, "usage: artwork_generator OUTDIR [--sheet CONTACT_SHEET.png]\n");
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        const ink::Raster photo =
            ink::DecodePng(ink::ReadWholeFile(INK_ASSETS_DIR "/startup_picture.png"));

        std::vector<art::Picture> all;
        auto add = [&](std::vector<art::Picture> pictures) {
            for (auto& p : pictures) {
                Write(dir / (p.name + ".png"), p.raster);
                std::printf("%-24s %5d x %d\n", p.name.c_str(), p.raster.width(),
                            p.raster.height());
                all.push_back(std::move(p));
            }
        };
        add(art::PencilPictures());
        add(art::InkPictures());
        add(art::PaperPictures());
        add(art::BrushPictures());
        add(art::FramePictures());
        const ink::Raster& toneTiles = all[4].raster;
        add(art::InterfacePictures(toneTiles, photo));
        for (const art::VectorIcon& icon : art::InterfaceIcons())
            WriteText(dir / (icon.name + ".svg"), icon.svg);
        if (argc == 4) Write(argv[3], art::ContactSheet(all));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artwork_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
