/*
 * Builds the frames window and ties it to the host's frame settings: every control writes its
 * value straight into host_.engine().frame, and each change restarts the single-shot Timer1 with a
 * delay, so a run of quick changes ends in one preview render. When the timer fires, Timer1Timer
 * renders through RenderFramePreview into preview_ and Image1 shows a copy. Each showing reloads
 * the controls from the settings in FormActivate and arms a first render; closing stops a pending
 * one. TUpDown supplies the clamped arrow pairs beside the number boxes.
 */
#include "frames_window.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "U_Main/pipeline/engine_state.h"
#include "U_languages/texts.h"
#include "apply_frame.h"
#include "brushstroke_border.h"
#include "frame_preview.h"

namespace {

using ink::Colour;

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

QColor ToQColor(Colour c) {
    return QColor(ink::ColourRed(c), ink::ColourGreen(c), ink::ColourBlue(c));
}
Colour FromQColor(const QColor& c) {
    return ink::RgbColour(c.red(), c.green(), c.blue());
}

// QImage only wraps the raster's bytes, so copy() detaches the pixmap from them before preview_ is
// replaced by the next render.
QPixmap ToPixmap(const ink::Raster& r) {
    return QPixmap::fromImage(QImage(r.bits(), r.width(), r.height(),
                                     static_cast<qsizetype>(r.stride()), QImage::Format_BGR888)
                                  .copy());
}

// The swap picture: two arrows between the swatches.
QPixmap SwapPicture() {
    // A 20 x 40 transparent picture: a vertical shaft from y 4 to 36 with a two-line head at each
    // end.
    QPixmap p(20, 40);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 200, 200), 2));
    painter.drawLine(10, 4, 10, 36);
    painter.drawLine(10, 4, 5, 10);
    painter.drawLine(10, 4, 15, 10);
    painter.drawLine(10, 36, 5, 30);
    painter.drawLine(10, 36, 15, 30);
    return p;
}

// Text numbers of the six style names, indexed by style.
constexpr int kStyleTexts[6] = {121, 122, 123, 124, 125, 232};

}  // namespace

// Two 12-pixel arrow buttons stacked in a 17 x 24 widget; auto-repeat turns a held arrow into a
// run of steps, and the release after it calls onRelease.
TUpDown::TUpDown(int min, int max, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), position_(min) {
    setFixedSize(17, 24);
    auto arrow = [this](Qt::ArrowType type, int top, int delta) {
        auto* b = new QToolButton(this);
        b->setArrowType(type);
        b->setGeometry(0, top, 17, 12);
        b->setStyleSheet(
            "QToolButton { padding: 0; }");  // a button's usual padding hides the arrow
        b->setAutoRepeat(true);
        connect(b, &QToolButton::clicked, this, [this, delta] { step(delta); });
        connect(b, &QToolButton::released, this, [this] {
            if (onRelease) onRelease();
        });
    };
    arrow(Qt::UpArrow, 0, 1);
    arrow(Qt::DownArrow, 12, -1);
}

void TUpDown::setPosition(int v) {
    position_ = std::clamp(v, min_, max_);
}

// onChange runs only when the clamped position moved, so clicks at a limit do nothing; setPosition
// alone never calls it.
void TUpDown::step(int delta) {
    const int before = position_;
    setPosition(position_ + delta);
    if (position_ != before && onChange) onChange();
}

TForm5::TForm5(FramesWindowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Dialog), host_(host), preview_(ink::BlankFramePreview()) {
    setObjectName("Form5");
    chooseColour = [](const QColor& current, QWidget* parent) {
        QColorDialog dialog(current, parent);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);  // kept over the frames window
        return dialog.exec() == QDialog::Accepted ? dialog.currentColor() : QColor();
    };
    // The widgets must exist before the texts, swatches and blank preview are put on them.
    CreateControls();
    applyTexts();
    ShowSwatches();
    Image1->setPixmap(ToPixmap(preview_));
}

