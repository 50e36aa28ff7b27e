/*
 * Converts rasters to Qt images and paints the main window's picture panels. RasterToImage reads a
 * raster's rows as 3-byte BGR pixels and returns an RGB32 copy. TPictureImage keeps that copy,
 * stretches it over its own rectangle and overlays a brightened crop selection. TScrollPanel first
 * composes its background and the drop shadow around its child picture control in an offscreen
 * image, then draws that image. setPicture and setImage drop the brightened copy, so it is rebuilt
 * from the new picture at the next selection.
 */
#include "U_Main/windows/panel_widgets.h"

#include <QPainter>

#include "U_Main/windows/view_geometry.h"
#include "U_graphics/raster.h"

QImage RasterToImage(const ink::Raster& raster) {
    if (raster.empty()) return {};
    // The view wraps the raster's memory without copying, and convertToFormat makes a separate
    // image, so the result does not depend on the raster afterwards. An empty raster gives a null
    // image.
    const QImage view(raster.bits(), raster.width(), raster.height(),
                      static_cast<qsizetype>(raster.stride()), QImage::Format_BGR888);
    return view.convertToFormat(QImage::Format_RGB32);
}

TPictureImage::TPictureImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void TPictureImage::setPicture(const ink::Raster& raster) {
    picture_ = RasterToImage(raster);
    bright_ = {};
    update();
}

void TPictureImage::setPictureShownPart(const ink::Raster& raster) {
    const QSize size(raster.width(), raster.height());
    const QRect shown = visibleRegion().boundingRect().intersected(QRect(QPoint(0, 0), size));
    // The row-by-row path is taken only when sizes and format already match and no selection is
    // shown. It copies just the visible rows, reading the blue, green, red bytes in reverse as
    // red, green, blue, and repaints only that area.
    if (picture_.size() != size || picture_.format() != QImage::Format_RGB32 ||
        this->size() != size || !selection_.isEmpty()) {
        setPicture(raster);
        return;
    }
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        const uint8_t* s = raster.scanLine(y) + 3 * shown.left();
        auto* d = reinterpret_cast<QRgb*>(picture_.scanLine(y)) + shown.left();
        for (int x = 0; x < shown.width(); ++x, s += 3) d[x] = qRgb(s[2], s[1], s[0]);
    }
    update(shown);
}

void TPictureImage::setImage(const QImage& image) {
    picture_ = image;
    bright_ = {};
    update();
}

void TPictureImage::setSelection(const QRect& selection) {
    // The brightened copy is made once, when a selection starts on a picture that has none; a
    // channel of 100 becomes 100 + 55 * 155 / 100 = 185. An empty selection drops the copy.
    if (!selection.isEmpty() && bright_.isNull()) {
        // Brighten by 55 %: each channel moves 55 % of the way to white.
        bright_ = picture_.copy();
        for (int y = 0; y < bright_.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bright_.scanLine(y));
            for (int x = 0; x < bright_.width(); ++x) {
                const QRgb c = row[x];
                auto up = [](int v) { return v + 55 * (255 - v) / 100; };
                row[x] = qRgb(up(qRed(c)), up(qGreen(c)), up(qBlue(c)));
            }
        }
    }
    if (selection.isEmpty()) bright_ = {};
    selection_ = selection;
    update();
}

void TPictureImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (picture_.isNull()) {
        // With no picture, an opaque control is filled white so no stale pixels show.
        if (testAttribute(Qt::WA_OpaquePaintEvent)) p.fillRect(rect(), Qt::white);
        return;
    }
    const bool natural = size() == picture_.size();
    // Smoothing is used only when the picture is shrunk.
    p.setRenderHint(QPainter::SmoothPixmapTransform, !natural && width() < picture_.width());
    p.drawImage(rect(), picture_);
    if (selection_.isEmpty()) return;
    // The selection is scaled from picture pixels to the control: a picture 1000 wide shown 500
    // wide gives sx = 0.5, so a selection at x = 200 is drawn at 100.
    const double sx = double(width()) / picture_.width(), sy = double(height()) / picture_.height();
    const QRectF target(selection_.x() * sx, selection_.y() * sy, selection_.width() * sx,
                        selection_.height() * sy);
    p.drawImage(target, bright_, QRectF(selection_));
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(target.adjusted(0, 0, -1, -1));
}

TScrollPanel::TScrollPanel(QWidget* parent) : QWidget(parent), image_(new TPictureImage(this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(false);
}

void TScrollPanel::setBackground(const QImage& background) {
    background_ = background;
    update();
}

void TScrollPanel::paintEvent(QPaintEvent*) {
    QImage box(size(), QImage::Format_RGB32);
    {
        QPainter p(&box);
        // Without a background the panel is dark grey. A background smaller than the panel in
        // either direction is stretched over it; otherwise it is centred.
        if (background_.isNull())
            p.fillRect(box.rect(), QColor(42, 42, 42));
        else if (background_.width() < width() || background_.height() < height())
            p.drawImage(box.rect(), background_);
        else
            p.drawImage((width() - background_.width()) / 2, (height() - background_.height()) / 2,
                        background_);
    }
    const QRect pic = image_->geometry();
    // No shadow is drawn when the picture covers the whole panel, while the shadow is off, or when
    // the picture is hidden.
    const bool covers = pic.contains(rect());
    if (shadow_ && !covers && image_->isVisible()) {
        const int d = ink::ShadowDepth(pic.height());
        const int left = pic.x(), top = pic.y();
        const int right = pic.x() + pic.width(), bottom = pic.y() + pic.height();
        auto darken = [&](int x, int y, int percent) {
            if (x < 0 || y < 0 || x >= box.width() || y >= box.height()) return;
            QRgb& c = reinterpret_cast<QRgb*>(box.scanLine(y))[x];
            auto down = [&](int v) { return v + percent * v / 100; };  // percent <= 0
            c = qRgb(down(qRed(c)), down(qGreen(c)), down(qBlue(c)));
        };
        for (int i = 0; i <= d; ++i) {
            // Shadow line i is darkened by 5i - 35 percent, so the line nearest the picture is
            // darkest. A channel of 200 at -35 % becomes 130. The lines run along the bottom and
            // right edges, starting 2d + i/2 pixels from the picture's left and top.
            const int percent = 5 * i - 35;
            for (int x = left + 2 * d + i / 2; x < right + i; ++x) darken(x, bottom + i, percent);
            for (int y = top + 2 * d + i / 2; y < bottom + i; ++y) darken(right + i, y, percent);
        }
    }
    QPainter p(this);
    p.drawImage(0, 0, box);
    // The splitter guide is drawn over the finished panel image.
    if (guide_ >= 0) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawLine(guide_, 0, guide_, height());
    }
}
