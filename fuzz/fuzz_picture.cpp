// Picture decoding, one target per format (INK_FUZZ_KIND): every input gives a whole picture or
// a PictureError, within the picture memory cap.

#include <QCoreApplication>

#include "U_Main/files/picture_input.h"
#include "U_Main/files/picture_limits.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt finds its GIF reader among its plugins, through the application object.
    new QCoreApplication(*argc, *argv);
    // Decoding under the sanitizers takes several times the memory a picture's raster needs;
    // the fuzzer's own limit is 2 GB.
    ink::SetPictureMemoryCap(uint64_t{256} << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ink::Bytes bytes = ink::fuzz::AsBytes(data, size);
    ink::MemoryInput input(bytes);
    try {
        ink::fuzz::CheckPicture(ink::DecodePicture(input, ink::PictureKind::INK_FUZZ_KIND));
    } catch (const ink::PictureError&) {
    }
    return 0;
}
