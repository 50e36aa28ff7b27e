/*
 * Wires the engine, main state, history and conversion to the main window. The constructor
 * installs message boxes and callbacks, loads start-up pictures, builds controls and menus, and
 * then lays out and refreshes. Menu commands run through Guarded, which turns exceptions into
 * error boxes. The icon bar mirrors the enabled state of its commands through IconCommand and
 * PaintIcons. FormResize places every child from ComputeMainLayout, mirroring the icon bar and
 * status strip for right-to-left languages. The window also filters events for many of its
 * children and for the whole application.
 */
#include "U_Main/windows/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "U_About/about_window.h"
#include "U_Main/files/picture_limits.h"
#include "U_Main/files/startup_pictures.h"
#include "U_Main/settings/version.h"
#include "U_Main/windows/artwork_widgets.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_Paypal/donation_window.h"
#include "U_batch/batch_window.h"
#include "U_controls/parameters_window.h"
#include "U_controls/style_catalogue.h"
#include "U_controls2/frames_window.h"
#include "U_credits/credits_window.h"
#include "U_languages/texts.h"
#include "U_manualbrush/brush_window.h"
#include "U_printpreview/print_window.h"
#include "U_resize/resize_window.h"
#include "U_retouch/modify_window.h"
#include "U_script/script_window.h"
#include "U_text/text_window.h"

namespace {

// The outline colour 12895432 (BGR) of the four shapes.
const QColor kOutline(0xC8, 0xC4, 0xC4);

}  // namespace

// Members initialise in declaration order. Because history_ reads engine_.mean and conversion_
// takes engine_ and state_, those two must be declared before history_ and conversion_.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent), history_(engine_.mean), conversion_(engine_, state_, *this) {
    setObjectName("Form1");
    setWindowTitle(ink::kApplicationName);
    InstallQuestionBoxes();
    // Each box is modal and blocks until OK. It copies the window's layout direction, so a
    // right-to-left language also mirrors the message.
    const auto messageBox = [this](QMessageBox::Icon icon, const QString& text) {
        QMessageBox box(icon, ink::kApplicationName, text, QMessageBox::Ok, this);
        box.setLayoutDirection(layoutDirection());
        box.exec();
    };
    showMessage = [messageBox](const QString& text) { messageBox(QMessageBox::Information, text); };
    showError = [messageBox](const QString& text) { messageBox(QMessageBox::Critical, text); };
    InstallFileDialogs();
    // mid(1) drops the program path, keeping only the user's arguments.
    CommandLine = QCoreApplication::arguments().mid(1);
    SettingsPath = ink::SettingsFilePath();
    LegacySettingsPath = ink::LegacySettingsFilePath(QCoreApplication::applicationDirPath());
    // defaultGetter_ owns the getter; httpGetter is a plain pointer to it, valid only while
    // defaultGetter_ holds it.
    defaultGetter_ = std::make_unique<ink::QtHttpGetter>();
    httpGetter = defaultGetter_.get();

    // The pictures are loaded before any control exists; RefreshPictures shows them once the
    // controls and layout are built.
    LoadStartupResources(engine_, state_, history_);

    CreateControls();
    CreateMenus();
    CaptionMainWindow();
    // Undo and Redo are re-enabled or greyed whenever the history changes.
    history_.onChange = [this] { UpdateUndoCommands(); };
    // An icon follows its command's state whoever changes it.
    for (int n = 1; n <= 17; ++n)
        if (QAction* command = IconCommand(n))
            QObject::connect(command, &QAction::enabledChanged, this, [this] { PaintIcons(); });

    // The style name is looked up through the language texts, so it follows the current language.
    conversion_.styleNameText = [this] {
        return ink::StyleName(engine_.params.CurrentStyle, [](int n) { return ink::text(n); });
    };
    // A finished drawing becomes the style note, enters the history as a Drawing entry and marks
    // the drawing unsaved.
    conversion_.onDrawingRecorded = [this](const std::string& name) {
        state_.StyleNote = name;
        history_.SaveToHistory(ink::HistoryKind::Drawing, state_.drawing, name);
        DrawingUnsaved = true;
    };

    setMinimumSize(770, 110);
    resize(1180, 760);
    // These calls run last because they need the controls. EnableWindowCommands also repaints the
    // icons for the final command states.
    RefreshPictures();
    SetStatusLine(QString::fromStdString(state_.ImageName));
    EnableWindowCommands();
}

