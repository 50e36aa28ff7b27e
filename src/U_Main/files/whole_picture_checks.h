#pragma once
// Checks that a BMP or GIF stream gives every pixel of the size it declares, made before Qt's
// reader allocates the picture: Qt fills what a short or skipping stream leaves out with whatever
// the memory held, or accepts part of a GIF as the whole. Each walks the stream's structure
// without decoding pixels and throws PictureError naming what is wrong; the input is left at its
// start.

#include "U_Main/files/picture_input.h"

namespace ink {

struct DeclaredSize {
    int width = 0, height = 0;
};

DeclaredSize CheckBmpWhole(PictureInput& input);
DeclaredSize CheckGifWhole(PictureInput& input);

}  // namespace ink
