#include "U_Main/windows/artwork_widgets.h"

#include "U_Repository/artwork_loader.h"

QIcon IconPicture(const QString& name) {
    return QIcon(QString::fromStdString(ink::IconResource(name.toStdString())));
}

QImage IconBarPicture(const QString& name, bool enabled, bool lightBar) {
    QImage image =
        IconPicture(name).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QColor c = QColor::fromRgba(row[x]);
            if (c.alpha() == 0) continue;
            // Light strokes on the dark bars, dark ones on the light bar.
            if (lightBar && c.hsvSaturation() <= 60) c.setHsv(0, 0, 255 - c.value(), c.alpha());
            // An unavailable command shows faded and colourless on either bar, as a greyed
            // menu item does.
            if (!enabled) c.setHsv(0, 0, c.value(), c.alpha() * 3 / 10);
            row[x] = c.rgba();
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
