/*
 * Runs the modify-source-image window, where five sliders make up a SourceAdjustments and a 150 x
 * 150 preview shows their effect on a part of the source that can be dragged. Releasing a slider
 * or a drag starts Timer1, and 200 ms later Proceed renders the corrected preview. A further
 * change within that time restarts the timer, so only the last state is drawn. Apply sets
 * applySwitch_ around one call of Proceed, which then has the host correct the whole source, and
 * then records a history step. Changed tells Proceed whether there is anything to apply.
 */
#include "U_retouch/modify_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>

#include "U_controls/preview_box_window.h"
#include "U_graphics/effect_host.h"
#include "U_languages/caption_fit_widgets.h"
#include "U_languages/texts.h"
#include "U_retouch/modify_preview.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

struct SliderSpec {
    int caption;  // language entry
    int minimum, maximum, tick;
};

// One row per slider in TrackBar order; caption is a language entry number, and tick also serves
// as the page step.
constexpr SliderSpec kSliders[5] = {
    {159, -ink::kAdjustPercentLimit, ink::kAdjustPercentLimit, 5},
    {160, -ink::kAdjustPercentLimit, ink::kAdjustPercentLimit, 5},
    {161, -ink::kAdjustPercentLimit, ink::kAdjustPercentLimit, 5},
    {162, -ink::kBlurSharpenLimit, ink::kBlurSharpenLimit, 1},
    {163, 0, ink::kSimplificationLimit, 1},
};

}  // namespace

TForm11::TForm11(ModifyWindowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      host_(host),
      preview_(ink::kModifyPreviewSize, ink::kModifyPreviewSize) {
    setObjectName("Form11");
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    CreateControls();
    applyTexts();
}

void TForm11::CreateControls() {
    setFixedSize(520, 262);
    for (int i = 0; i < 5; ++i) {
        const SliderSpec& spec = kSliders[i];
        Label[i] = new QLabel(this);
        Label[i]->setGeometry(14, 8 + 42 * i, 320, 18);
        QSlider* slider = TrackBar[i] = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QString("TrackBar%1").arg(i + 1));
        slider->setGeometry(10, 26 + 42 * i, 330, 22);
        slider->setRange(spec.minimum, spec.maximum);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(spec.tick);
        slider->setPageStep(spec.tick);
        // While the thumb is held down, only the label changes and the release signal below starts
        // the preview. Keyboard and wheel changes arrive with the thumb up, so they start the
        // timer at once.
        connect(slider, &QSlider::valueChanged, this,
                [this, i, slider] { TrackBarChange(i + 1, slider->isSliderDown()); });
        connect(slider, &QSlider::sliderReleased, this, [this, i] {
            TrackBarChange(i + 1, false);
            Button2->setFocus();
        });
    }
    Image1 = new ink::PreviewBox(preview_, this);
    Image1->move(356, 14);
    Image1->pressed = [this](QPoint at) { PreviewPressed(at); };
    Image1->moved = [this](QPoint at) { PreviewMoved(at); };
    Image1->released = [this] { PreviewReleased(); };

    Button3 = new QPushButton(this);
    Button3->setGeometry(356, 176, 150, 28);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    Button2 = new QPushButton(this);
    Button2->setGeometry(170, 224, 180, 30);  // nothing to its left: room for long captions
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Button1 = new QPushButton(this);
    Button1->setGeometry(356, 224, 150, 30);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm11::applyTexts() {
    setWindowTitle(Text(158));
    // Each label shows its caption and the slider value, so it is rebuilt here as well as on every
    // change.
    for (int n = 1; n <= 5; ++n) ShowValue(n);
    Button3->setText(Text(164));
    Button2->setText(Text(165));
    Button1->setText(Text(137));
    for (QPushButton* button : {Button1, Button2, Button3}) ink::FitCaption(button);
}

void TForm11::ShowValue(int n) {
    Label[n - 1]->setText(QString("%1  %2")
                              .arg(Text(kSliders[n - 1].caption).trimmed())
                              .arg(TrackBar[n - 1]->value()));
}

ink::SourceAdjustments TForm11::adjustments() const {
    return {TrackBar[0]->value(), TrackBar[1]->value(), TrackBar[2]->value(), TrackBar[3]->value(),
            TrackBar[4]->value()};
}

void TForm11::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show that the program itself asks for resets the view. A spontaneous show, as when
    // the window system restores the window, keeps PX, PY and the sliders.
    if (!event->spontaneous()) FormShow();
}

