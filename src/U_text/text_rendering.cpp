#include "text_rendering.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <stdexcept>

#include "U_graphics/arithmetic.h"

namespace ink {

namespace {

// Points to pixels at the platform's 96 dots per inch, whatever screen (if any) is attached.
constexpr int kScreenDpi = 96;

QFont MakeFont(const TextFont& f, int points) {
    EnsureTextRendering();
    QFont font = f.name.empty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                : QFont(QString::fromStdString(f.name));
    font.setPixelSize(std::max(1, MulDiv(points, kScreenDpi, 72)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeout);
    // The glyphs are drawn plain: the 2 x 2 averaging does the smoothing.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TextExtent Extent(const QFont& font, const QString& text) {
    const QFontMetrics m(font);
    return {m.horizontalAdvance(text), m.height()};
}

// Draws the glyphs onto the raster's own pixels.
void DrawGlyphs(Raster& raster, const QFont& font, Colour colour, int x, int y,
                const QString& text) {
    QImage view(raster.bits(), raster.width(), raster.height(),
                static_cast<qsizetype>(raster.stride()), QImage::Format_BGR888);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(ColourRed(colour), ColourGreen(colour), ColourBlue(colour)));
    painter.drawText(x, y + QFontMetrics(font).ascent(), text);
}

}  // namespace

void EnsureTextRendering() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (QCoreApplication::instance())
        throw std::runtime_error("text needs a graphical application object");
    static int argc = 3;
    static char name[] = "inkmorphosis", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
}

bool FontInstalled(const std::string& name) {
    EnsureTextRendering();
    return QFontDatabase::hasFamily(QString::fromStdString(name));
}

TextExtent MeasureText(const TextFont& font, const std::string& text) {
    return Extent(MakeFont(font, font.size), QString::fromStdString(text));
}

void WriteAntiAlias(Raster& canvas, const TextFont& font, int x, int y, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    const TextExtent e = Extent(MakeFont(font, font.size), qtext);
    const int w = e.width + 10, h = e.height;
    if (h <= 0) return;
    Raster s(w, h);
    s.copyRect({0, 0, w, h}, canvas, {x, y, x + w, y + h});
    Raster b(2 * w, 2 * h);
    b.copyRect({0, 0, 2 * w, 2 * h}, s, {0, 0, w, h});
    DrawGlyphs(b, MakeFont(font, 2 * font.size), font.colour, -2, 0, qtext);
    for (int r = 0; r < h; ++r) {
        uint8_t* out = s.scanLine(r);
        const uint8_t* top = b.scanLine(2 * r);
        const uint8_t* bottom = b.scanLine(2 * r + 1);
        for (int i = 0; i < 3 * w; i += 3)
            for (int c = 0; c < 3; ++c) {
                const int j = 2 * i + c;
                out[i + c] =
                    static_cast<uint8_t>((top[j] + top[j + 3] + bottom[j] + bottom[j + 3]) >> 2);
            }
    }
    canvas.copyRect({x, y, x + w, y + h}, s, {0, 0, w, h});
}

}  // namespace ink
