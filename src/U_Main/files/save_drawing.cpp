/*
 * Builds the status line and the file names the save dialog proposes from the loaded picture's
 * name, and writes the drawing in the format the dialog chose. ProposedSaveName and
 * InProgressSaveName derive a name from ImageName. NameForFormat settles the ending for the chosen
 * filter. SaveDrawing uses the same SaveFormat to pick the encoder and then does one atomic write.
 */
#include "U_Main/files/save_drawing.h"

#include <QFileInfo>

#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/main_state.h"

namespace ink {
namespace {

QString WithEnding(const QString& name, const QString& ending) {
    // Only the last four characters are compared, lower-cased, so "a.JPG" is kept as it is while
    // "a.jpeg" becomes "a.jpeg.jpg".
    return name.right(4).toLower() == ending ? name : name + ending;
}

}  // namespace

QString StatusLine(const QString& name, int width, int height, int dpi) {
    return QStringLiteral("%1 - %2x%3 - %4 dpi").arg(name).arg(width).arg(height).arg(dpi);
}

QString ProposedSaveName(const QString& imageName) {
    if (imageName.isEmpty() || imageName == kDefaultImageName)
        return QStringLiteral("Inkmorphosis image.jpg");
    // Exactly four characters are dropped whatever the extension is, so "photo.jpeg" gives
    // "photo._Inkmorphosis.jpg".
    return imageName.left(imageName.size() - 4) + QStringLiteral("_Inkmorphosis.jpg");
}

QString InProgressSaveName(const QString& imageName, int progressPosition) {
    const QString position = QString::number(progressPosition);
    QString name = !imageName.isEmpty() && imageName != kDefaultImageName
                       ? QStringLiteral("Inkmorphosis ") + position + " " + imageName
                       : QStringLiteral("Inkmorphosis image ") + position + ".jpg";
    // A name without a suffix gets ".jpg" here so that the next line's four-character cut removes
    // that and not part of the name; "Inkmorphosis 3 photo.png" ends as "Inkmorphosis 3
    // photo.jpg".
    if (QFileInfo(name).suffix().isEmpty() && !name.endsWith('.')) name += ".jpg";
    return name.left(name.size() - 4) + ".jpg";
}

QString NameForFormat(const QString& chosen, SaveFormat format) {
    switch (format) {
        case SaveFormat::Jpeg:
            return WithEnding(chosen, ".jpg");
        case SaveFormat::Png:
            return WithEnding(chosen, ".png");
        case SaveFormat::Bmp:
            // BMP leaves the switch so the chosen name is returned unchanged.
            break;
    }
    return chosen;
}

void SaveDrawing(const Raster& drawing, const QString& path, SaveFormat format, int dpi) {
    Bytes data;
    switch (format) {
        case SaveFormat::Jpeg:
            data = EncodeJpeg(drawing, kSavedJpegQuality);
            // The density goes into the encoded bytes, so the file is written once with the dpi
            // already set.
            WriteJpegDensity(data, dpi);
            break;
        case SaveFormat::Png:
            data = EncodePng(drawing, kSavedPngCompression);
            break;
        case SaveFormat::Bmp:
            data = EncodeBmp(drawing);
            break;
    }
    // Each encoder throws before this point on failure, so a failed encoding writes nothing.
    WriteFileAtomically(path.toStdString(), data);
}

}  // namespace ink
