#include "text_rendering.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <stdexcept>
#include <string>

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

// Pieces short enough that no font size can make one overflow the layout's fixed point.
constexpr qsizetype kMeasuredPiece = 1024;

TextExtent Extent(const QFont& font, const QString& text, int points) {
    const QFontMetrics m(font);
    if (text.size() > kMeasuredPiece) {
        int64_t width = 0;
        for (qsizetype i = 0; i < text.size(); i += kMeasuredPiece)
            width += m.horizontalAdvance(text.mid(i, kMeasuredPiece));
        if (width > kWidestText) throw TextTooLarge(width, points);
    }
    return {m.horizontalAdvance(text), m.height()};
}

// Draws the glyphs onto the raster's own pixels; (x, y) may lie far outside it.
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

TextTooLarge::TextTooLarge(int64_t width, int points)
    : std::runtime_error("The text is too long to draw at " + std::to_string(points) +
                         " points: it would be " + std::to_string(width) +
                         " pixels wide, and at most " + std::to_string(kWidestText) +
                         " can be drawn. Shorten it or choose a smaller size.") {}

TextExtent MeasureText(const TextFont& font, const std::string& text) {
    return Extent(MakeFont(font, font.size), QString::fromStdString(text), font.size);
}

// Whether the glyphs' own pixels, drawn with their top-left at (x, y), lie on the canvas (the box
// around them is larger).
bool InkOnCanvas(const QFont& font, const QString& text, int x, int y, const Raster& canvas) {
    const QFontMetrics m(font);
    const QRect ink = m.tightBoundingRect(text).translated(x - 1, y + m.ascent());
    return ink.isEmpty() ||
           (ink.left() >= 0 && ink.top() >= 0 && int64_t{ink.right()} < canvas.width() &&
            int64_t{ink.bottom()} < canvas.height());
}

bool WriteAntiAlias(Raster& canvas, const TextFont& font, int x, int y, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    const QFont single = MakeFont(font, font.size);
    const TextExtent e = Extent(single, qtext, font.size);
    const int64_t boxRight = int64_t{x} + e.width + 10, boxBottom = int64_t{y} + e.height;
    if (e.height <= 0) return true;
    const bool whole = InkOnCanvas(single, qtext, x, y, canvas);
    // The box cut to the canvas: what lies outside would be rendered only to be thrown away.
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = static_cast<int>(std::min<int64_t>(boxRight, canvas.width()));
    const int bottom = static_cast<int>(std::min<int64_t>(boxBottom, canvas.height()));
    if (left >= right || top >= bottom) return whole;
    const int w = right - left, h = bottom - top;
    Raster s(w, h);
    s.copyRect({0, 0, w, h}, canvas, {left, top, right, bottom});
    Raster b(2 * w, 2 * h);
    b.copyRect({0, 0, 2 * w, 2 * h}, s, {0, 0, w, h});
    DrawGlyphs(b, MakeFont(font, 2 * font.size), font.colour, -2 - 2 * (left - x), -2 * (top - y),
               qtext);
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
    canvas.copyRect({left, top, right, bottom}, s, {0, 0, w, h});
    return whole;
}

}  // namespace ink
