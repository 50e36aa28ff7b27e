/*
 * Builds the add-text window and sends nearly every control change through Edit1Change, which
 * stores the value in the settings, has the engine's text overlay place and redraw the text on the
 * host's drawing, copies the overlay's ranges and positions into the scroll bars and boxes, and
 * repaints. The settings and the overlay belong to the host's engine state, not to the window, so
 * they outlast it. Showing the window loads the controls from the settings and prepares the
 * overlay with FormActivate; until then Edit1Change only stores the text. OK hands the text to the
 * overlay's Button1Click, records a history step and closes; a close with the text still shown
 * calls the overlay's FormClose.
 */
#include "text_window.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include "U_Main/pipeline/engine_state.h"
#include "U_controls2/apply_frame.h"
#include "U_languages/texts.h"
#include "text_rendering.h"

namespace {

// The interface string that ink::text gives for number n, as a QString.
QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

// An empty name leaves the QFont default family, in keeping with TextFont's rule that empty means
// the platform's general font. The colour is not carried; the colour dialog handles it separately.
QFont ToQFont(const ink::TextFont& f) {
    QFont font;
    if (!f.name.empty()) font.setFamily(QString::fromStdString(f.name));
    font.setPointSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeout);
    return font;
}

// QFont::pointSize is -1 for a font sized in pixels, so the stored size then stays as it was. The
// colour is left untouched.
void TakeFont(ink::TextFont& f, const QFont& font) {
    f.name = font.family().toStdString();
    if (font.pointSize() > 0) f.size = font.pointSize();
    f.bold = font.bold();
    f.italic = font.italic();
    f.underline = font.underline();
    f.strikeout = font.strikeOut();
}

}  // namespace

// The dialog functions are set before the controls exist, and tests can replace them after
// construction. The main window's actions are added so that their keys also work while this tool
// window has focus.
TForm9::TForm9(TextWindowHost& host, QWidget* parent) : QWidget(parent, Qt::Tool), host_(host) {
    setObjectName("Form9");
    chooseFont = [](const QFont& current, QWidget* parent) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, parent);
        if (!ok) return std::nullopt;
        return font;
    };
    chooseColour = [](const QColor& current, QWidget* parent) {
        return QColorDialog::getColor(current, parent);
    };
    CreateControls();
    applyTexts();
    addActions(host_.mainWindowCommands());
}

// The window keeps no text state of its own; both accessors reach into the host's engine state.
ink::TextOverlay& TForm9::overlay() {
    return host_.engine().textOverlay;
}

ink::TextSettings& TForm9::settings() {
    return host_.engine().text;
}

void TForm9::CreateControls() {
    setFixedSize(420, 200);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(10, 10, 400, 26);
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });

    BitBtn1 = new QPushButton(this);
    BitBtn1->setGeometry(10, 44, 120, 28);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    BitBtn2 = new QPushButton(this);
    BitBtn2->setGeometry(140, 44, 120, 28);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setGeometry(270, 44, 140, 28);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] {
        settings().shadow = CheckBox1->isChecked();
        Edit1Change();
    });

    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(10, 80, 250, 26);
    // Ten empty entries, one for each position value 0..9, so an item's index equals
    // TextSettings::position; applyTexts fills in their labels.
    for (int i = 0; i < 10; ++i) ComboBox1->addItem(QString());
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });

    // Makes one scroll-bar-and-box pair at row y and writes the new widgets into the referenced
    // member pointers. The lambdas capture copies of the pointers, b and e, not the references.
    auto position = [this](int y, QScrollBar*& bar, QLineEdit*& box) {
        bar = new QScrollBar(Qt::Horizontal, this);
        bar->setGeometry(10, y, 320, 20);
        // A position control on its own: its track must show against the window.
        bar->setStyleSheet(
            "QScrollBar:horizontal { background: palette(base); border: 1px solid palette(mid);"
            " border-radius: 3px; }");
        box = new QLineEdit(this);
        box->setGeometry(340, y - 2, 70, 24);
        QScrollBar* b = bar;
        QLineEdit* e = box;
        // The placement becomes "User defined position" when the user moves the text with these
        // controls, not when the pointer merely passes over them.
        connect(bar, &QScrollBar::actionTriggered, this, [this] { UserDefined(); });
        // valueChanged also fires for setValue and setRange called from code, which is why
        // ScrollBarChange checks syncing_.
        connect(bar, &QScrollBar::valueChanged, this, [this, b] { ScrollBarChange(b); });
        // Typing a number first switches to the user-defined position; the bar's resulting
        // valueChanged then moves the text.
        connect(box, &QLineEdit::textEdited, this, [this, e, b] {
            UserDefined();
            PositionBoxChange(e, b);
        });
    };
    position(116, ScrollBar1, Edit2);
    position(142, ScrollBar2, Edit3);

    Button1 = new QPushButton("OK", this);
    Button1->setGeometry(240, 168, 80, 26);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Button3 = new QPushButton(this);
    Button3->setGeometry(330, 168, 80, 26);
    // Cancel only closes; closeEvent takes the live text off the drawing.
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

void TForm9::applyTexts() {
    setWindowTitle(Text(138));
    BitBtn1->setText(Text(140));
    BitBtn2->setText(Text(141));
    CheckBox1->setText(Text(152));
    // Labels 142..151 belong to combo items 0..9.
    for (int i = 0; i < 10; ++i) ComboBox1->setItemText(i, Text(142 + i));
    Button3->setText(Text(137));
}

void TForm9::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Turned off so that the text boxes get the keys of paste, copy and the rotations; closeEvent
    // turns them back on.
    host_.setEditingShortcuts(false);
    FormActivate();
}