void TForm5::CreateControls() {
    setFixedSize(460, 300);
    auto label = [this](int x, int y, int w) {
        auto* l = new QLabel(this);
        l->setGeometry(x, y, w, 20);
        return l;
    };
    Label1 = label(10, 10, 220);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(10, 30, 212, 24);
    // Six empty items, one per style, named later by applyTexts; activated fires only on a user's
    // choice, so FormActivate's setCurrentIndex does not write the style back.
    for (int i = 0; i < 6; ++i) ComboBox1->addItem(QString());
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });

    Label2 = label(10, 64, 120);
    Shape1 = new QLabel(this);
    Shape1->setGeometry(140, 64, 40, 20);
    Label3 = label(10, 94, 120);
    Shape2 = new QLabel(this);
    Shape2->setGeometry(140, 94, 40, 20);
    // Clicks on the swatches reach eventFilter, which opens the colour dialog.
    for (QLabel* s : {Shape1, Shape2}) {
        s->setFrameShape(QFrame::Box);
        s->setAutoFillBackground(true);
        s->installEventFilter(this);
    }
    Image2 = new QLabel(this);
    Image2->setGeometry(190, 69, 20, 40);
    Image2->setPixmap(SwapPicture());
    Image2->installEventFilter(this);

    Label4 = label(10, 126, 120);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(140, 124, 50, 24);
    // Four characters hold the largest margin, 1000; Edit2's three hold 500.
    Edit1->setMaxLength(4);
    UpDown1 = new TUpDown(0, 1000, this);
    UpDown1->move(190, 124);

    UpDown2 = new TUpDown(1, 12, this);
    // UpDown2 and UpDown3 share one place; applyVisibility shows at most one of them.
    UpDown2->move(226, 30);  // clear of the preview at 250
    UpDown3 = new TUpDown(1, 5, this);
    UpDown3->move(226, 30);
    UpDown4 = new TUpDown(1, 5, this);
    UpDown4->hide();  // kept only for the settings file

    Label5 = label(10, 158, 120);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(140, 156, 50, 24);
    Edit2->setMaxLength(3);
    UpDown5 = new TUpDown(0, 500, this);
    UpDown5->move(190, 156);

    // Each slider runs -255..255 beside a coloured letter; they share rows with the triptych's
    // spacing box, but applyVisibility shows the two sets for different styles.
    auto slider = [this](int y, QLabel*& mark, const char* letter, const char* colour) {
        mark = new QLabel(letter, this);
        mark->setGeometry(10, y, 14, 20);
        mark->setStyleSheet(QString("color: %1; font-weight: bold").arg(colour));
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setGeometry(26, y, 204, 20);
        s->setRange(-255, 255);
        s->setTickPosition(QSlider::NoTicks);
        connect(s, &QSlider::valueChanged, this, [this] { OffsetChange(); });
        return s;
    };
    TrackBar1 = slider(158, RedMark, "R", "#e04040");
    TrackBar2 = slider(184, GreenMark, "G", "#40c040");
    TrackBar3 = slider(210, BlueMark, "B", "#4060ff");

    Image1 = new QLabel(this);
    Image1->setGeometry(250, 10, ink::kFramePreviewSize, ink::kFramePreviewSize);

    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(370, 260, 80, 28);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    // Single-shot and restarted by every armPreview, so only the last change's delay counts.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // The handlers below write into the host's settings through f; the preview follows only
    // through armPreview.
    ink::FrameSettings& f = host_.engine().frame;
    UpDown1->onChange = [this, &f] {
        f.margin = UpDown1->position();
        Edit1->setText(QString::number(f.margin));
        // With the brushstroke style, held arrows only update the number; onRelease then renders
        // once.
        if (f.style != 5) armPreview(300);
    };
    UpDown1->onRelease = [this, &f] {
        if (f.style == 5) armPreview(100);  // the border is slow: only once the arrow is let go
    };
    UpDown2->onChange = [this, &f] {
        f.realisticNumber = UpDown2->position();
        armPreview(300);
    };
    UpDown3->onChange = [this, &f] {
        f.colouredNumber = UpDown3->position();
        armPreview(300);
    };
    // Releasing either number arrow renames the combo's realistic and coloured items with the new
    // number.
    UpDown2->onRelease = UpDown3->onRelease = [this] { NumberReleased(); };
    UpDown5->onChange = [this, &f] {
        f.panelSpacing = UpDown5->position();
        Edit2->setText(QString::number(f.panelSpacing));
        armPreview(300);
    };
    // textEdited comes only from typing, so EditChange's own setText does not re-enter here;
    // Edit1's preview is armed by the key filter instead.
    connect(Edit1, &QLineEdit::textEdited, this, [this, &f] {
        EditChange(Edit1, UpDown1);
        f.margin = UpDown1->position();
    });
    connect(Edit2, &QLineEdit::textEdited, this, [this, &f] {
        EditChange(Edit2, UpDown5);
        f.panelSpacing = UpDown5->position();
        armPreview(300);
    });
    Edit1->installEventFilter(this);
}

