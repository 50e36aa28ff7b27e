#pragma once
// What the main window owns besides its controls: the two pictures, their recorded sizes and
// the flags a conversion reads and writes.

#include <string>

#include "U_graphics/raster.h"

namespace ink {

inline constexpr const char* kDefaultImageName = "Inkmorphosis image";

struct MainState {
    Raster source;
    Raster drawing;
    int SourceWidth = 0, SourceHeight = 0;
    int DrawingWidth = 0, DrawingHeight = 0;
    int Dpi = 72;
    int SavedZoom = 100;
    std::string ImageName = kDefaultImageName;
    std::string StyleNote;
    bool SourceJustLoaded = true;
    bool ReopenParameters = false;

    // A freshly loaded picture: the drawing becomes its copy and all four sizes follow it.
    void setSourcePicture(Raster picture);
};

}  // namespace ink
