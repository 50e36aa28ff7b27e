/*
 * Turns resource names into Qt resource paths and decodes PNG pictures from them. LoadPicture
 * throws PictureError with the name when a resource cannot be opened. LoadArtwork loads nothing at
 * once: each engine picture is wrapped in a deferred loader, and numbered frame pictures are
 * loaded by a function on each request. LoadInterfaceArt decodes every window picture immediately,
 * and the first one that fails aborts it. Both path builders register the artwork resources before
 * forming a path, so any lookup works without a separate initialisation call.
 */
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
    const auto deferred = [](const char* name) {
        // The captured names are string literals, so the pointers stay valid for as long as the
        // deferred loaders live.
        return LazyPicture::Deferred([name] { return LoadPicture(name); });
    };
    Artwork a;
    a.pencilStrip = deferred("pencil_strip");
    a.pencilScribble = deferred("pencil_scribble");
    a.pencilStroke = deferred("pencil_stroke");
    a.pencilStroke2 = deferred("pencil_stroke2");
    a.pencilTones = deferred("pencil_tone_tiles");
    a.inkTones = deferred("ink_tone_tiles");
    a.paperTextures = deferred("paper_textures");
    a.oldPaper = deferred("old_paper");
    a.watercolorTexture = deferred("watercolor_texture");
    a.impastoTexture = deferred("impasto_texture");
    a.brushSheet = deferred("brush_sheet");
    a.brushShape = deferred("brush_shape");
    // Each call loads and decodes the frame again; for example, 3 reads ":/artwork/frame3.png".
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
    // Registration happens on every lookup, before the path is used.
    InitArtworkResources();
    return ":/artwork/" + name + ".png";
}

std::string IconResource(const std::string& name) {
    InitArtworkResources();
    return ":/artwork/" + name + ".svg";
}

}  // namespace ink
