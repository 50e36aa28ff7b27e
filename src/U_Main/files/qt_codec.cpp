#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cstring>

#include "U_Main/files/over_white.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/files/picture_input.h"
#include "U_Main/files/picture_limits.h"
#include "U_Main/files/whole_picture_checks.h"

namespace ink {
namespace {

// Qt's reader pulls the picture's bytes straight from the input.
class InputDevice : public QIODevice {
  public:
    explicit InputDevice(PictureInput& input) : input_(input) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return static_cast<qint64>(input_.size()); }
    bool seek(qint64 position) override {
        if (position < 0 || position > size()) return false;
        QIODevice::seek(position);
        // Forward only by reading; back by starting again.
        uint64_t at = static_cast<uint64_t>(position);
        if (at < offset_) {
            input_.rewind();
            offset_ = 0;
        }
        uint8_t scratch[4096];
        while (offset_ < at) {
            const size_t n = input_.read(scratch, std::min<uint64_t>(sizeof scratch, at - offset_));
            if (n == 0) return false;
            offset_ += n;
        }
        return true;
    }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        try {
            const size_t n =
                input_.read(reinterpret_cast<uint8_t*>(data), static_cast<size_t>(maxSize));
            offset_ += n;
            return static_cast<qint64>(n);
        } catch (const PictureError&) {
            return -1;
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    PictureInput& input_;
    uint64_t offset_ = 0;
};

// Rows are taken over one at a time: a converted copy of a large picture would double its cost.
Raster FromQImage(const QImage& image) {
    Raster raster;
    raster.setSize(image.width(), image.height());  // one memset, unlike the filling constructor
    const int w = raster.width();
    const QImage::Format format = image.format();
    const bool fourBytes = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    for (int y = 0; y < raster.height(); ++y) {
        uint8_t* out = raster.scanLine(y);
        if (fourBytes) {  // B, G, R, A (or an unused byte) in memory
            const uint8_t* in = image.constScanLine(y);
            if (format == QImage::Format_ARGB32) {
                BgraRowOverWhite(in, out, w);
            } else {
                for (int x = 0; x < w; ++x, in += 4, out += 3) std::memcpy(out, in, 3);
            }
            continue;
        }
        const QImage row = image.copy(0, y, w, 1);
        if (image.hasAlphaChannel())
            BgraRowOverWhite(row.convertToFormat(QImage::Format_ARGB32).constScanLine(0), out, w);
        else
            std::memcpy(out, row.convertToFormat(QImage::Format_BGR888).constScanLine(0),
                        raster.stride());
    }
    return raster;
}

// Qt refuses pictures above 256 MB by default; the program's own limits decide instead
// (32768 x 15001 at four bytes a pixel is just under 2 GB).
constexpr int kLargestQtAllocationMb = 2048;

// Qt's allocation limit is one setting for the whole process: it is narrowed to what this
// picture declares only while it is read.
QImage ReadWithLimit(QImageReader& reader, int limitMb) {
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(limitMb);
    QImage image;
    try {
        image = reader.read();
    } catch (...) {
        QImageReader::setAllocationLimit(previous);
        throw;
    }
    QImageReader::setAllocationLimit(previous);
    return image;
}

DeclaredSize CheckWhole(PictureInput& input, const QByteArray& format) {
    if (format == "BMP") return CheckBmpWhole(input);
    if (format == "GIF") return CheckGifWhole(input);
    return {};
}

}  // namespace

Raster DecodeWithQt(PictureInput& input, const char* format) {
    if (input.size() == 0) throw PictureError(std::string("The ") + format + " file is empty.");
    const QByteArray kind = QByteArray(format).toUpper();
    DeclaredSize declared = CheckWhole(input, kind);
    int allocationLimit = kLargestQtAllocationMb;
    InputDevice device(input);
    QImageReader reader(&device, format);
    reader.setAutoTransform(false);
    if (declared.width == 0) {
        const QSize size = reader.size();
        if (size.isValid()) declared = {size.width(), size.height()};
    }
    if (declared.width != 0) {
        CheckPictureSize(declared.width, declared.height);
        // Qt's picture and the raster made from it. Qt holds BMP and GIF pictures in at most four
        // bytes a pixel, other formats in up to eight (16 bits a channel).
        const uint64_t bytesPerPixel = kind == "BMP" || kind == "GIF" ? 4 : 8;
        const uint64_t qtBytes = bytesPerPixel * declared.width * declared.height;
        CheckPictureMemory(declared.width, declared.height, qtBytes);
        allocationLimit = static_cast<int>(qtBytes / (1024 * 1024) + 1);
    }
    return WithPictureMemory(declared.width, declared.height, [&] {
        const QImage image = ReadWithLimit(reader, allocationLimit);
        if (image.isNull())
            throw PictureError(std::string("This ") + format + " picture cannot be read (" +
                               reader.errorString().toStdString() + ").");
        CheckPictureSize(image.width(), image.height());
        return FromQImage(image);
    });
}

Raster DecodeWithQt(const Bytes& data, const char* format) {
    MemoryInput input(data);
    return DecodeWithQt(input, format);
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