// Undoes the application-wide event filter installed at the end of CreateControls.
TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

// A zero-margin column stacks the main menu bar, the progress menu bar and Client, which takes all
// the stretch. The progress bar MainMenu2 starts hidden. Client, Panel1, Label2, SkinEdit1, both
// scroll panels, their images and ResizeImage all route their events through this window's filter.
void TForm1::CreateControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu2 = new QMenuBar(this);
    Client = new QWidget(this);
    column->addWidget(MainMenu1);
    column->addWidget(MainMenu2);
    column->addWidget(Client, 1);
    MainMenu2->hide();
    Client->installEventFilter(this);

    // There is one outline frame per layout box, placed by FormResize. The frames ignore the mouse
    // so clicks reach the controls under them.
    for (auto& shape : Shape) {
        shape = new QWidget(Client);
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        shape->setStyleSheet(QString("border: 1px solid %1; background: transparent;")
                                 .arg(kOutline.darker(260).name()));
    }

    Panel1 = new QWidget(Client);
    Panel1->setObjectName("Panel1");
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    // The hover marker inside the icon bar is 48 x 48 and hidden until used, and it ignores the
    // mouse like the icons.
    highlight = new QWidget(Panel1);
    highlight->setAttribute(Qt::WA_TransparentForMouseEvents);
    highlight->setObjectName("highlight");
    highlight->setStyleSheet(
        "#highlight { background: rgba(255,255,255,28); border: 1px solid rgba(255,255,255,70);"
        " border-radius: 6px; }");
    highlight->resize(48, 48);
    highlight->hide();
    // Icons are numbered 1 to 17 and icon[0] is never set, so the array needs at least 18 slots.
    for (int n = 1; n <= 17; ++n) {
        // An icon control shows its picture; the bar handles the mouse.
        icon[n] = new TPictureImage(Panel1);
        icon[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon[n]->setAttribute(Qt::WA_OpaquePaintEvent, false);
        icon[n]->setAttribute(Qt::WA_TranslucentBackground);
        icon[n]->resize(32, 32);
    }
    // Label2 shows the zoom percentage. SkinEdit1 is a hidden 50 x 24 edit box placed over it by
    // FormResize.
    Label2 = new QLabel(Panel1);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);
    SkinEdit1 = new QLineEdit(Panel1);
    SkinEdit1->setAlignment(Qt::AlignRight);
    SkinEdit1->resize(50, 24);
    SkinEdit1->hide();
    SkinEdit1->installEventFilter(this);

    ScrollBox1 = new TScrollPanel(Client);
    ScrollBox2 = new TScrollPanel(Client);
    Image1 = ScrollBox1->image();
    Image2 = ScrollBox2->image();
    ScrollBox1->setAcceptDrops(true);
    // Both panels start with the Image10 background, whatever the window style.
    const QImage background = PanelBackground("Image10");
    for (TScrollPanel* box : {ScrollBox1, ScrollBox2}) {
        box->setBackground(background);
        box->installEventFilter(this);
        box->image()->installEventFilter(this);
        box->image()->setCursor(Qt::OpenHandCursor);
    }

    // ResizeImage is the splitter handle between the two picture panels.
    ResizeImage = new QWidget(Client);
    ResizeImage->setCursor(Qt::SplitHCursor);
    ResizeImage->installEventFilter(this);

    Panel2 = new QWidget(Client);
    Panel2->setObjectName("Panel2");
    Label1 = new QLabel(Panel2);
    Label3 = new QLabel(Panel2);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3->hide();
    Label4 = new QLabel(Panel2);
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBar1 = new QProgressBar(Panel2);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();

    // The hidden slider holds the zoom value that Label2 prints. It starts at 100 within kZoomMin
    // to kZoomMax, and every change runs TrackBar3Change.
    TrackBar3 = new QSlider(Qt::Horizontal, this);
    TrackBar3->setRange(ink::kZoomMin, ink::kZoomMax);
    TrackBar3->setValue(100);
    TrackBar3->hide();
    QObject::connect(TrackBar3, &QSlider::valueChanged, this, [this] { TrackBar3Change(); });

    Timer1 = new QTimer(this);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    ZoomTimer = new QTimer(this);
    QObject::connect(ZoomTimer, &QTimer::timeout, this, [this] { ZoomRepeatTick(); });
    // Only InertiaTimer gets an interval here (100 ms); Timer1 and ZoomTimer are left at their
    // default.
    InertiaTimer = new QTimer(this);
    InertiaTimer->setInterval(100);
    QObject::connect(InertiaTimer, &QTimer::timeout, this, [this] { InertiaTick(); });

    qApp->installEventFilter(this);  // the window previews keys
}

