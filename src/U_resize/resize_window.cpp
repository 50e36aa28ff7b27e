/*
 * Builds the resize dialog's controls at fixed places and sends each user action through
 * ink::ResizeFields, then redraws all controls from the fields. Box edits go to BoxEdited, scroll
 * bar moves go to ScrollBarMoved, and the check boxes go to lambdas; each of them changes fields_
 * and then calls ShowFields. ShowFields sets showing_ and blocks the scroll bars' signals, so the
 * values it writes do not come back into the handlers. Showing the dialog runs FormActivate, which
 * loads the recorded source size; OK passes the chosen size to the host, and closing either way
 * shows the parameters window again.
 */
#include "U_resize/resize_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>

#include "U_graphics/effect_host.h"
#include "U_languages/texts.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

TForm10::TForm10(ResizeWindowHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), host_(host) {
    setObjectName("Form10");
    setModal(true);
    CreateControls();
    applyTexts();
}

void TForm10::CreateControls() {
    setFixedSize(430, 200);
    // One row per side. The pointers are taken by reference, so the lambda fills in the member
    // pointers.
    auto row = [this](int y, QLabel*& caption, QLineEdit*& pixels, QLineEdit*& percent,
                      QScrollBar*& bar) {
        caption = new QLabel(this);
        caption->setGeometry(14, y, 90, 24);
        pixels = new QLineEdit(this);
        pixels->setGeometry(104, y, 80, 24);
        percent = new QLineEdit(this);
        percent->setGeometry(196, y, 56, 24);
        auto* mark = new QLabel("%", this);
        mark->setGeometry(256, y, 14, 24);
        bar = new QScrollBar(Qt::Horizontal, this);
        bar->setGeometry(276, y + 3, 140, 18);
        bar->setFocusPolicy(Qt::StrongFocus);
        for (QLineEdit* box : {pixels, percent})
            connect(box, &QLineEdit::textEdited, this, [this, box] { BoxEdited(box); });
        QScrollBar* b = bar;
        // valueChanged also fires for setValue and setRange, which is why ShowFields blocks it and
        // ScrollBarMoved checks focus.
        connect(bar, &QScrollBar::valueChanged, this, [this, b] { ScrollBarMoved(b); });
    };
    row(16, widthCaption_, Edit1, Edit3, ScrollBar1);
    row(50, heightCaption_, Edit2, Edit4, ScrollBar2);

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setGeometry(14, 90, 400, 24);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        // setChecked in ShowFields emits toggled; showing_ drops those signals.
        if (showing_) return;
        fields_.keepRatio = on;
        if (on) {
            ScrollBar1->setFocus();
            // The width leads, and the height is recomputed from it.
            fields_.keepRatioSwitchedOn();
        }
        ShowFields();
    });
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setGeometry(14, 118, 400, 24);
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_) return;
        fields_.desktopSize = on;
        if (on) {
            const QSize desktop = host_.desktopSize();
            // This also switches keepRatio off in the fields, so ShowFields unchecks the ratio
            // box.
            fields_.desktopSizeSwitchedOn(desktop.width(), desktop.height());
        }
        ShowFields();
    });

    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(220, 158, 95, 30);
    Button1->setDefault(true);  // Enter anywhere in the window runs OK
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Button2 = new QPushButton(this);
    Button2->setGeometry(322, 158, 95, 30);
    // Cancel rejects, and done below still runs.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm10::applyTexts() {
    // The captions are numbered entries in the language texts.
    setWindowTitle(Text(153));
    widthCaption_->setText(Text(154));
    heightCaption_->setText(Text(155));
    CheckBox1->setText(Text(156));
    CheckBox2->setText(Text(157));
    Button2->setText(Text(137));
}

void TForm10::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimized. Only
    // a show from the program resets the fields.
    if (!event->spontaneous()) FormActivate();
}

