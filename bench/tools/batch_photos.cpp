// Writes COUNT photographs of about one megapixel into a folder, for the batch benchmark: the
// test photos enlarged to 1224 x 816 from crops that move from one to the next.
//   batch_photos FOLDER COUNT

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "U_Main/files/picture_files.h"
#include "U_graphics/resample.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: batch_photos FOLDER COUNT\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int count = std::atoi(argv[2]);
    const char* names[] = {"chelsea.png", "coffee.png", "astronaut.png"};
    try {
        for (int i = 0; i < count; ++i) {
            const ink::Raster photo = ink::DecodePng(
                ink::ReadWholeFile(std::string(INK_TEST_DATA_DIR) + "/" + names[i % 3]));
            const int w = photo.width() - 30, h = std::min(w * 2 / 3, photo.height() - 20);
            const int x = i / 3 * 2, y = i / 3;
            ink::Raster crop(w, h);
            crop.copyRect({0, 0, w, h}, photo, {x, y, x + w, y + h});
            ink::Raster large(1224, 816);
            ink::ResizeBitmap(crop, large);
            ink::WriteFileAtomically(folder + "/photo" + std::to_string(i) + ".jpg",
                                     ink::EncodeJpeg(large, 92));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "batch_photos: %s\n", e.what());
        return 1;
    }
    return 0;
}
