/*
 * Draws a small frameless, always-on-top tool window with a twelve-spoke spinner and a wait text.
 * Its timer runs only while the window is shown. Escape goes to onEscape when one is set and is
 * otherwise handled as usual.
 */
#include "U_Main/windows/delay_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "U_languages/texts.h"

TForm15::TForm15(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Form15");
    setFixedSize(300, 64);
    Timer1 = new QTimer(this);
    Timer1->setInterval(80);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] {
        // The phase cycles 0 to 11, so at 80 ms per tick the spinner turns once every 960 ms.
        phase_ = (phase_ + 1) % 12;
        update();
    });
}

void TForm15::showEvent(QShowEvent*) {
    Timer1->start();
}

void TForm15::hideEvent(QHideEvent*) {
    Timer1->stop();
}

void TForm15::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && onEscape) {
        onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm15::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(48, 50, 54));
    p.setPen(QColor(90, 94, 100));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QPointF centre(32, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        // The spoke whose index equals the phase has age 0 and is fully opaque (alpha 255). Each
        // spoke behind it loses 18, so the oldest, at age 11, has alpha 255 - 198 = 57.
        const int age = (phase_ - i + 12) % 12;
        p.setBrush(QColor(230, 230, 230, 255 - age * 18));
        p.setPen(Qt::NoPen);
        p.save();
        p.translate(centre);
        // Twelve spokes 30 degrees apart fill the full circle around a centre 32 px from the left
        // edge.
        p.rotate(i * 30);
        p.drawRoundedRect(QRectF(-2, -16, 4, 8), 2, 2);
        p.restore();
    }
    p.setPen(QColor(230, 230, 230));
    p.drawText(rect().adjusted(60, 0, -8, 0), Qt::AlignVCenter,
               QString::fromStdString(ink::text(18)));
}
