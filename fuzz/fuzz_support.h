#pragma once
// Shared by the fuzz targets: outside input as bytes, and the errors a parser may give for it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "U_Main/files/picture_files.h"

namespace ink::fuzz {

inline Bytes AsBytes(const uint8_t* data, size_t size) {
    return Bytes(data, data + size);
}

inline std::string AsText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Arguments separated by zero bytes.
inline std::vector<std::string> AsArguments(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    return args;
}

// A decoded picture must be what the decoders promise: a size within the limits and every
// pixel in its rows.
inline void CheckPicture(const Raster& picture) {
    if (picture.width() < 1 || picture.height() < 1 || picture.width() > kMaxRasterWidth ||
        picture.height() > kMaxRasterHeight ||
        picture.byteSize() != size_t(picture.width()) * picture.height() * 3)
        __builtin_trap();
}

}  // namespace ink::fuzz
