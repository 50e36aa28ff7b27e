/*
 * Builds the fixed 520 x 300 start-up splash, a frameless, always-on-top window holding a grey
 * percentage label and a version label kept hidden until animated. setPercentage changes the label
 * and repaints at once, so start-up code that has not yet returned to the event loop still shows
 * progress. AnimateVersionLabel reveals the version label and slowly raises its red component
 * inside a loop that pumps events and sleeps. paintEvent draws the splash picture when one is
 * available, and otherwise draws a pencil-stroke fallback with the program's name.
 */
#include "U_Main/windows/splash_window.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include "U_Main/windows/artwork_widgets.h"
#include "U_Main/settings/version.h"

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("SplashForm");
    setFixedSize(520, 300);
    // paintEvent fills the whole rectangle before anything else, so Qt can skip erasing the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Label1 = new QLabel("0 %", this);
    Label1->setGeometry(24, 262, 120, 20);
    Label1->setStyleSheet("color: rgb(110, 110, 110);");
    Label2 = new QLabel(ink::VersionText(), this);
    Label2->setGeometry(376, 262, 124, 20);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->hide();
}

void TSplashForm::setPercentage(const QString& text) {
    Label1->setText(text);
    // repaint paints synchronously, unlike update, which would wait for an event loop that
    // start-up may not be running yet.
    repaint();
}

QString TSplashForm::percentage() const {
    return Label1->text();
}

void TSplashForm::AnimateVersionLabel() {
    Label2->show();
    // The red component steps from 25 to 254 (step 20381 is the last multiple of 89). Events are
    // pumped every 35 steps. The loop sleeps 1 ms on 133 of the steps, so it runs for at least
    // about 133 ms.
    for (int step = 0; step <= 20460; ++step) {
        if (step % 89 == 0)
            Label2->setStyleSheet(QString("color: rgb(%1, 25, 25);").arg(25 + step / 89));
        if (step % 35 == 0) QCoreApplication::processEvents();
        if (step % 155 == 0) QThread::msleep(1);
    }
}

void TSplashForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // A non-null picture is stretched over the whole widget, and none of the fallback drawing
    // below runs.
    const QImage art = SplashPicture();
    if (!art.isNull()) {
        p.drawImage(rect(), art);
        return;
    }
    // A few pencil strokes and the program's name.
    QPen pen(QColor(60, 60, 60), 2.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    QPainterPath swirl;
    swirl.moveTo(60, 170);
    swirl.cubicTo(120, 60, 220, 220, 300, 120);
    swirl.cubicTo(340, 70, 420, 90, 460, 150);
    p.drawPath(swirl);
    pen.setWidthF(1.0);
    pen.setColor(QColor(150, 150, 150));
    p.setPen(pen);
    for (int i = 0; i < 18; ++i) p.drawLine(300 + i * 9, 196, 330 + i * 9, 150);
    p.setPen(QColor(30, 30, 30));
    QFont title = font();
    title.setPointSize(30);
    title.setWeight(QFont::Light);
    p.setFont(title);
    p.drawText(QRect(0, 190, width(), 50), Qt::AlignHCenter, "Inkmorphosis");
    p.setPen(QColor(200, 200, 200));
    // Shrinking by one pixel keeps the right and bottom border lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