// Items 2 and 3 carry the current numbers: with realisticNumber 7, item 2 reads as its name, a
// space and 7.
void TForm5::applyTexts() {
    setWindowTitle(Text(115));
    Label1->setText(Text(116));
    Label2->setText(Text(117));
    Label3->setText(Text(118));
    Label4->setText(Text(119));
    Label5->setText(Text(120));
    for (int i = 0; i < 6; ++i) ComboBox1->setItemText(i, Text(kStyleTexts[i]));
    const ink::FrameSettings& f = host_.engine().frame;
    ComboBox1->setItemText(2, Text(123) + " " + QString::number(f.realisticNumber));
    ComboBox1->setItemText(3, Text(124) + " " + QString::number(f.colouredNumber));
}

void TForm5::ShowModal() {
    // A local loop, polled every 50 ms, returns once the window is hidden, which close() does.
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (!isVisible()) loop.quit();
    });
    poll.start(50);
    loop.exec();
}

void TForm5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every showing reloads the controls from the settings.
    FormActivate();
}

void TForm5::FormActivate() {
    const ink::FrameSettings& f = host_.engine().frame;
    // Clamped so an out-of-range stored style still selects an item.
    ComboBox1->setCurrentIndex(std::clamp(f.style, 0, 5));
    UpDown1->setPosition(f.margin);
    UpDown2->setPosition(f.realisticNumber);
    UpDown3->setPosition(f.colouredNumber);
    UpDown4->setPosition(f.spareNumber);
    UpDown5->setPosition(f.panelSpacing);
    Edit1->setText(QString::number(UpDown1->position()));
    Edit2->setText(QString::number(UpDown5->position()));
    // Without the blockers, setting the red slider would run OffsetChange, which copies the two
    // sliders not yet set back into the settings, overwriting the stored green and blue offsets;
    // OffsetChange runs once after all three are set.
    const QSignalBlocker b1(TrackBar1), b2(TrackBar2), b3(TrackBar3);
    TrackBar1->setValue(f.redOffset);
    TrackBar2->setValue(f.greenOffset);
    TrackBar3->setValue(f.blueOffset);
    applyTexts();
    OffsetChange();
    ShowSwatches();
    applyVisibility();
    armPreview(200);
}

// The margin controls stay visible for every style; styles 0 and 5 show nothing else.
void TForm5::applyVisibility() {
    const int style = host_.engine().frame.style;
    const bool lined = style == 1, realistic = style == 2, coloured = style == 3,
               triptych = style == 4;
    Label3->setVisible(lined);
    Shape2->setVisible(lined);
    Image2->setVisible(lined);
    UpDown2->setVisible(realistic);
    UpDown3->setVisible(coloured);
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBar1, TrackBar2, TrackBar3, RedMark,
                                                      GreenMark, BlueMark})
        w->setVisible(coloured);
    Label5->setVisible(triptych);
    Edit2->setVisible(triptych);
    UpDown5->setVisible(triptych);
}

