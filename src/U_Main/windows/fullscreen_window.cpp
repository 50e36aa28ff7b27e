/*
 * Shows a picture at a given screen rectangle over a background, and any click or key closes the
 * window.
 */
#include "U_Main/windows/fullscreen_window.h"

#include <QPainter>

TForm7::TForm7(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Form7");
    // paintEvent always covers the whole window before drawing the picture, so Qt need not erase
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TForm7::setPicture(const QImage& picture, const QRect& placement) {
    picture_ = picture;
    placement_ = placement;
    update();
}

void TForm7::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The background is used only when it covers the window in both directions. The offsets are
    // then zero or negative, so a 2000-px-wide image in a 1920-px window draws at x = -40,
    // centred.
    if (!background_.isNull() && background_.width() >= width() && background_.height() >= height())
        p.drawImage((width() - background_.width()) / 2, (height() - background_.height()) / 2,
                    background_);
    else
        p.fillRect(rect(), QColor(0x2A, 0x2A, 0x2A));
    p.drawImage(placement_.topLeft(), picture_);
}

void TForm7::mousePressEvent(QMouseEvent*) {
    close();
}

void TForm7::keyPressEvent(QKeyEvent*) {
    close();
}
