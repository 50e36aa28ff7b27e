#pragma once
// The pictures that ship with the program, as the engine reads them. Filled once at start-up
// from the program's resources; a routine whose picture is missing gets it empty.

#include <array>

#include "raster.h"

namespace ink {

struct Artwork {
    // Pencil work.
    Raster pencilStrip;     // Image3, 512 x 166: tone from near black (left) to white; column 2v ~ grey v
    Raster pencilScribble;  // PencilImage, 500 x 500: one dense diagonal scribble, dark on white
    Raster pencilStroke;    // PencilStroke, 100 x 100: horizontal line through the centre, tapered
    Raster pencilStroke2;   // PencilStroke2, 100 x 100: gently arched line through the centre
    Raster pencilTones;     // RepositoryPencilImageList, 1280 x 410: 5 x 2 tiles of 256 x 205,
                            // tile k at (k mod 5, k div 5), 0 darkest .. 9 nearly white
    // Pen and ink.
    Raster inkTones;        // Form1ImageList1, 300 x 600: 3 x 3 tiles of 100 x 200,
                            // tile t at (t mod 3, t div 3), 0 dense cross-hatching .. 8 nearly blank
    // Paper.
    Raster paperTextures;   // Form4ImageList1, 1280 x 512: ten 256 x 256 textures, 5 x 2, grey ~128
    Raster oldPaper;        // the old-paper photograph, 1452 x 1032, grey
    // Brushes and painting textures.
    Raster brushSheet;         // Form1ImageList2, 1250 x 2000: 5 x 8 tiles of 250 x 250, dark on white
    Raster watercolorTexture;  // Watercolor_Texture, 1024 x 768, grey
    Raster impastoTexture;     // impasto_texture, 1024 x 768, grey
    Raster brushShape;         // the retouch brush's 200 x 200 shape picture
    // Frame photographs 1..14 (index 0 is picture 1); picture 9 is a copy of 8.
    std::array<Raster, 14> framePictures;
};

}  // namespace ink
