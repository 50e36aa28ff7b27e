#pragma once
// Photos as cameras store them: a picture laid out for one of the eight EXIF orientations, saved
// as JPEG with the tag written by libexif, so that loading must turn it upright again.

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <cstdlib>
#include <memory>

#include "U_Main/files/picture_files.h"

namespace ink::test {

// Four flat quarters and a centre, far apart in colour, so JPEG noise cannot blur which is where.
inline Raster UprightQuarters(int w, int h) {
    const Bgr colours[4] = {{0, 0, 230}, {0, 220, 0}, {230, 0, 0}, {20, 20, 20}};
    Raster r(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) r.setPixel(x, y, colours[(y < h / 2 ? 0 : 2) + (x >= w / 2)]);
    return r;
}

// The stored picture whose display under `orientation` is `upright` (the tag's definition:
// which side row 0 and column 0 of the stored picture show).
inline Raster StoredFor(const Raster& upright, int orientation) {
    const int W = upright.width(), H = upright.height();
    const bool swap = orientation >= 5;
    Raster s(swap ? H : W, swap ? W : H);
    const int Sw = s.width(), Sh = s.height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int sx = x, sy = y;
            switch (orientation) {
                case 2:
                    sx = W - 1 - x;
                    break;
                case 3:
                    sx = W - 1 - x;
                    sy = H - 1 - y;
                    break;
                case 4:
                    sy = H - 1 - y;
                    break;
                case 5:
                    sx = y;
                    sy = x;
                    break;
                case 6:
                    sx = y;
                    sy = Sh - 1 - x;
                    break;
                case 7:
                    sx = Sw - 1 - y;
                    sy = Sh - 1 - x;
                    break;
                case 8:
                    sx = Sw - 1 - y;
                    sy = x;
                    break;
                default:
                    break;
            }
            s.setPixel(sx, sy, upright.pixel(x, y));
        }
    return s;
}

// A JPEG of `stored` with an EXIF block holding the orientation, after the JFIF header.
inline Bytes JpegWithOrientation(const Raster& stored, int orientation, bool bigEndian = false) {
    Bytes jpeg = EncodeJpeg(stored, 95);
    std::unique_ptr<ExifData, void (*)(ExifData*)> exif(exif_data_new(), exif_data_unref);
    const ExifByteOrder order = bigEndian ? EXIF_BYTE_ORDER_MOTOROLA : EXIF_BYTE_ORDER_INTEL;
    exif_data_set_byte_order(exif.get(), order);
    ExifEntry* entry = exif_entry_new();
    exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
    exif_set_short(entry->data, order, static_cast<ExifShort>(orientation));
    exif_entry_unref(entry);
    unsigned char* block = nullptr;
    unsigned int size = 0;
    exif_data_save_data(exif.get(), &block, &size);
    Bytes app1 = {0xFF, 0xE1, static_cast<uint8_t>((size + 2) >> 8),
                  static_cast<uint8_t>((size + 2) & 0xFF)};
    app1.insert(app1.end(), block, block + size);
    std::free(block);
    // SOI, then the JFIF APP0 segment, then the EXIF APP1 segment.
    const size_t app0End = 4 + ((jpeg[4] << 8) | jpeg[5]);
    jpeg.insert(jpeg.begin() + app0End, app1.begin(), app1.end());
    return jpeg;
}

// True when the picture shows the four quarters of UprightQuarters(w, h) where they belong.
inline bool ShowsUprightQuarters(const Raster& r, int w, int h) {
    if (r.width() != w || r.height() != h) return false;
    const Raster expected = UprightQuarters(w, h);
    for (int qy : {h / 4, 3 * h / 4})
        for (int qx : {w / 4, 3 * w / 4}) {
            const Bgr a = r.pixel(qx, qy), b = expected.pixel(qx, qy);
            if (std::abs(a.r - b.r) > 40 || std::abs(a.g - b.g) > 40 || std::abs(a.b - b.b) > 40)
                return false;
        }
    return true;
}

}  // namespace ink::test
