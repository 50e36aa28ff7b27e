// Renders the program's SVG icon into the PNG sizes of the hicolor icon theme.
// Usage: render_icon ICON.svg NAME FOLDER SIZE... (writes FOLDER/SIZExSIZE/apps/NAME.png)

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: render_icon ICON.svg NAME FOLDER SIZE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed at build time
    // The application object is created after the platform variable is set, since it reads it at
    // construction.
    QGuiApplication app(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString name = QString::fromLocal8Bit(argv[2]) + ".png";
    for (int i = 4; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so such an argument fails the 1 to 4096
        // check below.
        const int size = QByteArray(argv[i]).toInt();
        if (size < 1 || size > 4096) {
            std::fprintf(stderr, "render_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        // Each size is painted fresh on a transparent image; render() scales the SVG to the whole
        // image.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // For FOLDER out and size 48 this gives out/48x48/apps: %2 appears twice and both take the
        // size.
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[3])).arg(size);
        // mkpath also succeeds when the folder exists; any failure stops with status 1, leaving
        // the sizes already written.
        if (!QDir().mkpath(folder) || !image.save(folder + "/" + name)) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(folder + "/" + name));
            return 1;
        }
    }
    return 0;
}
