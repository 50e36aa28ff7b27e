/*
 * Looks pictures up in the program's Qt resources by name and builds a replacement where none is
 * found. Icons fall back to a standard icon of the running style, panel backgrounds to a drawn
 * radial gradient, and the splash picture to a null image. FindResource is shared by all three
 * lookups.
 */
#include "artwork_widgets.h"

#include <QApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QStyle>

namespace {

// Resource paths tried for a picture name, most specific first.
QString FindResource(const QString& name) {
    // SVG comes before PNG, and the assets folder before assets/icons. An empty result means none
    // of the four paths exists.
    for (const QString& path :
         {":/assets/" + name + ".svg", ":/assets/" + name + ".png",
          ":/assets/icons/" + name + ".svg", ":/assets/icons/" + name + ".png"})
        if (QFile::exists(path)) return path;
    return {};
}

QStyle::StandardPixmap StandInIcon(const QString& name) {
    static const QHash<QString, QStyle::StandardPixmap> icons = {
        {"icon1", QStyle::SP_DialogOpenButton},
        {"icon2", QStyle::SP_DialogSaveButton},
        {"icon3", QStyle::SP_FileDialogDetailedView},
        {"icon4", QStyle::SP_FileDialogContentsView},
        {"icon5", QStyle::SP_ArrowBack},
        {"icon6", QStyle::SP_ArrowForward},
        {"icon5off", QStyle::SP_ArrowBack},
        {"icon6off", QStyle::SP_ArrowForward},
        {"icon7", QStyle::SP_TitleBarNormalButton},
        {"icon8", QStyle::SP_FileDialogInfoView},
        {"icon9", QStyle::SP_MediaPlay},
        {"icon10", QStyle::SP_FileDialogNewFolder},
        {"icon11", QStyle::SP_DriveFDIcon},
        {"icon12", QStyle::SP_MessageBoxInformation},
        {"icon13", QStyle::SP_DialogHelpButton},
        {"icon14", QStyle::SP_DialogYesButton},
        {"icon15", QStyle::SP_ArrowDown},
        {"icon16", QStyle::SP_BrowserReload},
        {"icon17", QStyle::SP_ArrowUp},
    };
    // Any name missing from the table, including an icon number above 17, gets the generic file
    // icon.
    return icons.value(name, QStyle::SP_FileIcon);
}

}  // namespace

QIcon IconPicture(const QString& name) {
    const QString path = FindResource(name);
    if (!path.isEmpty()) return QIcon(path);
    // This goes through qApp, so a QApplication must exist before any icon is asked for.
    QIcon icon = qApp->style()->standardIcon(StandInIcon(name));
    // The "off" twins are the same style icon, rendered at 32 pixels in Disabled mode so the style
    // greys it.
    if (name.endsWith("off")) return QIcon(icon.pixmap(32, QIcon::Disabled));
    return icon;
}

QImage PanelBackground(const QString& name) {
    const QString path = FindResource(name);
    // Resource pictures are converted to RGB32 so they have the same format as the gradient drawn
    // below.
    if (!path.isEmpty()) return QImage(path).convertToFormat(QImage::Format_RGB32);
    // A quiet vignette in the window style's slate grey.
    const bool slate = name == "Image11";
    // Image11 is drawn at 1920 x 1200; every other name is drawn at 1920 x 1080.
    QImage image(slate ? QSize(1920, 1200) : QSize(1920, 1080), QImage::Format_RGB32);
    QPainter p(&image);
    // The radius is 0.6 of the width, 1152 pixels. At 1920 x 1200 the corners lie sqrt(960² +
    // 600²) ≈ 1132 pixels from the centre, just inside the gradient's outer colour.
    QRadialGradient g(image.rect().center(), image.width() * 0.6);
    g.setColorAt(0, slate ? QColor(96, 104, 112) : QColor(74, 78, 84));
    g.setColorAt(1, slate ? QColor(58, 64, 70) : QColor(36, 38, 42));
    p.fillRect(image.rect(), g);
    return image;
}

QImage SplashPicture() {
    const QString path = FindResource("splash");
    if (!path.isEmpty()) return QImage(path);
    // With no splash resource the result is a null QImage, not a drawn picture.
    return {};
}
