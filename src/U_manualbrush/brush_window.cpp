/*
 * TForm13 keeps two sliders, for brush size and strength, and a picture of the resulting brush,
 * and tells its BrushWindowHost when either changes. Every slider change, whether from dragging or
 * from the wheel through WheelTurned, runs TrackBarChange. That redraws the preview and then calls
 * brushChanged. The window places itself beside the main window on its first show and reports its
 * closing to the host.
 */
#include "U_manualbrush/brush_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>

#include "U_controls/preview_box_window.h"
#include "U_graphics/resample.h"
#include "U_graphics/retouch_brush.h"
#include "U_languages/texts.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

}  // namespace

TForm13::TForm13(BrushWindowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      host_(host),
      Image4_(ink::MakeBrushShape()),
      preview_(ink::kBrushShapeSize, ink::kBrushShapeSize) {
    setObjectName("Form13");
    // Controls come first, because applyTexts writes into the captions and DrawPreview reads the
    // sliders.
    CreateControls();
    applyTexts();
    DrawPreview();
}

void TForm13::CreateControls() {
    setFixedSize(224, 330);
    Image1 = new ink::PreviewBox(preview_, this);
    Image1->move(12, 12);
    Image1->setCursor(Qt::ArrowCursor);
    auto slider = [this](int y, int lo, int hi, int value, QLabel*& caption) {
        caption = new QLabel(this);
        caption->setGeometry(12, y, 200, 18);
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setGeometry(12, y + 18, 200, 24);
        s->setRange(lo, hi);
        s->setValue(value);
        s->setPageStep(5);
        // valueChanged also fires for setValue calls, so WheelTurned's changes reach
        // TrackBarChange and the host as well.
        connect(s, &QSlider::valueChanged, this, [this] { TrackBarChange(); });
        // Releasing a slider hands the keys back to the window.
        connect(s, &QSlider::sliderReleased, this, [this] { FocusButton1->setFocus(); });
        return s;
    };
    TrackBar1 =
        slider(220, ink::kBrushSizeMin, ink::kBrushSizeMax, ink::kBrushSizeDefault, sizeCaption_);
    TrackBar2 = slider(270, ink::kBrushStrengthMin, ink::kBrushStrengthMax, ink::kBrushStrengthMax,
                       strengthCaption_);
    FocusButton1 = new QPushButton(this);
    FocusButton2 = new QPushButton(this);
    for (QPushButton* b : {FocusButton1, FocusButton2}) {
        // One-pixel flat buttons lowered beneath the other controls take focus without being seen.
        b->setGeometry(0, 0, 1, 1);
        b->setFlat(true);
        b->lower();
    }
}

void TForm13::applyTexts() {
    setWindowTitle(Text(203));
    sizeCaption_->setText(Text(52));
    strengthCaption_->setText(Text(50));
}

int TForm13::brushSize() const {
    return TrackBar1->value();
}

int TForm13::strength() const {
    return TrackBar2->value();
}

void TForm13::DrawPreview() {
    const int size = brushSize();
    ink::Raster brush(size, size);
    // The brush shape is resampled to the chosen size and weighed by strength, then centred on
    // point (100, 100) of the preview. A size of 51 starts at 75.
    ink::ResizeBitmap(Image4_, brush);
    ink::WeighBrushPicture(brush, strength());
    preview_.fill(ink::kWhite);
    preview_.draw(brush, 100 - size / 2, 100 - size / 2);
    Image1->update();
}

void TForm13::TrackBarChange() {
    DrawPreview();
    host_.brushChanged();
}

void TForm13::WheelTurned(int delta) {
    const int size = brushSize();
    // A negative delta grows the brush by 5, up to the maximum. A positive delta shrinks it by 5,
    // dropping to the minimum once below 10, so 7 becomes kBrushSizeMin.
    if (delta < 0)
        TrackBar1->setValue(std::min(size + 5, ink::kBrushSizeMax));
    else if (delta > 0)
        TrackBar1->setValue(size >= 10 ? size - 5 : ink::kBrushSizeMin);
}

void TForm13::wheelEvent(QWheelEvent* event) {
    WheelTurned(event->angleDelta().y());
    event->accept();
}

void TForm13::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first non-spontaneous show places the window; later shows keep wherever the user
    // moved it.
    if (event->spontaneous() || placed_) return;
    placed_ = true;
    const QRect main = host_.mainWindowGeometry();
    move(main.left() + 25, main.top() + 140);
    DrawPreview();
}

void TForm13::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    host_.brushWindowClosed();
}
