#include "artwork_loader.h"

#include <QFile>

#include "U_Main/files/picture_files.h"

// In assets/artwork_resources.cpp, beside the pictures it registers.
void InitArtworkResources();

namespace ink {
namespace {

Raster LoadPicture(const std::string& name) {
    QFile file(QString::fromStdString(PictureResource(name)));
    if (!file.open(QIODevice::ReadOnly))
        throw PictureError("The program's picture \"" + name + "\" is missing from its resources.");
    const QByteArray data = file.readAll();
    return DecodePng(Bytes(data.begin(), data.end()));
}

}  // namespace

Artwork LoadArtwork() {
    Artwork a;
    a.pencilStrip = LoadPicture("pencil_strip");
    a.pencilScribble = LoadPicture("pencil_scribble");
    a.pencilStroke = LoadPicture("pencil_stroke");
    a.pencilStroke2 = LoadPicture("pencil_stroke2");
    a.pencilTones = LoadPicture("pencil_tone_tiles");
    a.inkTones = LoadPicture("ink_tone_tiles");
    a.paperTextures = LoadPicture("paper_textures");
    a.oldPaper = LoadPicture("old_paper");
    a.watercolorTexture = LoadPicture("watercolor_texture");
    a.impastoTexture = LoadPicture("impasto_texture");
    a.brushSheet = LoadPicture("brush_sheet");
    a.brushShape = LoadPicture("brush_shape");
    a.loadFramePicture = [](int n) { return LoadPicture("frame" + std::to_string(n)); };
    return a;
}

InterfaceArt LoadInterfaceArt() {
    InterfaceArt a;
    a.panelBackground = LoadPicture("panel_background");
    a.panelBackgroundSlate = LoadPicture("panel_background_slate");
    a.splash = LoadPicture("splash");
    a.logo = LoadPicture("logo");
    a.donateEuro = LoadPicture("donate_euro");
    a.donateDollar = LoadPicture("donate_dollar");
    a.waiting = LoadPicture("waiting");
    a.startupPicture = LoadPicture("startup_picture");
    return a;
}

std::string PictureResource(const std::string& name) {
    InitArtworkResources();
    return ":/artwork/" + name + ".png";
}

std::string IconResource(const std::string& name) {
    InitArtworkResources();
    return ":/artwork/" + name + ".svg";
}

}  // namespace ink
