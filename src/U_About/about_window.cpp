#include "U_About/about_window.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "U_Main/settings/version.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_Repository/artwork_loader.h"
#include "U_copyright/copyright_window.h"
#include "U_languages/texts.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

// How fast the logo turns: strip columns per second (a turn of the 1225 columns in about 5 s).
constexpr int kColumnsPerSecond = 250;
// About 60 repaints a second; the position comes from the clock, not from counting ticks, so a
// late tick skips columns rather than slowing the turn.
constexpr int kTurnTickMs = 16;

// One clock shared by every about box, restarted on each activation.
QElapsedTimer& TurnClock() {
    static QElapsedTimer clock;
    return clock;
}

}  // namespace

TForm3::TForm3(InfoWindowHost& host, QWidget* parent)
    : QDialog(parent), host_(host), cylinder_(ink::MakeCylinderTable()) {
    setObjectName("Form3");
    setModal(true);
    showCopyright = [this] {
        TCopyright copyright(host_.languageName(), this);
        copyright.exec();
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setStyleSheet("#Panel1 { background: white; border: 1px solid #b8b8b8; }");
    // The panel is 10 px wider than the picture on each side, matching the label's placement at
    // (10, 10).
    Panel1->setFixedSize(ink::kAboutPictureWidth + 20, ink::kAboutPictureHeight + 20);
    Image2 = new QLabel(Panel1);
    Image2->setGeometry(10, 10, ink::kAboutPictureWidth, ink::kAboutPictureHeight);
    column->addWidget(Panel1, 0, Qt::AlignHCenter);
    Label1 = new QLabel(this);
    Label3 = new QLabel(QString::fromUtf8(ink::LegalNoticeTitle(true)), this);
    Label4 = new QLabel(QString::fromUtf8(ink::LegalNoticeTitle(false)), this);
    for (QLabel* label : {Label1, Label3, Label4}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        column->addWidget(label);
    }
    Label1->setStyleSheet("color: #4a90d9; text-decoration: underline;");
    for (QLabel* label : {Label3, Label4}) label->setStyleSheet("font-size: 8pt;");
    // Fixes the dialog to its layout's size hint.
    column->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    // Fires once, 300 ms after the turning ends, to close the box.
    Timer1->setSingleShot(true);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    TurnTimer = new QTimer(this);
    TurnTimer->setInterval(kTurnTickMs);
    connect(TurnTimer, &QTimer::timeout, this, [this] { RotateCylinder(); });

    FormCreate();
    applyTexts();
}

void TForm3::FormCreate() {
    strip_ = ink::Raster(ink::kLogoStripWidth, ink::kLogoStripHeight);
    // The QImage wraps the strip's own bytes and stride, so painting on it draws straight into the
    // strip; BGR888 matches its blue, green, red order.
    QImage view(strip_.bits(), strip_.width(), strip_.height(),
                static_cast<qsizetype>(strip_.stride()), QImage::Format_BGR888);
    QPainter p(&view);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(250, 0, QImage(QString::fromStdString(ink::PictureResource("logo"))));
    QFont version("Arial");
    version.setPointSize(11);
    p.setFont(version);
    p.setPen(Qt::red);
    p.drawText(QRect(535, 82, 400, 28), Qt::AlignLeft | Qt::AlignTop, ink::VersionText());
    QFont copyright("Arial");
    copyright.setPointSize(15);
    p.setFont(copyright);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRect(640, 40, 580, 40), Qt::AlignLeft | Qt::AlignTop,
               QString::fromUtf8("© 2009-2025 The Inkmorphosis developers"));
    p.end();
    ClosingFlag = false;
}

void TForm3::applyTexts() {
    setWindowTitle(Text(23));
    const QString host = ink::HostOf(host_.webAddresses().site());
    Label1->setText(QString::fromStdString(ink::TextWithHost(40, host.toStdString())));
    Label1->setToolTip(Text(41));
    // With no host in the site address the label is hidden rather than shown without one.
    Label1->setVisible(!host.isEmpty());
    // French shows only the French legal label; any other language shows the English one.
    const bool french = host_.languageName() == "French";
    Label3->setVisible(french);
    Label4->setVisible(!french);
}

bool TForm3::turning() const {
    return TurnTimer->isActive();
}

void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    applyTexts();
    FormActivate();
}

void TForm3::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Regaining focus also calls FormActivate, which returns at once while the logo is turning or
    // the close is pending.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TForm3::FormActivate() {
    // Once a close was asked for, the box is on its way out.
    if (turning() || Timer1->isActive()) return;
    ClosingFlag = false;
    // Position 0 is drawn before the timer starts, so the first frame shows without waiting a
    // tick.
    picture_ = ink::Raster(ink::kAboutPictureWidth, ink::kAboutPictureHeight);
    TurnClock().start();
    position_ = 0;
    ink::RotateCylinderFrame(strip_, position_, cylinder_, picture_);
    ShowPicture();
    TurnTimer->start();
}

void TForm3::RotateCylinder() {
    if (ClosingFlag) {
        EndTurning();
        return;
    }
    // Multiplying before dividing keeps integer precision: after 2 s, 2000 * 250 / 1000 = 500
    // columns; the modulo wraps past the strip's width.
    position_ =
        static_cast<int>(TurnClock().elapsed() * kColumnsPerSecond / 1000 % ink::kLogoStripWidth);
    ink::RotateCylinderFrame(strip_, position_, cylinder_, picture_);
    ShowPicture();
}

void TForm3::ShowPicture() {
    Image2->setPixmap(QPixmap::fromImage(RasterToImage(picture_)));
}

void TForm3::EndTurning() {
    TurnTimer->stop();
    Timer1->start();
}

void TForm3::Timer1Timer() {
    Timer1->stop();
    done(QDialog::Accepted);
}

void TForm3::closeEvent(QCloseEvent* event) {
    // Refused: the turning ends first, then Timer1 closes the box.
    ClosingFlag = true;
    // While a tick or Timer1 is pending, setting the flag is enough, since the next tick ends the
    // turning.
    if (!turning() && !Timer1->isActive()) EndTurning();
    // Every close request is refused; only Timer1's done() ends the dialog.
    event->ignore();
}

void TForm3::reject() {
    // ESC takes the same refused-then-delayed close path instead of rejecting at once.
    close();
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label1) {
            Label1Click();
            // Consuming the release keeps the label from handling it further.
            return true;
        }
        if (watched == Label3 || watched == Label4) {
            Label3Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3::Label1Click() {
    host_.openWebPage(host_.webAddresses().site());
    close();
}

void TForm3::Label3Click() {
    setWindowOpacity(0.0);
    showCopyright();
    setWindowOpacity(1.0);
}