void TForm1::CreateMenus() {
    // Every menu command gets a window-wide shortcut and runs inside Guarded, so its exceptions
    // become error boxes. A null command leaves the action greyed.
    auto item = [this](QMenu* menu, const char* name, const QKeySequence& key,
                       std::function<void()> command) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        if (command)
            QObject::connect(a, &QAction::triggered, this, [this, command] { Guarded(command); });
        else
            a->setEnabled(false);  // the command joins with the issue that builds it
        return a;
    };
    File1 = MainMenu1->addMenu(QString());
    Openpicture1 =
        item(File1, "Openpicture1", QKeySequence("Ctrl+O"), [this] { Openpicture1Click(); });
    Savepicture1 =
        item(File1, "Savepicture1", QKeySequence("Ctrl+S"), [this] { Savepicture1Click(); });
    Imprimer1 = item(File1, "Imprimer1", QKeySequence("Ctrl+P"), [this] { Imprimer1Click(); });
    File1->addSeparator();
    Quit1 = item(File1, "Quit1", QKeySequence("Ctrl+Q"), [this] { close(); });

    Edit1 = MainMenu1->addMenu(QString());
    Annuler1 = item(Edit1, "Annuler1", QKeySequence("Ctrl+Z"), [this] { Annuler1Click(); });
    // Undo and Redo start greyed until the history reports a change.
    Annuler1->setEnabled(false);
    Rtablir1 = item(Edit1, "Rtablir1", QKeySequence("Ctrl+Alt+Z"), [this] { Rtablir1Click(); });
    Rtablir1->setEnabled(false);
    Edit1->addSeparator();
    Copierledessindanslepressepapier1 =
        item(Edit1, "Copierledessindanslepressepapier1", QKeySequence("Ctrl+C"),
             [this] { Copierledessindanslepressepapier1Click(); });
    Colleruneimagedepuislepressepapier1 =
        item(Edit1, "Colleruneimagedepuislepressepapier1", QKeySequence("Ctrl+V"),
             [this] { Colleruneimagedepuislepressepapier1Click(); });
    Swap1 = item(Edit1, "Swap1", QKeySequence("F12"), [this] { Swap1Click(); });
    EnregistrerenfonddcranWindows1 =
        item(Edit1, "EnregistrerenfonddcranWindows1", QKeySequence("Ctrl+W"),
             [this] { EnregistrerenfonddcranWindows1Click(); });
    Edit1->addSeparator();
    ModifySourceImage1 = item(Edit1, "ModifySourceImage1", QKeySequence("F9"),
                              [this] { ModifySourceImage1Click(); });
    Redimensionnerlimagesource1 = item(Edit1, "Redimensionnerlimagesource1", QKeySequence("Ctrl+R"),
                                       [this] { Redimensionnerlimagesource1Click(); });
    Rotateright1 = item(Edit1, "Rotateright1", QKeySequence("R"), [this] { Rotateright1Click(); });
    Rotateleft1 = item(Edit1, "Rotateleft1", QKeySequence("L"), [this] { Rotateleft1Click(); });
    Automaticcontrast1 = item(Edit1, "Automaticcontrast1", QKeySequence("Ctrl+A"),
                              [this] { Automaticcontrast1Click(); });
    Edit1->addSeparator();
    // Sketchit1 does nothing without Form4; EnableWindowCommands greys it in that case.
    Sketchit1 = item(Edit1, "Sketchit1", QKeySequence("F10"), [this] {
        if (Form4) Form4->showFromMainWindow();
    });
    Ajoutdetexte1 =
        item(Edit1, "Ajoutdetexte1", QKeySequence("Ctrl+T"), [this] { Ajoutdetexte1Click(); });
    Batchprocessing1 = item(Edit1, "Batchprocessing1", QKeySequence("Ctrl+B"),
                            [this] { Batchprocessing1Click(); });
    Script1 = item(Edit1, "Script1", QKeySequence("F5"), [this] { Script1Click(); });

    View1 = MainMenu1->addMenu(QString());
    ZoomIn1 =
        item(View1, "ZoomIn1", QKeySequence::ZoomIn, [this] { StepZoom(ink::ZoomDirection::In); });
    // Ctrl+= is added beside the platform's zoom-in sequence, so both keys zoom in.
    ZoomIn1->setShortcuts({QKeySequence::ZoomIn, QKeySequence("Ctrl+=")});
    ZoomOut1 = item(View1, "ZoomOut1", QKeySequence::ZoomOut,
                    [this] { StepZoom(ink::ZoomDirection::Out); });
    // Zooming to actual size or to the window is ignored while Busy.
    ActualSize1 = item(View1, "ActualSize1", QKeySequence("Ctrl+1"), [this] {
        if (!Busy) ActualSize();
    });
    FitToWindow1 = item(View1, "FitToWindow1", QKeySequence("Ctrl+0"), [this] {
        if (!Busy) FitZoom();
    });

    Help1 = MainMenu1->addMenu(QString());
    Aideenligne1 = item(Help1, "Aideenligne1", QKeySequence("F1"), [this] { Aideenligne1Click(); });
    UserGuide1 = item(Help1, "UserGuide1", {}, [this] { UserGuide1Click(); });
    Checkforupdate = item(Help1, "Checkforupdate", {}, [this] { Check4Update(); });
    Changelangage1 = Help1->addMenu(QString());
    CreateLanguageMenu();
    Changewindowstyle1 = Help1->addMenu(QString());
    // The Carbon1 item selects the Charcoal style.
    Carbon1 = item(Changewindowstyle1, "Carbon1", {},
                   [this] { SelectWindowStyle(ink::WindowStyle::Charcoal); });
    Obsidian1 = item(Changewindowstyle1, "Obsidian1", {},
                     [this] { SelectWindowStyle(ink::WindowStyle::Obsidian); });
    Slate1 = item(Changewindowstyle1, "Slate1", {},
                  [this] { SelectWindowStyle(ink::WindowStyle::Slate); });
    // The three style items are checkable, and Carbon1 starts checked whatever style is loaded
    // later.
    for (QAction* style : {Carbon1, Obsidian1, Slate1}) style->setCheckable(true);
    Carbon1->setChecked(true);
    CaptionWindowStyles();
    Help1->addSeparator();
    Remerciements1 = item(Help1, "Remerciements1", {}, [this] { Remerciements1Click(); });
    About2 = item(Help1, "About2", {}, [this] { About2Click(); });
    Unpetitcaf1 = item(Help1, "Unpetitcaf1", {}, [this] { Unpetitcaf1Click(); });

    // The progress menu bar: its two items sit on the bar itself.
    Canceloperation1 = MainMenu2->addAction(QString());
    Canceloperation1->setObjectName("Canceloperation1");
    // Cancel is connected without Guarded, unlike Save in progress below.
    QObject::connect(Canceloperation1, &QAction::triggered, this,
                     [this] { Canceloperation1Click(); });
    Saveinprogress1 = MainMenu2->addAction(QString());
    Saveinprogress1->setObjectName("Saveinprogress1");
    QObject::connect(Saveinprogress1, &QAction::triggered, this,
                     [this] { Guarded([this] { Saveinprogress1Click(); }); });

    // Open, Paste and Copy in the popups trigger the matching menu action, so they share its
    // Guarded path and enabled state. Swap and Save call their handlers directly, and Save is
    // skipped while Busy.
    PopupMenu1 = new QMenu(this);
    PopupOpen = PopupMenu1->addAction(QString());
    PopupPaste = PopupMenu1->addAction(QString());
    PopupMenu2 = new QMenu(this);
    PopupSave = PopupMenu2->addAction(QString());
    PopupCopy = PopupMenu2->addAction(QString());
    PopupSwap = PopupMenu2->addAction(QString());
    QObject::connect(PopupSwap, &QAction::triggered, this,
                     [this] { Guarded([this] { Swap1Click(); }); });
    const std::pair<QAction*, QAction*> popups[] = {
        {PopupOpen, Openpicture1},
        {PopupPaste, Colleruneimagedepuislepressepapier1},
        {PopupCopy, Copierledessindanslepressepapier1}};
    for (const auto& [popup, command] : popups)
        QObject::connect(popup, &QAction::triggered, command, &QAction::trigger);
    QObject::connect(PopupSave, &QAction::triggered, this, [this] {
        if (!Busy) Guarded([this] { Savepicture1Click(); });
    });
}

