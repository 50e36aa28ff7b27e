/*
 * Paints the borrowed preview raster into a widget of the raster's size and turns left-button
 * presses, drags and releases into calls of the optional callbacks the owner sets.
 */
#include "preview_box_window.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "U_graphics/raster.h"

namespace ink {

PreviewBox::PreviewBox(const Raster& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    // The size is taken once here, from the raster as it is at construction.
    setFixedSize(picture.width(), picture.height());
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewBox::paintEvent(QPaintEvent*) {
    // The image wraps the raster's own bytes for this paint only, read as 3-byte BGR pixels with
    // the raster's stride.
    const QImage image(picture_.bits(), picture_.width(), picture_.height(),
                       static_cast<qsizetype>(picture_.stride()), QImage::Format_BGR888);
    QPainter(this).drawImage(0, 0, image);
}

void PreviewBox::mousePressEvent(QMouseEvent* event) {
    // Each callback is tested first, as an empty std::function would throw when called.
    if (event->button() == Qt::LeftButton && pressed) pressed(event->position().toPoint());
}

void PreviewBox::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && moved) moved(event->position().toPoint());
}

void PreviewBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && released) released();
}

}  // namespace ink
