#pragma once
// The pictures that ship with the program, as the engine reads them. Set up at start-up by
// whoever owns the program's resources (LoadArtwork), each decoded on its first read; a routine
// whose picture is missing gets it empty. All pictures are grey or colour 24-bit rasters drawn
// by tools/artwork.

#include <array>
#include <functional>

#include "lazy_picture.h"
#include "raster.h"

namespace ink {

struct Artwork {
    // Pencil styles.
    LazyPicture pencilStrip;  // 512 x 166: pencil hatching, near black at the left to white at the
                              // right; column 2v averages grey v; each row is one sample
    LazyPicture pencilScribble;  // 500 x 500: one dense diagonal pencil scribble, dark on white
    LazyPicture pencilStroke;    // 100 x 100: a horizontal tapered pencil line through the centre
    LazyPicture pencilStroke2;   // 100 x 100: a gently arched pencil line through the centre
    LazyPicture pencilTones;  // 1280 x 410: 5 x 2 tiles of 256 x 205 diagonal hatching, tile k at
                              // column k mod 5, row k div 5; tile 0 darkest, tile 9 nearly white;
                              // each tile repeats seamlessly
    // Pen and ink.
    LazyPicture inkTones;  // 300 x 600: 3 x 3 tiles of 100 x 200 pen hatching, tile t at
                           // column t mod 3, row t div 3; tile 0 dense cross-hatching, tile 8
                           // nearly blank; each tile repeats seamlessly
    // Paper.
    LazyPicture paperTextures;  // 1280 x 512: ten 256 x 256 grey relief textures around 128, five
                                // columns, two rows: embossed paper, canvas, linen, cracked paint,
                                // wood, watercolour paper, coarse canvas, crumpled paper, laid
                                // paper, plaster; each tiles with period 256 (and 255)
    LazyPicture oldPaper;  // 1452 x 1032: grey photograph of mottled old paper, stains, spots
    LazyPicture watercolorTexture;  // 1024 x 768: grey relief of cold-pressed watercolour paper
    LazyPicture impastoTexture;     // 1024 x 768: grey relief of thick paint strokes
    // Brushes.
    LazyPicture brushSheet;  // 1250 x 2000: 5 x 8 tiles of 250 x 250 bristle marks, dark on white,
                             // ink kept inside the circle that survives turning; tile (0, 0) a
                             // broad flat dab, (1, 2) and (1, 7) the expressive-stroke brushes
    LazyPicture brushShape;  // 200 x 200: retouch brush, dark in the middle (full effect) to white
    // Frames: framePictures[n - 1] is frame picture n. Sizes: 1..5 1500 x 1125, 6 2551 x 1945,
    // 7 892 x 600, 8 and 9 799 x 598 (9 a copy of 8), 10..14 1800 x 1450 .. 1800 x 1514. Each has a
    // near-white window (blue >= 211) in the middle; the frame itself never passes that test.
    // Read through FramePicture: they are a large part of the artwork and only framed drawings
    // need them, so an empty slot is filled by loadFramePicture(n) on first use when that is set.
    mutable std::array<Raster, 14> framePictures;
    std::function<Raster(int)> loadFramePicture;
};

}  // namespace ink