// A command is enabled only when its window object exists and its class's static kBuilt flag is
// set.
void TForm1::EnableWindowCommands() {
    // Each command opens a window that exists and does its work; the others stay greyed.
    Sketchit1->setEnabled(Form4 && TForm4::kBuilt);
    // Script also needs the parameters window class to be built.
    Script1->setEnabled(Form14 && TForm14::kBuilt && TForm4::kBuilt);
    Batchprocessing1->setEnabled(Form2 && TForm2::kBuilt);
    Imprimer1->setEnabled(Form6 && TForm6::kBuilt);
    ModifySourceImage1->setEnabled(Form11 && TForm11::kBuilt);
    Redimensionnerlimagesource1->setEnabled(Form10 && TForm10::kBuilt);
    Ajoutdetexte1->setEnabled(Form9 && TForm9::kBuilt);
    Remerciements1->setEnabled(Form12 && TForm12::kBuilt);
    About2->setEnabled(Form3 && TForm3::kBuilt);
    Unpetitcaf1->setEnabled(Form8 && TForm8::kBuilt);

    PaintIcons();
}

void TForm1::PaintIcons() {
    // A window colour with lightness above 128 counts as a light bar, for example 150 but not 128,
    // and the icon strokes are then darkened.
    const bool lightBar = palette().color(QPalette::Window).lightness() > 128;
    for (int n = 1; n <= 17; ++n) {
        // Icons with no command (7, 15, 16 and 17) always show as available.
        const bool on = !IconCommand(n) || IconCommand(n)->isEnabled();
        QString name = QString("icon%1").arg(n);
        // Disabled Undo and Redo take their own greyed pictures, icon5off and icon6off.
        if ((n == 5 || n == 6) && !on) name += "off";
        icon[n]->setImage(IconBarPicture(name, on, lightBar));
        icon[n]->setEnabled(on);
    }
}

