/*
 * Reads and writes the resolution fields of a JPEG's JFIF segment, in memory or in a file.
 * FindJfif looks for the identifier within the first 50 bytes. The units byte sits 7 bytes after
 * the identifier, followed by two big-endian 16-bit densities. Reading clamps to 72..2400 and
 * gives 72 when there is no identifier. Writing sets units to 1 and the same value both ways, and
 * changes nothing when the identifier is missing.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>

#include "U_Main/files/picture_files.h"
#include "U_graphics/orientation.h"

namespace ink {
namespace {

constexpr size_t kSearchedBytes = 50;
constexpr size_t kUnitsOffset = 7;
constexpr size_t kDensityBytes = 5;  // units, horizontal and vertical density
constexpr size_t kFieldsEnd = kUnitsOffset + kDensityBytes;
constexpr int kDefaultDpi = 72;
constexpr int kMaxDpi = 2400;

// Offset of "JFIF\0" when it starts in the first 50 bytes and its density fields are present.
std::optional<size_t> FindJfif(const uint8_t* data, size_t size) {
    static constexpr char kId[5] = {'J', 'F', 'I', 'F', '\0'};
    const size_t searched = std::min(size, kSearchedBytes);
    // The five identifier bytes must all lie within the first 50 bytes.
    for (size_t i = 0; i + sizeof kId <= searched; ++i)
        if (std::memcmp(data + i, kId, sizeof kId) == 0)
            return i + kFieldsEnd <= size ? std::optional<size_t>(i) : std::nullopt;
    return std::nullopt;
}

// The horizontal density follows the units byte, the vertical one comes after it.
int DensityToDpi(const uint8_t* units, bool vertical = false) {
    const uint8_t* density = units + (vertical ? 3 : 1);
    // Bytes 0x01 0x2C give 300, and a density of 0 gives 72. The units byte is not looked at.
    return std::clamp((density[0] << 8) | density[1], kDefaultDpi, kMaxDpi);
}

std::array<uint8_t, kDensityBytes> DpiFields(int dpi) {
    const auto hi = static_cast<uint8_t>((dpi >> 8) & 0xff), lo = static_cast<uint8_t>(dpi & 0xff);
    // A dpi of 300 gives {1, 0x01, 0x2C, 0x01, 0x2C}.
    return {1, hi, lo, hi, lo};
}

// The head of a file: enough to hold an identifier starting at byte 49 and its fields.
Bytes ReadHead(std::istream& in) {
    // That is 62 bytes; a shorter file gives as many as it has.
    Bytes head(kSearchedBytes + kFieldsEnd);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

}  // namespace

int ReadJpegDensity(const Bytes& data) {
    return ReadJpegDensity(data, 1);
}

int ReadJpegDensity(const Bytes& data, int orientation) {
    const auto at = FindJfif(data.data(), data.size());
    // When the orientation swaps the axes, the vertical density is read.
    return at ? DensityToDpi(data.data() + *at + kUnitsOffset, OrientationSwapsAxes(orientation))
              : kDefaultDpi;
}

void WriteJpegDensity(Bytes& data, int dpi) {
    const auto at = FindJfif(data.data(), data.size());
    if (!at) return;
    const auto fields = DpiFields(dpi);
    std::copy(fields.begin(), fields.end(), data.begin() + *at + kUnitsOffset);
}

int ReadJpegDensity(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PictureError("Cannot open " + path);
    return ReadJpegDensity(ReadHead(in));
}

void WriteJpegDensity(const std::string& path, int dpi) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file) throw PictureError("Cannot open " + path + " for writing");
    const Bytes head = ReadHead(file);
    const auto at = FindJfif(head.data(), head.size());
    if (!at) return;
    const auto fields = DpiFields(dpi);
    // Reading a short file sets EOF, which would make the seek and write fail; clear resets it
    // first.
    file.clear();
    file.seekp(static_cast<std::streamoff>(*at + kUnitsOffset));
    file.write(reinterpret_cast<const char*>(fields.data()), fields.size());
    // A failed write shows at the flush and throws.
    if (!file.flush()) throw PictureError("Cannot write the resolution into " + path);
}

}  // namespace ink
