#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstring>

#include "U_Main/files/over_white.h"
#include "U_Main/files/picture_files.h"

namespace ink {
namespace {

// Qt refuses pictures above 256 MB by default; the program's own limits decide instead
// (32768 x 15001 at four bytes a pixel is just under 2 GB).
constexpr int kQtAllocationLimitMb = 2048;

Raster FromQImage(const QImage& image) {
    Raster raster;
    raster.setSize(image.width(), image.height());  // one memset, unlike the filling constructor
    if (image.hasAlphaChannel()) {
        const QImage bgra = image.convertToFormat(QImage::Format_ARGB32);  // B, G, R, A in memory
        for (int y = 0; y < raster.height(); ++y)
            BgraRowOverWhite(bgra.constScanLine(y), raster.scanLine(y), raster.width());
        return raster;
    }
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    for (int y = 0; y < raster.height(); ++y)
        std::memcpy(raster.scanLine(y), bgr.constScanLine(y), raster.stride());
    return raster;
}

}  // namespace

Raster DecodeWithQt(const Bytes& data, const char* format) {
    if (data.empty()) throw PictureError(std::string("The ") + format + " file is empty.");
    QImageReader::setAllocationLimit(kQtAllocationLimitMb);
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                               static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    const QSize declared = reader.size();
    if (declared.isValid()) CheckPictureSize(declared.width(), declared.height());
    const QImage image = reader.read();
    if (image.isNull())
        throw PictureError(std::string("This ") + format + " picture cannot be read (" +
                           reader.errorString().toStdString() + ").");
    CheckPictureSize(image.width(), image.height());
    return FromQImage(image);
}

Bytes EncodeBmp(const Raster& raster) {
    if (raster.empty()) throw PictureError("An empty picture cannot be saved as BMP.");
    const QImage image(raster.bits(), raster.width(), raster.height(),
                       static_cast<qsizetype>(raster.stride()), QImage::Format_BGR888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(image))
        throw PictureError("Cannot encode the picture as BMP: " +
                           writer.errorString().toStdString());
    return Bytes(bytes.begin(), bytes.end());
}

}  // namespace ink