void TForm5::ComboBox1Change() {
    host_.engine().frame.style = ComboBox1->currentIndex();
    applyVisibility();
    armPreview(200);
}

void TForm5::NumberReleased() {
    applyTexts();
}

void TForm5::OffsetChange() {
    ink::FrameSettings& f = host_.engine().frame;
    f.redOffset = TrackBar1->value();
    f.greenOffset = TrackBar2->value();
    f.blueOffset = TrackBar3->value();
    for (QSlider* s : {TrackBar1, TrackBar2, TrackBar3}) s->setToolTip(QString::number(s->value()));
    // Renders are armed only while the window is visible.
    if (isVisible()) armPreview(200);
}

// A number box: digits within the arrows' range move the arrows; anything else puts their
// position back. An empty box is left empty while the user types.
void TForm5::EditChange(QLineEdit* edit, TUpDown* upDown) {
    // With Edit1's range 0..1000, typing 250 moves the arrows, while 1200 or 12a puts the current
    // position back in the box.
    const QString t = edit->text();
    if (t.isEmpty()) return;
    const std::string s = t.toStdString();
    if (ink::IsNumber(s.c_str()) && t.toInt() <= upDown->maximum() &&
        t.toInt() >= upDown->minimum())
        upDown->setPosition(t.toInt());
    else
        edit->setText(QString::number(upDown->position()));
}

void TForm5::ShowSwatches() {
    const ink::FrameSettings& f = host_.engine().frame;
    // The swatches are painted through style sheets with the colour's #rrggbb name.
    Shape1->setStyleSheet("background: " + ToQColor(f.FrameFillColor).name());
    Shape2->setStyleSheet("background: " + ToQColor(f.FrameLineColor).name());
}

void TForm5::Shape1MouseDown() {
    ink::FrameSettings& f = host_.engine().frame;
    const QColor c = chooseColour(ToQColor(f.FrameFillColor), this);
    // An invalid colour means the dialog was cancelled; the setting stays as it was.
    if (!c.isValid()) return;
    f.FrameFillColor = FromQColor(c);
    ShowSwatches();
    armPreview(200);
}

void TForm5::Shape2MouseDown() {
    ink::FrameSettings& f = host_.engine().frame;
    const QColor c = chooseColour(ToQColor(f.FrameLineColor), this);
    if (!c.isValid()) return;
    f.FrameLineColor = FromQColor(c);
    ShowSwatches();
    armPreview(200);
}

void TForm5::Image2Click() {
    ink::FrameSettings& f = host_.engine().frame;
    std::swap(f.FrameFillColor, f.FrameLineColor);
    ShowSwatches();
    armPreview(50);
}

void TForm5::armPreview(int milliseconds) {
    Timer1->start(milliseconds);
}

int TForm5::pendingPreviewInterval() const {
    // 0 when no render is pending, else the delay last armed.
    return Timer1->isActive() ? Timer1->interval() : 0;
}

void TForm5::Timer1Timer() {
    Timer1->stop();
    // A fresh context each render, so it sees the settings as they are now; RenderFramePreview
    // replaces preview_ itself.
    ink::EffectContext ctx = host_.engine().context(host_.effects());
    const QSize shown = host_.shownSourceSize();
    ink::RenderFramePreview(ctx, host_.sourcePicture(), shown.width(), shown.height(), preview_,
                            ink::BorderStrokePainter());
    ShowPreview();
}

void TForm5::ShowPreview() {
    Image1->setPixmap(ToPixmap(preview_));
}

void TForm5::closeEvent(QCloseEvent* event) {
    // Stopping the timer keeps a pending render from running after the window has closed.
    Timer1->stop();
    QWidget::closeEvent(event);
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Shape1) Shape1MouseDown();
        if (watched == Shape2) Shape2MouseDown();
        if (watched == Image2) Image2Click();
    }
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return or Enter in the margin box closes the window and is consumed; any other key arms
        // a 500 ms render, which lands after textEdited has already stored the new margin.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            close();
            return true;
        }
        armPreview(500);
    }
    return QWidget::eventFilter(watched, event);
}
