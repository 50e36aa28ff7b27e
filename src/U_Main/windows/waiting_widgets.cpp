/*
 * Shows a 48 x 48 animation taken from a horizontal strip of kWaitingFrames frames. The widget
 * stays hidden and lets mouse events pass through. start shows it and raises it above its
 * siblings. While running, the timer advances the frame every 80 ms, wrapping at kWaitingFrames.
 * paintEvent copies the current frame's slice, which begins at frame * 48 in the strip.
 */
#include "U_Main/windows/waiting_widgets.h"

#include <QPainter>

#include "U_Repository/artwork_loader.h"

namespace {
constexpr int kFrameSize = 48;
}  // namespace

TWaitingPicture::TWaitingPicture(QWidget* parent)
    : QWidget(parent), strip_(QString::fromStdString(ink::PictureResource("waiting"))) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kFrameSize, kFrameSize);
    timer_.setInterval(80);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % ink::kWaitingFrames;
        update();
    });
    hide();
}

void TWaitingPicture::start() {
    show();
    raise();
    timer_.start();
}

void TWaitingPicture::stop() {
    timer_.stop();
    hide();
}

void TWaitingPicture::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, strip_, frame_ * kFrameSize, 0, kFrameSize, kFrameSize);
}