// Returns the direct items of the four main menus, skipping separators and submenu entries. The
// language and style items, the progress bar and the popups are left out.
QList<QAction*> TForm1::Commands() const {
    QList<QAction*> commands;
    for (const QMenu* menu : {File1, Edit1, View1, Help1})
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && !a->menu()) commands << a;
    return commands;
}

QSize TForm1::clientSize() const {
    return Client->size();
}

void TForm1::FormResize() {
    const QSize c = Client->size();
    // The layout may return a different splitter offset, which is stored back so the next resize
    // starts from it.
    layout_ = ink::ComputeMainLayout(c.width(), c.height(), SplitterOffset,
                                     WindowStyle == ink::WindowStyle::Slate, SkinEdit1->width());
    SplitterOffset = layout_.splitterOffset;
    auto place = [](QWidget* w, const ink::Box& b) {
        w->setGeometry(b.left, b.top, b.width, b.height);
    };
    place(ResizeImage, layout_.splitter);
    place(Panel1, layout_.iconBar);
    // The icon bar and the status strip read in the window's order; the picture panels keep
    // theirs, source on the left.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Under right-to-left, x is mirrored within the parent: in a 1000-px parent, left 8 and width
    // 32 becomes x = 960.
    auto inOrder = [rtl](QWidget* w, int left, int top, int width, int height) {
        const int room = w->parentWidget()->width();
        w->setGeometry(rtl ? room - left - width : left, top, width, height);
    };
    // Icons 1 to 14 sit at fixed positions. Icons 15 to 17 and the zoom box come from the layout,
    // which depends on the window width.
    for (int n = 1; n <= 14; ++n) inOrder(icon[n], ink::IconLeft(n), 9, 32, 32);
    inOrder(icon[15], layout_.icon15Left, 9, 32, 32);
    inOrder(icon[16], layout_.icon16Left, 9, 32, 32);
    inOrder(icon[17], layout_.icon17Left, 9, 32, 32);
    inOrder(SkinEdit1, layout_.zoomBoxLeft, 13, SkinEdit1->width(), SkinEdit1->height());
    // Label2 starts 10 px before the edit box and is 10 px wider, so both share the same far edge.
    inOrder(Label2, layout_.zoomBoxLeft - 10, 13, SkinEdit1->width() + 10, 24);
    place(ScrollBox1, layout_.leftPanel);
    place(ScrollBox2, layout_.rightPanel);
    CenterImages();
    place(Panel2, layout_.statusStrip);
    const int w = layout_.statusStrip.width, h = layout_.statusStrip.height;
    // With a 1180-px strip, Label1 spans 8 to 868 and Label4 spans 872 to 1172. Label3 takes the
    // last 50 px before an 8-px margin, and the progress bar covers Label1's area.
    inOrder(Label1, 8, 0, w - 320, h);
    inOrder(Label4, w - 308, 0, 300, h);
    inOrder(Label3, w - 58, 0, 50, h);
    inOrder(ProgressBar1, 6, 5, w - 70, h - 10);
    // A label aligns by its text's own direction; these follow the window's.
    const Qt::Alignment start = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    const Qt::Alignment end = (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute;
    Label1->setAlignment(start | Qt::AlignVCenter);
    for (QLabel* label : {Label2, Label3, Label4}) label->setAlignment(end | Qt::AlignVCenter);
    // The frames follow the order of Shape. Each frame extends 1 px beyond its box on every side
    // and is lowered beneath the controls.
    const ink::Box boxes[4] = {layout_.iconBar, layout_.leftPanel, layout_.rightPanel,
                               layout_.statusStrip};
    for (int i = 0; i < 4; ++i)
        Shape[i]->setGeometry(boxes[i].left - 1, boxes[i].top - 1, boxes[i].width + 2,
                              boxes[i].height + 2);
    for (auto* shape : Shape) shape->lower();
}

void TForm1::paintEvent(QPaintEvent*) {
    // Each window paint fills the window colour and refreshes the zoom percentage from the slider.
    QPainter(this).fillRect(rect(), palette().window());
    writezoomvalue();
}

void TForm1::writezoomvalue() {
    Label2->setText(QString("%1 %").arg(TrackBar3->value()));
}

// bad_alloc is caught before std::exception because it derives from it. Its message adds the
// source picture's size.
void TForm1::Guarded(const std::function<void()>& command, const char* what) {
    try {
        command();
    } catch (const std::bad_alloc&) {
        showError(QStringLiteral("%1: %2.").arg(
            QString::fromUtf8(what), QString::fromStdString(ink::OutOfMemoryText(
                                         state_.source.width(), state_.source.height()))));
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

// Returns null when there is no parameters window.
ink::Raster* TForm1::previewPicture() {
    return Form4 ? &Form4->previewPicture() : nullptr;
}

void TForm1::recollapseParameters() {
    if (Form4 && Form4->Collapsed) Form4->collapseToThumbnail();
}

bool TForm1::parametersWindowVisible() const {
    return Form4 && Form4->isVisible();
}

bool TForm1::batchWindowVisible() const {
    return Form2 && Form2->isVisible();
}

void TForm1::processMessages() {
    QCoreApplication::processEvents();
}

// Override cursors stack, so each wait-cursor call with true needs one matching call with false.
void TForm1::setWaitCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TForm1::setStyleLabel(const std::string& text) {
    Label4->setText(QString::fromStdString(text));
}

void TForm1::SetStatusLine(const QString& name) {
    // For a source named photo.jpg this gives, for example, "photo.jpg - 800x600 - 96 dpi".
    Label1->setText(QString("%1 - %2x%3 - %4 dpi")
                        .arg(name)
                        .arg(state_.SourceWidth)
                        .arg(state_.SourceHeight)
                        .arg(state_.Dpi));
}

// Saves both pictures, so the source and the drawing can be restored together.
void TForm1::RecordPictures() {
    history_.SaveToHistory(ink::HistoryKind::Source, state_.source, state_.ImageName);
    history_.SaveToHistory(ink::HistoryKind::Drawing, state_.drawing, state_.StyleNote);
}

QAction* TForm1::IconCommand(int n) const {
    // The index is the icon number. Slot 0 pads the table, and icons 7, 15, 16 and 17 have no
    // command.
    QAction* const commands[18] = {nullptr,
                                   Openpicture1,
                                   Savepicture1,
                                   Copierledessindanslepressepapier1,
                                   Colleruneimagedepuislepressepapier1,
                                   Annuler1,
                                   Rtablir1,
                                   nullptr,
                                   ModifySourceImage1,
                                   Sketchit1,
                                   Ajoutdetexte1,
                                   Imprimer1,
                                   About2,
                                   Aideenligne1,
                                   Unpetitcaf1,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    // Numbers outside 1 to 17 give null, the same as an icon without a command.
    return n >= 1 && n <= 17 ? commands[n] : nullptr;
}
