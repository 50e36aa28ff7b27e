#include "U_Main/windows/artwork_widgets.h"

#include "U_Repository/artwork_loader.h"

QIcon IconPicture(const QString& name) {
    return QIcon(QString::fromStdString(ink::IconResource(name.toStdString())));
}

QImage IconBarPicture(const QString& name, bool enabled, bool lightBar) {
    QImage image = IconPicture(name)
                       .pixmap(32, 32, enabled ? QIcon::Normal : QIcon::Disabled)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    if (lightBar) {
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(row[x]);
                if (c.alpha() == 0 || c.hsvSaturation() > 60) continue;
                const int grey = 255 - c.value();
                row[x] = qRgba(grey, grey, grey, c.alpha());
            }
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage PanelBackground(const QString& name) {
    const char* file = name == "Image11" ? "panel_background_slate" : "panel_background";
    return QImage(QString::fromStdString(ink::PictureResource(file)))
        .convertToFormat(QImage::Format_RGB32);
}

QImage SplashPicture() {
    return QImage(QString::fromStdString(ink::PictureResource("splash")));
}
