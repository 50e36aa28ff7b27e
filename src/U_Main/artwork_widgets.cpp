#include "artwork_widgets.h"

#include "U_Repository/artwork_loader.h"

QIcon IconPicture(const QString& name) {
    return QIcon(QString::fromStdString(ink::IconResource(name.toStdString())));
}

QImage PanelBackground(const QString& name) {
    const char* file = name == "Image11" ? "panel_background_slate" : "panel_background";
    return QImage(QString::fromStdString(ink::PictureResource(file)))
        .convertToFormat(QImage::Format_RGB32);
}

QImage SplashPicture() { return QImage(QString::fromStdString(ink::PictureResource("splash"))); }
