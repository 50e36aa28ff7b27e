#pragma once
// What a picture may cost before a decoder commits memory to it: the size limits, the least
// amount of data a declared size needs, and the memory one picture may take.

#include <cstdint>
#include <new>
#include <string>

#include "U_Main/files/picture_files.h"

namespace ink {

// The picture (or the work on it) needs more memory than there is, or than one picture may take.
struct PictureTooLarge : PictureError {
    PictureTooLarge(int width, int height);
    int width, height;
};

// "the picture is too large for the memory available: W x H"
std::string OutOfMemoryText(int width, int height);

// The memory one picture's decoding may take, raster included. By default the smaller of 4 GB
// and three quarters of the machine's memory.
uint64_t PictureMemoryCap();
void SetPictureMemoryCap(uint64_t bytes);  // for tests; 0 restores the default

// Throws PictureTooLarge when decoding a width x height picture needs more than the cap: the
// 24-bit raster plus `extraBytes` of the codec's own.
void CheckPictureMemory(int width, int height, uint64_t extraBytes = 0);

// Throws PictureError ("damaged or incomplete") when `available` bytes cannot hold a
// width x height picture that needs at least `least` bytes in this format.
void CheckEnoughData(uint64_t available, uint64_t least, int width, int height, const char* format);

// Runs `decode`, turning an allocation failure into PictureTooLarge for the picture's size.
template <class F>
auto WithPictureMemory(int width, int height, F&& decode) {
    try {
        return decode();
    } catch (const std::bad_alloc&) {
        throw PictureTooLarge(width, height);
    }
}

}  // namespace ink