void TForm11::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(event);
}

void TForm11::FormShow() {
    Changed = -1;
    const ink::Raster& source = host_.sourcePicture();
    // A source narrower than 260 pixels would show nothing but white from column 110 on.
    PX = ink::ClampModifyOrigin(ink::kModifyPreviewStartLeft, source.width());
    PY = 0;
    ink::ShowSourceInModifyPreview(source, PX, PY, preview_);
    Image1->update();
    // Sliders not already at 0 emit valueChanged here, which sets Changed to 1 and schedules a
    // preview.
    Button3Click();
    raise();
}

void TForm11::FormActivate() {
    Button3->setFocus();
    host_.effects().setCancelRequested(true);  // a running preview of the parameters stops
}

void TForm11::TrackBarChange(int n, bool buttonHeld) {
    ShowValue(n);
    // While the thumb is held, only the label is updated; Changed and the preview wait for the
    // release.
    if (buttonHeld) return;
    Changed = 1;
    Timer1.start(200);
}

void TForm11::Timer1Timer() {
    Timer1.stop();
    host_.effects().setBusy(true);
    Proceed();
}

void TForm11::Proceed() {
    ink::EffectHost& effects = host_.effects();
    effects.setBusy(true);
    // Only Apply, and only after a change since the last show or apply, corrects the whole source.
    // Every other call just renders the corrections on the preview copy.
    if (applySwitch_ && Changed > 0) {
        host_.adjustSource(adjustments());
        // The source now holds the corrections, so the preview shows it plain; rendering it with
        // the slider values again would apply them twice.
        ink::ShowSourceInModifyPreview(host_.sourcePicture(), PX, PY, preview_);
        Changed = -1;
        host_.armParametersPreview(100);
    } else {
        ink::RenderModifyPreview(effects, host_.meanColour(), host_.sourcePicture(), PX, PY,
                                 preview_, adjustments());
    }
    Image1->update();
    effects.setBusy(false);
}

void TForm11::Button1Click() {
    close();
}

void TForm11::Button2Click() {
    Timer1.stop();  // the applied pictures replace any pending preview
    // applySwitch_ is true for this one call of Proceed only.
    applySwitch_ = true;
    Proceed();
    applySwitch_ = false;
    // The source becomes a history step even when Proceed found no change to apply.
    host_.recordSourceStep();
    if (isVisible()) close();
}

void TForm11::Button3Click() {
    for (QSlider* slider : TrackBar) slider->setValue(0);
}

void TForm11::PreviewPressed(QPoint at) {
    dragging_ = true;
    dragPoint_ = at;
}

void TForm11::PreviewMoved(QPoint at) {
    if (!dragging_) return;
    const ink::Raster& source = host_.sourcePicture();
    // Dragging the pointer 10 pixels right lowers PX by 10, so the picture follows the pointer;
    // both origins stay within the source.
    PX = ink::ClampModifyOrigin(PX - (at.x() - dragPoint_.x()), source.width());
    PY = ink::ClampModifyOrigin(PY - (at.y() - dragPoint_.y()), source.height());
    dragPoint_ = at;
    // During a drag only the plain source part is shown; the corrected preview follows 200 ms
    // after the release.
    ink::ShowSourceInModifyPreview(source, PX, PY, preview_);
    Image1->update();
}

void TForm11::PreviewReleased() {
    dragging_ = false;
    Timer1.start(200);
}