void TForm10::FormActivate() {
    // Asks running effects to stop and lets pending events run before the source windows close and
    // the size is read.
    host_.effects().setCancelRequested(true);
    host_.effects().processMessages();
    host_.closeSourceWindows();
    const QSize source = host_.recordedSourceSize();
    fields_.activate(source.width(), source.height());
    ShowFields();
    Edit3->setFocus();
    // Selected, so the first key typed replaces the 100.
    Edit3->selectAll();
}

void TForm10::ShowFields() {
    showing_ = true;
    const QSignalBlocker b1(ScrollBar1), b2(ScrollBar2);
    ScrollBar1->setRange(1, fields_.maxWidth());
    ScrollBar2->setRange(1, fields_.maxHeight());
    ScrollBar1->setValue(fields_.widthScroll);
    ScrollBar2->setValue(fields_.heightScroll);
    const std::pair<QLineEdit*, const std::string*> boxes[] = {{Edit1, &fields_.width},
                                                               {Edit2, &fields_.height},
                                                               {Edit3, &fields_.widthPercent},
                                                               {Edit4, &fields_.heightPercent}};
    // Only changed boxes are rewritten, so the box being typed in keeps its cursor.
    for (const auto& [box, value] : boxes)
        if (box->text() != Q(*value)) box->setText(Q(*value));
    CheckBox1->setChecked(fields_.keepRatio);
    CheckBox2->setChecked(fields_.desktopSize);
    showing_ = false;
}

void TForm10::BoxEdited(QLineEdit* box) {
    const ink::ResizeSide side =
        box == Edit1 || box == Edit3 ? ink::ResizeSide::Width : ink::ResizeSide::Height;
    const bool percent = box == Edit3 || box == Edit4;
    (box == Edit1   ? fields_.width
     : box == Edit2 ? fields_.height
     : box == Edit3 ? fields_.widthPercent
                    : fields_.heightPercent) = box->text().toStdString();
    const ink::ResizeCorrection correction =
        percent ? fields_.percentEdited(side) : fields_.pixelsEdited(side);
    ShowFields();
    // Called after ShowFields, so the tip describes the corrected text now in the box.
    ExplainCorrection(box, correction);
}

// A box the program corrected says why, next to it, without stopping the typing.
void TForm10::ExplainCorrection(QLineEdit* box, ink::ResizeCorrection correction) {
    if (correction == ink::ResizeCorrection::None) {
        QToolTip::hideText();
        return;
    }
    const bool percent = box == Edit3 || box == Edit4;
    // 300 here matches the percent cap in the fields.
    const int limit = percent                        ? 300
                      : box == Edit1 || box == Edit3 ? fields_.maxWidth()
                                                     : fields_.maxHeight();
    const QString why = correction == ink::ResizeCorrection::NotANumber
                            ? QString("Digits only")
                            : QString("At most %1%2").arg(limit).arg(percent ? " %" : "");
    // The tip appears under the box's lower left corner.
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), why, box);
}

void TForm10::ScrollBarMoved(QScrollBar* bar) {
    // Only moves made on the focused bar outside ShowFields count as the user's.
    if (showing_ || !bar->hasFocus()) return;
    fields_.scrolled(bar == ScrollBar1 ? ink::ResizeSide::Width : ink::ResizeSide::Height,
                     bar->value());
    ShowFields();
}

void TForm10::Button1Click() {
    // The boxes are read again, so OK takes whatever they hold.
    fields_.width = Edit1->text().toStdString();
    fields_.height = Edit2->text().toStdString();
    fields_.resetUnlessNumbers();
    ShowFields();
    // Read after the reset, so a box that is not a number sends the source size.
    host_.resizeSource(fields_.chosenWidth(), fields_.chosenHeight());
    accept();
}

void TForm10::done(int result) {
    QDialog::done(result);
    // done runs for OK, Cancel and Escape alike, so the parameters window comes back after every
    // close.
    host_.showParametersWindow();
}
