#pragma once
// Every picture the generator draws, by family. Sizes and layouts are those the engine and the
// windows expect (see src/U_graphics/artwork.h).

#include <string>
#include <vector>

#include "U_graphics/raster.h"

namespace art {

struct Picture {
    std::string name;  // file name without extension, also its resource name
    ink::Raster raster;
};

std::vector<Picture> PencilPictures();  // strip, scribble, two strokes, tone tiles
std::vector<Picture> InkPictures();     // ink tone tiles
std::vector<Picture> PaperPictures();   // ten textures, old paper, watercolour and impasto
std::vector<Picture> BrushPictures();   // brush sheet, brush shape
std::vector<Picture> FramePictures();   // fourteen frames
// Backgrounds, splash (made from the start-up photo), logo, donate pictures, waiting animation.
std::vector<Picture> InterfacePictures(const ink::Raster& toneTiles, const ink::Raster& photo);

struct VectorIcon {
    std::string name;  // file name without .svg
    std::string svg;
};
std::vector<VectorIcon> InterfaceIcons();

// A scaled-down overview of every picture on one sheet.
ink::Raster ContactSheet(const std::vector<Picture>& pictures);

}  // namespace art