void TForm9::FormActivate() {
    ink::TextSettings& s = settings();
    Edit1->setText(QString::fromStdString(s.text));
    CheckBox1->setChecked(s.shadow);
    // The clamp keeps an out-of-range stored position, for example from the settings file, from
    // selecting no item; the setting itself is not changed here.
    ComboBox1->setCurrentIndex(std::clamp(s.position, 0, 9));
    if (!Drawn([&] { overlay().FormActivate(s, host_.drawing(), host_.placement()); })) return;
    ShowPositions();
    host_.repaintDrawing();
}

// Only TextTooLarge is caught; any other exception passes through to the caller.
bool TForm9::Drawn(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const ink::TextTooLarge& e) {
        QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
}

// The scroll bars and their boxes follow the overlay's positions.
void TForm9::ShowPositions() {
    // While syncing_ is set, the valueChanged signals raised by setRange and setValue are ignored;
    // otherwise each one would store a user position and start a redraw from inside this update.
    syncing_ = true;
    const ink::TextOverlay& o = overlay();
    ScrollBar1->setRange(o.x.min, o.x.max);
    ScrollBar1->setValue(o.x.position);
    ScrollBar2->setRange(o.y.min, o.y.max);
    ScrollBar2->setValue(o.y.position);
    Edit2->setText(QString::number(o.x.position));
    Edit3->setText(QString::number(o.y.position));
    syncing_ = false;
}

void TForm9::Edit1Change() {
    settings().text = Edit1->text().toStdString();
    // Before FormActivate has prepared the overlay, the text is only stored.
    if (!overlay().ready()) return;
    if (!Drawn([&] { overlay().TextChange(settings(), host_.drawing(), host_.placement()); }))
        return;
    ShowPositions();
    host_.repaintDrawing();
}

void TForm9::BitBtn1Click() {
    ink::TextFont& f = settings().font;
    const std::optional<QFont> font = chooseFont(ToQFont(f), this);
    // A cancelled dialog leaves the font unchanged.
    if (!font) return;
    TakeFont(f, *font);
    Edit1Change();
}

void TForm9::BitBtn2Click() {
    ink::TextFont& f = settings().font;
    const QColor c = chooseColour(
        QColor(ink::ColourRed(f.colour), ink::ColourGreen(f.colour), ink::ColourBlue(f.colour)),
        this);
    // QColorDialog::getColor returns an invalid colour on cancel.
    if (!c.isValid()) return;
    f.colour = ink::RgbColour(c.red(), c.green(), c.blue());
    Edit1Change();
}

void TForm9::ComboBox1Change() {
    // activated fires only on the user's choice, so setCurrentIndex from code does not reach here.
    settings().position = ComboBox1->currentIndex();
    Edit1Change();
}

void TForm9::UserDefined() {
    settings().position = ink::kUserDefinedPosition;
    // setCurrentIndex does not emit activated, so this does not loop back into ComboBox1Change.
    ComboBox1->setCurrentIndex(ink::kUserDefinedPosition);
}

bool TForm9::TextBoxContains(QPoint drawingPoint) {
    return isVisible() && overlay().shown() &&
           overlay().TextBoxContains(settings(), drawingPoint.x(), drawingPoint.y());
}

void TForm9::CentreTextOn(QPoint drawingPoint) {
    ink::TextSettings& s = settings();
    ink::TextOverlay& o = overlay();
    // The order matters: the new centre is stored as the user position before Edit1Change redraws
    // from it.
    o.CentreOn(s, drawingPoint.x(), drawingPoint.y());
    o.RememberUserPosition(s, host_.placement());
    Edit1Change();  // redraws there and shows the positions
}

void TForm9::ScrollBarChange(QScrollBar* bar) {
    if (syncing_) return;
    ink::TextSettings& s = settings();
    ink::TextOverlay& o = overlay();
    if (bar == ScrollBar1) {
        o.x.setPosition(bar->value());
        Edit2->setText(QString::number(bar->value()));
    } else {
        o.y.setPosition(bar->value());
        Edit3->setText(QString::number(bar->value()));
    }
    // The new position is stored with the current placement so that later redraws use it.
    o.RememberUserPosition(s, host_.placement());
    // While the window is hidden, only the overlay's position changes and nothing is redrawn.
    if (isVisible()) Edit1Change();
}

// Digits within 0..the bar's maximum move the bar; anything else (letters, a minus sign) puts
// the bar's position back. An empty box is left empty while the user types.
void TForm9::PositionBoxChange(QLineEdit* box, QScrollBar* bar) {
    const QString t = box->text();
    if (t.isEmpty()) return;
    const std::string digits = t.toStdString();
    bool ok = false;
    const int v = t.toInt(&ok);
    // IsNumber turns away a minus sign and letters, and toInt reports overflow through ok. For
    // example, with a maximum of 300, typing "450" puts the box back to the bar's current value.
    if (ink::IsNumber(digits.c_str()) && ok && v <= bar->maximum())
        bar->setValue(v);
    else
        box->setText(QString::number(bar->value()));
}

void TForm9::Button1Click() {
    // On success: repaint, record the history step, then close, which runs closeEvent.
    if (!Drawn([&] { overlay().Button1Click(settings(), host_.drawing()); })) return;
    host_.repaintDrawing();
    host_.recordDrawingStep();
    close();
}

void TForm9::closeEvent(QCloseEvent* event) {
    // FormClose and the repaint happen only while the overlay still shows text.
    if (overlay().shown()) {
        overlay().FormClose(host_.drawing());
        host_.repaintDrawing();
    }
    host_.setEditingShortcuts(true);
    QWidget::closeEvent(event);
}
