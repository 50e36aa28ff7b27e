// The EXIF orientation tag, read with libexif.

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <memory>

#include "U_Main/files/picture_files.h"
#include "U_Main/files/picture_input.h"
#include "U_graphics/orientation.h"

namespace ink {

namespace {

struct ExifDataRelease {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

}  // namespace

int ReadExifOrientation(const Bytes& data) {
    // Any outcome that yields no usable tag gives 1, the orientation that needs no turning.
    if (data.size() < 4) return 1;
    std::unique_ptr<ExifData, ExifDataRelease> exif(exif_data_new());
    if (!exif) return 1;
    // Read what the file says; the library would otherwise add the tags the standard requires.
    exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    // The load result is not looked at: only whether a usable orientation entry is found
    // afterwards counts.
    exif_data_load_data(exif.get(), data.data(), static_cast<unsigned int>(data.size()));
    ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // The entry must be a SHORT with at least one value and data behind it.
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data)
        return 1;
    // The value is read in the byte order the EXIF data declares.
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
    // Values outside 1..8 are treated as 1.
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

Raster DecodeUprightJpeg(PictureInput& input, int* orientation) {
    Bytes exif;
    // DecodeJpeg fills exif with the file's EXIF bytes, which are then read for the orientation.
    Raster picture = DecodeJpeg(input, &exif);
    const int n = ReadExifOrientation(exif);
    OrientUpright(picture, n);
    // orientation may be null when the caller does not need the value.
    if (orientation) *orientation = n;
    return picture;
}

Raster DecodeUprightJpeg(const Bytes& data, int* orientation) {
    MemoryInput input(data);
    return DecodeUprightJpeg(input, orientation);
}

}  // namespace ink
