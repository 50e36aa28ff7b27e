/*
 * The parameters window. It builds the style box and its drop-down list, the five sliders, the
 * finishing options, the preview box and the two corner icons, and binds them to the
 * ParameterStore through its three hooks. Edits flow one way. A control calls a store setter, the
 * store fires onSliderChanged or onSelectionFinished, and the hook mirrors the store back into the
 * widgets and starts Timer1. When Timer1 fires, Timer1Timer draws the source and the current style
 * into Image2_. Timer2 handles a close that was deferred while an effect was busy. The window can
 * also fold into a small thumbnail over the main window and unfold back to where it was.
 */
#include "parameters_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "U_Main/files/picture_files.h"
#include "U_Repository/artwork_loader.h"
#include "U_graphics/resample.h"
#include "U_languages/caption_fit_widgets.h"
#include "U_languages/texts.h"
#include "parameter_file.h"
#include "preview_box_window.h"
#include "preview_picture.h"
#include "preview_runs.h"
#include "style_list_window.h"

namespace ink {

namespace {

// Fixed client layout in pixels. kBrushClientWidth is used instead of kClientWidth when the
// current style shows the custom-brush buttons (see Timer1Timer).
constexpr int kClientWidth = 502;
constexpr int kBrushClientWidth = 530;  // styles with the custom-brush buttons
constexpr int kMenuHeight = 24;
constexpr int kIconSize = 28;
// Edit1 starts at kMenuHeight + 8 = 32 and is 28 high, so it ends at 60, which equals kListTop.
// The opened list therefore hangs directly under the style box.
constexpr int kListTop = kMenuHeight + 36;
// Tall enough that the opened style list ends above the two bottom icons.
constexpr int kClientHeight = kListTop + StyleListBox::heightFor(kListRows) + kIconSize + 1;
// Slider row i has its caption at kSliderTop + 40·i (68, 108 … 228) and the QSlider 16 px lower.
// Row 5's slider ends at 228 + 16 + 22 = 266, above the options block at kOptionsTop = 274.
constexpr int kSliderTop = kMenuHeight + 44;
constexpr int kSliderPitch = 40;
constexpr int kOptionsTop = kMenuHeight + 250;
constexpr int kThumbnailSide = 80;
// Where the thumbnail sits relative to the main window.
constexpr int kThumbnailLeft = 11, kThumbnailTop = 106;

// Text gives QString for widgets, and TextOf gives std::string for the store and the catalogue's
// TextLookup. Both read the same active text list.
QString Text(int n) {
    return QString::fromStdString(text(n));
}
std::string TextOf(int n) {
    return text(n);
}

// "Description|*.a;*.b|..." as a file dialog filter: the descriptions, which name their patterns.
QString DialogFilter(const std::string& pairs) {
    // Only the description halves are kept. For "Params|*.ikp|All|*.*" the parts are [Params,
    // *.ikp, All, *.*]; i = 0 and 2 give "Params;;All". A trailing unpaired part is dropped by the
    // i + 1 < size test.
    const QStringList parts = QString::fromStdString(pairs).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
    return filters.join(";;");
}

QImage ToImage(const Raster& raster) {
    // The QImage constructor only wraps the raster's bytes, so copy() detaches the result before
    // the raster can go away.
    return QImage(raster.bits(), raster.width(), raster.height(),
                  static_cast<qsizetype>(raster.stride()), QImage::Format_BGR888)
        .copy();
}

Raster ToRaster(const QImage& image) {
    // Rows are copied one at a time because QImage scan lines and raster rows may carry different
    // padding. Each copy moves raster.stride() bytes.
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    Raster raster(bgr.width(), bgr.height());
    for (int y = 0; y < bgr.height(); ++y)
        std::copy_n(bgr.constScanLine(y), raster.stride(), raster.scanLine(y));
    return raster;
}

// The brush file's picture by its lower-case extension: JPEG, PNG, or else a bitmap.
Raster LoadBrushPicture(const QString& path) {
    // The suffix is lower-cased first, so "photo.JPEG" gives Jpeg. Any other suffix, such as
    // "gif", is handed to the bitmap loader.
    const QString ext = QFileInfo(path).suffix().toLower();
    const PictureKind kind = ext == "jpg" || ext == "jpeg" ? PictureKind::Jpeg
                             : ext == "png"                ? PictureKind::Png
                                                           : PictureKind::Bmp;
    return LoadPicture(path.toStdString(), kind);
}

QIcon ArtIcon(const char* name) {
    return QIcon(QString::fromStdString(IconResource(name)));
}

// The icons are drawn light for dark window styles; a light window gets them inverted.
QPixmap IconPixmap(const char* name, int side, bool lightWindow) {
    QImage image = ArtIcon(name).pixmap(side, side).toImage();
    if (lightWindow) image.invertPixels(QImage::InvertRgb);
    return QPixmap::fromImage(image);
}

// An icon whose hover picture replaces it while the mouse is over it.
QIcon HoverIcon(const char* normal, const char* hover, int side, bool lightWindow) {
    QIcon icon;
    icon.addPixmap(IconPixmap(normal, side, lightWindow), QIcon::Normal);
    icon.addPixmap(IconPixmap(hover, side, lightWindow), QIcon::Active);
    return icon;
}

}  // namespace

// The window reaches file dialogs and warnings only through these three functions, so another set
// can be put in their place. The save dialog passes DontConfirmOverwrite, so choosing an existing
// file overwrites it without a question.
ParametersDialogs ParametersDialogs::Standard() {
    ParametersDialogs d;
    d.openFile = [](QWidget* parent, const QString& title, const QString& folder,
                    const QString& filter) {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    };
    d.saveFile = [](QWidget* parent, const QString& title, const QString& proposed,
                    const QString& filter) {
        return QFileDialog::getSaveFileName(parent, title, proposed, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    d.message = [](QWidget* parent, const QString& message) {
        QMessageBox::warning(parent, QString(), message);
    };
    return d;
}

}  // namespace ink

using namespace ink;

// The window stays on top of the others. Its opacity stays at 1/255 until FormActivate's first
// pass has drawn the preview.
TForm4::TForm4(ParametersWindowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), host_(host) {
    setObjectName("TForm4");
    // Nothing shows until the first activation has filled the window.
    setWindowOpacity(1.0 / 255.0);
    setFixedSize(kClientWidth, kClientHeight);

    // Both timers are single-shot. Timer1 delays the preview after each change, and Timer2 retries
    // a close (or runs "Draw!") after an effect has been asked to stop.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2.setSingleShot(true);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    // The order matters. applyClientWidth, called inside buildControls, checks menu_ for null
    // because the menu is made afterwards. connectModel must come before applyTexts, since
    // applyTexts ends with Edit1Change, whose hooks fill the sliders and the style box.
    buildControls();
    buildMenu();
    connectModel();
    applyTexts();
    // The window takes the focus after every open and "Draw!": the main window's keys (Ctrl+O,
    // Ctrl+Z, F12 ...) must work from here as well.
    addActions(host_.mainWindowCommands());

    // With "-silent" as the first argument, the window keeps its default place. Otherwise it is
    // centred on the work area: for a 1920-wide desk, x = 960 − 251 = 709.
    if (QApplication::arguments().value(1) != "-silent") {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect desk = screen->availableGeometry();
            move(desk.width() / 2 - width() / 2, desk.height() / 2 - height() / 2);
        }
    }
}

// The store's hooks capture this window, so they are cleared here. After that, a later style
// selection or slider change cannot call into a destroyed window.
TForm4::~TForm4() {
    ParameterStore& p = params();
    p.onSelectionStarting = nullptr;
    p.onSelectionFinished = nullptr;
    p.onSliderChanged = nullptr;
}

void TForm4::buildControls() {
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setCursor(Qt::PointingHandCursor);
    Edit1->setGeometry(12, kMenuHeight + 8, kClientWidth - 24, 28);
    QFont styleFont = Edit1->font();
    styleFont.setBold(true);
    Edit1->setFont(styleFont);
    Edit1->setTextMargins(6, 0, 28, 0);
    Edit1Arrow = new QToolButton(Edit1);
    Edit1Arrow->setAutoRaise(true);
    Edit1Arrow->setFocusPolicy(Qt::NoFocus);
    // The arrow sits 27 px from Edit1's right edge. The 28 px right text margin keeps a long style
    // name from running under it.
    Edit1Arrow->setGeometry(Edit1->width() - 27, 2, 24, 24);
    connect(Edit1Arrow, &QToolButton::clicked, this, [this] { toggleList(); });

    // Slider numbers are 1-based as in the store. A valueChanged goes to setSlider, and the
    // store's onSliderChanged hook writes the position back with signals blocked, so the round
    // trip cannot loop.
    for (int i = 0; i < kSliderCount; ++i) {
        const int n = i + 1;
        captionLabels_[i] = new QLabel(this);
        valueLabels_[i] = new QLabel(this);
        valueLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont valueFont = valueLabels_[i]->font();
        valueFont.setBold(true);
        valueLabels_[i]->setFont(valueFont);
        sliders_[i] = new QSlider(Qt::Horizontal, this);
        sliders_[i]->setTickPosition(QSlider::TicksBelow);
        sliders_[i]->setFocusPolicy(Qt::ClickFocus);
        connect(sliders_[i], &QSlider::valueChanged, this,
                [this, n](int value) { sliderMoved(n, value); });
        connect(sliders_[i], &QSlider::sliderReleased, this, [this] { sliderReleased(); });
    }
    // The "MAX" picture stays hidden until showStyleControls finds a slider of the current style
    // with a MAX shortcut.
    maxPicture_ = new QLabel(this);
    maxPicture_->setPixmap(ArtIcon("max").pixmap(QSize(27, 12)));
    maxPicture_->setFixedSize(27, 12);
    maxPicture_->setCursor(Qt::PointingHandCursor);
    maxPicture_->hide();

    CheckBox2 = new QCheckBox(this);
    CheckBox3 = new QCheckBox(this);
    textureDown_ = new QToolButton(this);
    textureDown_->setArrowType(Qt::LeftArrow);
    textureUp_ = new QToolButton(this);
    textureUp_->setArrowType(Qt::RightArrow);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setEnabled(false);
    CheckBox1 = new QCheckBox(this);
    Button2 = new QPushButton(QStringLiteral("…"), this);
    CheckBox4 = new QCheckBox(this);
    Button3 = new QPushButton(QStringLiteral("…"), this);
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    QFont drawFont = SpeedButton1->font();
    drawFont.setBold(true);
    drawFont.setPointSizeF(drawFont.pointSizeF() * 1.25);
    SpeedButton1->setFont(drawFont);
    SpeedButton1->setIcon(ArtIcon("draw_pencil"));
    SpeedButton1->setIconSize(QSize(26, 26));
    // A checkable toggle for the retouch brush. Its checked state is always copied from the host,
    // never left to the click.
    Button4 = new QPushButton(this);
    Button4->setCheckable(true);
    spSkinButton1 = new QPushButton(this);
    spSkinButton2 = new QPushButton(this);
    spSkinButton1->hide();
    spSkinButton2->hide();
    // A zero-size flat button that holds keyboard focus after the list closes or a slider is
    // released. Its click runs "Draw!" just like SpeedButton1.
    Go_Button = new QPushButton(this);
    Go_Button->setGeometry(0, 0, 0, 0);
    Go_Button->setFlat(true);

    const int o = kOptionsTop;
    CheckBox2->setGeometry(12, o, 250, 22);
    CheckBox3->setGeometry(12, o + 26, 120, 22);
    textureDown_->setGeometry(134, o + 26, 22, 22);
    textureUp_->setGeometry(158, o + 26, 22, 22);
    ComboBox2->setGeometry(32, o + 51, 190, 24);
    CheckBox1->setGeometry(12, o + 82, 200, 22);
    Button2->setGeometry(222, o + 81, 34, 24);
    CheckBox4->setGeometry(12, o + 108, 200, 22);
    Button3->setGeometry(222, o + 107, 34, 24);
    SpeedButton1->setGeometry(12, o + 140, 150, 40);
    Button4->setGeometry(168, o + 140, 100, 40);
    spSkinButton1->setGeometry(12, o + 184, 126, 22);
    spSkinButton2->setGeometry(142, o + 184, 126, 22);

    // No push button is made auto-default, so Return and Enter are left to handleKey.
    for (QPushButton* b :
         {Button2, Button3, SpeedButton1, Button4, spSkinButton1, spSkinButton2, Go_Button})
        b->setAutoDefault(false);

    // Each finishing toggle stores the new value and reschedules the preview. armPreviewAdding
    // passes the pending delay, the step and the cap to AddedInterval.
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        params().finishing.softenEdges = on;
        armPreviewAdding(100, 500);
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) {
        params().finishing.texture = on;
        ComboBox2->setEnabled(on);
        armPreviewAdding(100, 500);
    });
    // activated fires only for a user choice, not for setCurrentIndex. Picking a strength
    // therefore also ticks the texture box, which enables the combo.
    connect(ComboBox2, &QComboBox::activated, this, [this](int item) {
        CheckBox3->setChecked(true);
        params().finishing.TextureStrength = item;
        armPreviewAdding(100, 500);
    });
    // UpDown1 stays in 0..9, so +1 at 9 leaves it at 9. Pressing an arrow shows the texture in the
    // preview at once. TextureIndex is only written on release, through textureStep(true).
    auto stepTexture = [this](int delta) {
        UpDown1 = std::clamp(UpDown1 + delta, 0, 9);
        CheckBox3->setChecked(true);
        textureStep(false);
    };
    connect(textureDown_, &QToolButton::pressed, this, [stepTexture] { stepTexture(-1); });
    connect(textureUp_, &QToolButton::pressed, this, [stepTexture] { stepTexture(+1); });
    connect(textureDown_, &QToolButton::released, this, [this] { textureStep(true); });
    connect(textureUp_, &QToolButton::released, this, [this] { textureStep(true); });
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { params().finishing.addFrame = on; });
    connect(CheckBox4, &QCheckBox::toggled, this,
            [this](bool on) { params().finishing.addText = on; });
    // The frame window is shown modally while this window is hidden, then this window comes back.
    connect(Button2, &QPushButton::clicked, this, [this] {
        CheckBox1->setChecked(true);
        hide();
        host_.showFrameWindowModal();
        show();
    });
    // Without the batch window, the text window is opened with false and this window stays up.
    // With it, this window hides around the call with true.
    connect(Button3, &QPushButton::clicked, this, [this] {
        CheckBox4->setChecked(true);
        if (!host_.batchWindowVisible()) {
            host_.showTextWindow(false);
            return;
        }
        hide();
        host_.showTextWindow(true);
        show();
    });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Go_Button, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(spSkinButton1, &QPushButton::clicked, this, [this] { LoadCustomBrush(); });
    connect(spSkinButton2, &QPushButton::clicked, this, [this] { ResetCustomBrush(); });

    // The preview box paints Image2_ and reports press, move and release for panning the source
    // inside the preview.
    previewBox_ = new PreviewBox(Image2_, this);
    previewBox_->pressed = [this](QPoint at) { previewPressed(at); };
    previewBox_->moved = [this](QPoint at) { previewMoved(at); };
    previewBox_->released = [this] { previewReleased(); };
    // The note is shown whenever RenderPreview reports that it drew nothing for the current style.
    previewNote_ = new QLabel(QStringLiteral("No preview for this style yet"), this);
    previewNote_->setAlignment(Qt::AlignCenter);
    previewNote_->setStyleSheet(
        "background: rgba(0,0,0,150); color: white; border-radius: 3px; padding: 2px;");
    previewNote_->hide();

    collapseIcon_ = new QToolButton(this);
    collapseIcon_->setAutoRaise(true);
    collapseIcon_->setIconSize(QSize(kIconSize, kIconSize));
    collapseIcon_->setFocusPolicy(Qt::NoFocus);
    connect(collapseIcon_, &QToolButton::clicked, this, [this] { collapseToThumbnail(); });
    scriptIcon_ = new QToolButton(this);
    scriptIcon_->setAutoRaise(true);
    scriptIcon_->setIconSize(QSize(kIconSize, kIconSize));
    scriptIcon_->setFocusPolicy(Qt::NoFocus);
    // The script icon first runs the host's drawing-parameters command, then shows the script
    // window.
    connect(scriptIcon_, &QToolButton::clicked, this, [this] {
        host_.runDrawingParametersCommand();
        host_.showScriptWindow();
    });

    refreshIcons();

    ListBox1 = new StyleListBox(this);
    ListBox1->rowClicked = [this](int row) { chooseRow(row); };
    ListBox1->closeRequested = [this] { closeList(); };
    ListBox1->hide();

    collapsePanel_ = new QLabel(this);
    collapsePanel_->hide();

    // Every child made so far gets this window as its event filter, so keys and clicks on any
    // control pass through eventFilter. The menu bar, made later in buildMenu, is not filtered.
    applyClientWidth(kClientWidth);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TForm4::buildMenu() {
    menu_ = new QMenuBar(this);
    menu_->setGeometry(0, 0, kClientWidth, kMenuHeight);
    // Three untitled actions. applyTexts names them by index (0 load, 1 save, 2 reset), so this
    // order must match there.
    connect(menu_->addAction(QString()), &QAction::triggered, this,
            [this] { Loadparameters1Click(); });
    connect(menu_->addAction(QString()), &QAction::triggered, this,
            [this] { Saveparameters1Click(); });
    connect(menu_->addAction(QString()), &QAction::triggered, this,
            [this] { Resetparameters1Click(); });
}

// Lays out everything that depends on the client width. At width 502 each QSlider is 426 wide and
// its value label spans x 450..490. At 530 all of these shift right by 28.
void TForm4::applyClientWidth(int width) {
    setFixedWidth(width);
    if (menu_) menu_->setFixedWidth(width);
    Edit1->setFixedWidth(width - 24);
    Edit1Arrow->move(Edit1->width() - 27, 2);
    for (int i = 0; i < kSliderCount; ++i) {
        const int y = kSliderTop + i * kSliderPitch;
        captionLabels_[i]->setGeometry(14, y, width - 80, 16);
        sliders_[i]->setGeometry(12, y + 16, width - 76, 22);
        valueLabels_[i]->setGeometry(width - 52, y + 16, 40, 22);
    }
    ListBox1->setGeometry(12, kListTop, width - 24, ListBox1->preferredHeight());
    // The preview is anchored 212 px from the right edge: x 290 at width 502, and x 318 at width
    // 530.
    previewBox_->move(width - 212, kOptionsTop);
    previewNote_->setGeometry(width - 206, kOptionsTop + 172, 188, 20);
    placeMaxPicture();
    layoutBottomIcons();
}

void TForm4::layoutBottomIcons() {
    // Returns until buildControls has made the corner icons, because a resize can arrive before
    // then.
    if (!collapseIcon_) return;
    collapseIcon_->setGeometry(width() - kIconSize, height() - kIconSize, kIconSize, kIconSize);
    scriptIcon_->setGeometry(0, height() - kIconSize, kIconSize, kIconSize);
}

void TForm4::connectModel() {
    ParameterStore& p = params();
    // Before a style change, any running effect is asked to stop and pending messages are
    // processed so it can notice.
    p.onSelectionStarting = [this] {
        host_.effects().setCancelRequested(true);
        host_.effects().processMessages();
        previewBox_->update();
    };
    // After a style change, the widgets mirror the store. The preview is only scheduled while the
    // window is visible. If an effect is still busy, it is asked to cancel and the preview waits
    // 500 ms instead of 100.
    p.onSelectionFinished = [this] {
        syncSliders();
        showStyleControls();
        refreshStyleBox();
        if (!isVisible()) return;
        EffectHost& fx = host_.effects();
        if (fx.busy()) {
            fx.setCancelRequested(true);
            armPreview(500);
        } else {
            armPreview(100);
        }
    };
    // The position is written back with the slider's signals blocked. Otherwise valueChanged would
    // call setSlider again.
    p.onSliderChanged = [this](int n) {
        {
            const Slider& s = params().sliderControl(n);
            QSignalBlocker block(sliders_[n - 1]);
            sliders_[n - 1]->setValue(s.position);
        }
        syncValueLabel(n);
        // While the user drags a slider the preview waits for the release.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton) return;
        host_.effects().setCancelRequested(true);
        armPreview(500);
    };
}

// The texts come from the active text list by number. LoadCaptions runs before the closing
// Edit1Change, so the reselection shows the new slider captions.
void TForm4::applyTexts() {
    setWindowTitle(Text(42));
    const auto lookup = [](int n) { return TextOf(n); };
    ParameterStore& p = params();
    p.LoadCaptions(lookup);
    std::vector<QString> rows;
    for (int row = 0; row < kListRows; ++row)
        rows.push_back(QString::fromStdString(StyleRowText(row, lookup)));
    ListBox1->setRows(std::move(rows));
    ListBox1->setFixedHeight(ListBox1->preferredHeight());

    CheckBox2->setText(Text(76));
    CheckBox1->setText(Text(78));
    CheckBox4->setText(Text(79));
    refreshTextureCaption();
    // clear() resets the combo's index, so the previous item is kept and restored. Before the
    // first activation it is −1, which leaves the placeholder (text 107) showing.
    const int item = ComboBox2->currentIndex();
    ComboBox2->clear();
    ComboBox2->setPlaceholderText(Text(107));
    ComboBox2->addItems({Text(108), Text(109), Text(110)});
    ComboBox2->setCurrentIndex(item);
    SpeedButton1->setText(QStringLiteral("       ") + Text(80));
    Button4->setText(Text(203));
    spSkinButton1->setText(Text(176));
    spSkinButton2->setText(Text(177));
    for (QPushButton* button : {SpeedButton1, Button4, spSkinButton1, spSkinButton2})
        ink::FitCaption(button);
    scriptIcon_->setToolTip(Text(208));
    const QList<QAction*> actions = menu_->actions();
    actions[0]->setText(Text(111));
    actions[1]->setText(Text(112));
    actions[2]->setText(Text(113));
    // Reruns the style selection so the slider captions, value labels and style box pick up the
    // new language.
    p.Edit1Change();
}

// ---- activation and showing ----

void TForm4::changeEvent(QEvent* event) {
    // Every activation runs FormActivate. A palette change redraws the icons for the new light or
    // dark window; scriptIcon_ being set shows that the icons exist.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    // The window style is applied after the windows are made and changes at any time.
    if (event->type() == QEvent::PaletteChange && scriptIcon_) refreshIcons();
    QWidget::changeEvent(event);
}

void TForm4::refreshIcons() {
    // A window colour with lightness above 128 counts as light, and the icons are then inverted.
    const bool lightWindow = palette().color(QPalette::Window).lightness() > 128;
    Edit1Arrow->setIcon(IconPixmap("dropdown_arrow", 16, lightWindow));
    collapseIcon_->setIcon(HoverIcon("collapse", "collapse_hover", kIconSize, lightWindow));
    scriptIcon_->setIcon(HoverIcon("script", "script_hover", kIconSize, lightWindow));
}

// A −1 texture index or strength becomes 0 and is written back, so both fields are at least 0
// after any activation. For example, TextureIndex −1 gives UpDown1 = 0, and TextureIndex becomes
// 0.
void TForm4::FormActivate() {
    FinishingOptions& f = params().finishing;
    UpDown1 = f.textureIndexOrZero();
    f.TextureIndex = UpDown1;
    ComboBox2->setCurrentIndex(f.textureStrengthOrZero());
    f.TextureStrength = ComboBox2->currentIndex();
    refreshTextureCaption();
    // Only once: select the texture, centre the preview on the source, copy it inside the 1 px
    // border, draw the border and load the texture tables. Then make the window fully opaque.
    if (FirstActivation_) {
        FirstActivation_ = false;
        host_.engine().selectTexture(f.TextureIndex);
        const Raster& source = host_.sourcePicture();
        recentrePreview();
        CopySourceIntoPreview(source, PreviewLeft, PreviewTop, Image2_,
                              {1, 1, kPreviewSize - 2, kPreviewSize - 2});
        DrawPreviewBorder(Image2_, 4);
        previewBox_->update();
        host_.loadTextureTables();
        setWindowOpacity(1.0);
    }
    raise();
}

void TForm4::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only program-made shows run FormShow; spontaneous ones, such as a restore by the window
    // system, are skipped.
    if (!event->spontaneous()) FormShow();
}

void TForm4::FormShow() {
    // Keeps 600 px of the window on the screen. On a 768-high screen a window at y 300 gives 900 >
    // 768, so it moves up to y 168.
    if (const QScreen* screen = this->screen()) {
        const int screenHeight = screen->geometry().height();
        if (y() + 600 > screenHeight) move(x(), std::max(0, screenHeight - 600));
    }
    // With the retouch brush on, the preview keeps what it shows, unless the merge style is
    // current.
    const bool showSource = !host_.retouchBrushMode() || params().CurrentStyle == kMergeStyle;
    if (showSource) {
        CopySourceIntoPreview(host_.sourcePicture(), PreviewLeft, PreviewTop, Image2_,
                              {1, 1, kPreviewSize - 1, kPreviewSize - 1});
        previewBox_->update();
    }
    Go_Button->setFocus();
    raise();
    refreshMergeAvailability();
    ParameterStore& p = params();
    // With no row selected, row 1 is chosen. A merge row that became unavailable is reselected so
    // the store's merge-row rule moves it off.
    if (p.selectedRow() < 0) p.selectRow(1);
    if (p.selectedRow() == kMergeRow && !p.mergeRowAvailable) p.selectRow(kMergeRow);
    if (showSource) armPreview(500);
}

// A call from the main window clears Collapsed, does nothing more while an effect is busy, does
// not show the window while the batch window is up, and unfolds the thumbnail if one is showing.
void TForm4::showFromMainWindow() {
    raise();
    Collapsed = false;
    if (host_.effects().busy()) return;
    if (!host_.batchWindowVisible()) show();
    if (collapsePanel_->isVisible()) expandFromThumbnail();
}

void TForm4::recentrePreview() {
    const Raster& source = host_.sourcePicture();
    PreviewLeft = CentredPreviewOrigin(source.width());
    PreviewTop = CentredPreviewOrigin(source.height());
}

void TForm4::resetPreview() {
    recentrePreview();
    ShowSourceInPreview(host_.sourcePicture(), PreviewLeft, PreviewTop, Image2_);
    previewBox_->update();
    armPreview(500);
}

// ---- keys ----

bool TForm4::handleKey(int key) {
    // Returns true when the key is used. Return and Enter are used even while busy, without
    // drawing. Escape is used only while the list is open, so it otherwise passes on.
    const bool busy = host_.effects().busy();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!busy) SpeedButton1Click();
            return true;
        case Qt::Key_Insert:
            if (!busy) {
                host_.nextWindowStyle();
                ListBox1->setCharcoal(host_.charcoalWindowStyle());
            }
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            refreshMergeAvailability();
            if (!listOpen()) openList();
            // The arrow keys open the list if needed and move the store's selection at once, which
            // runs the style selection for each step.
            params().arrowKey(key == Qt::Key_Up);
            return true;
        case Qt::Key_Escape:
            if (!listOpen()) return false;
            closeList();
            return true;
        default:
            return false;
    }
}

void TForm4::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event->key())) QWidget::keyPressEvent(event);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Every key press on a filtered child goes through handleKey. Keys it does not use return
    // false and reach the child as usual.
    if (type == QEvent::KeyPress) return handleKey(static_cast<QKeyEvent*>(event)->key());
    // A double-click also counts as a press. So a double-click on a value label with a MAX
    // shortcut takes the shortcut, and one on a caption resets that slider to its default.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press) return QWidget::eventFilter(watched, event);
    if (watched == Edit1) {
        toggleList();
        return true;
    }
    if (watched == maxPicture_) {
        maxShortcut();
        return true;
    }
    for (int i = 0; i < kSliderCount; ++i) {
        if (watched == valueLabels_[i] && MaxShortcutValue(params().CurrentStyle, i + 1) != 0) {
            maxShortcut();
            return true;
        }
        if (watched == captionLabels_[i] && type == QEvent::MouseButtonDblClick) {
            params().resetSlider(i + 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the style chooser ----

void TForm4::refreshMergeAvailability() {
    const Raster& source = host_.sourcePicture();
    const Raster& drawing = host_.drawingPicture();
    // Merging needs the source and drawing to match in both width and height; otherwise the merge
    // row cannot be chosen.
    const bool available = source.width() == drawing.width() && source.height() == drawing.height();
    params().mergeRowAvailable = available;
    ListBox1->setMergeRowAvailable(available);
}

bool TForm4::listOpen() const {
    return ListBox1->isVisible();
}

QString TForm4::styleBoxText() const {
    return Edit1->text();
}

void TForm4::toggleList() {
    if (listOpen())
        closeList();
    else
        openList();
}

void TForm4::openList() {
    refreshMergeAvailability();
    ParameterStore& p = params();
    // Same check as in FormShow: a merge row that can no longer be chosen is reselected before the
    // list shows it.
    if (p.selectedRow() == kMergeRow && !p.mergeRowAvailable) p.selectRow(kMergeRow);
    ListBox1->setCharcoal(host_.charcoalWindowStyle());
    ListBox1->setSelectedRow(p.selectedRow());
    ListBox1->show();
    ListBox1->raise();
    ListBox1->setFocus();
}

void TForm4::closeList() {
    // After hiding, the list's highlight is reset to the store's row, and focus returns to the
    // hidden Go_Button.
    if (!ListBox1->isVisible()) return;
    ListBox1->hide();
    ListBox1->setSelectedRow(params().selectedRow());
    Go_Button->setFocus();
}

void TForm4::chooseRow(int row) {
    refreshMergeAvailability();
    params().selectRow(row);
    closeList();
}

void TForm4::refreshStyleBox() {
    const int row = params().selectedRow();
    // Row −1 clears the box. The cursor goes to position 0 so a long style name shows from its
    // start.
    Edit1->setText(row < 0 ? QString() : QString::fromStdString(StyleRowText(row, [](int n) {
        return TextOf(n);
    })));
    Edit1->setCursorPosition(0);
    ListBox1->setSelectedRow(row);
}

// ---- sliders ----

void TForm4::syncSliders() {
    ParameterStore& p = params();
    for (int n = 1; n <= kSliderCount; ++n) {
        const Slider& s = p.sliderControl(n);
        QSlider* slider = sliders_[n - 1];
        // Signals are blocked because setRange may clamp the value, and that must not write back
        // into the store. The page step equals the tick spacing, so a click beside the handle
        // moves one tick.
        QSignalBlocker block(slider);
        slider->setRange(s.min, s.max);
        slider->setTickInterval(s.tick);
        slider->setPageStep(s.tick);
        slider->setValue(s.position);
        captionLabels_[n - 1]->setText(QString::fromStdString(p.CaptionLabels[n - 1]));
        syncValueLabel(n);
    }
}

void TForm4::syncValueLabel(int n) {
    valueLabels_[n - 1]->setText(QString::fromStdString(params().ValueLabels[n - 1]));
    // The MAX picture's offset depends on the value (see placeMaxPicture), so it is re-placed
    // whenever a shortcut slider's value changes.
    if (MaxShortcutValue(params().CurrentStyle, n) != 0) placeMaxPicture();
}

void TForm4::sliderMoved(int n, int value) {
    params().setSlider(n, value);
}

void TForm4::sliderReleased() {
    // The drag's final change: the preview follows half a second after the release.
    host_.effects().setCancelRequested(true);
    armPreview(500);
    Go_Button->setFocus();
}

// Shows only the sliders the catalogue marks visible for the style. The MAX picture is shown if
// any of them has a shortcut, and the brush buttons only for styles that use a custom brush.
void TForm4::showStyleControls() {
    const int style = params().CurrentStyle;
    maxPicture_->hide();
    for (int i = 0; i < kSliderCount; ++i) {
        const bool visible = CatalogueSlider(style, i + 1).visible;
        sliders_[i]->setVisible(visible);
        captionLabels_[i]->setVisible(visible);
        valueLabels_[i]->setVisible(visible);
        const bool max = MaxShortcutValue(style, i + 1) != 0;
        valueLabels_[i]->setCursor(max ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (max) maxPicture_->show();
    }
    spSkinButton1->setVisible(ShowsCustomBrush(style));
    spSkinButton2->setVisible(ShowsCustomBrush(style));
    placeMaxPicture();
}

void TForm4::placeMaxPicture() {
    for (int i = 0; i < kSliderCount; ++i) {
        if (MaxShortcutValue(params().CurrentStyle, i + 1) == 0) continue;
        const QRect label = valueLabels_[i]->geometry();
        // The value text is wider from 100 on.
        const int shift = params().slider(i + 1) < 100 ? 9 : 6;
        maxPicture_->move(label.left() + shift, label.top() - 8);
        maxPicture_->raise();
    }
}

void TForm4::maxShortcut() {
    ParameterStore& p = params();
    for (int n = 1; n <= kSliderCount; ++n) {
        if (MaxShortcutValue(p.CurrentStyle, n) == 0) continue;
        // setSliderToMax may fire onSliderChanged, which starts Timer1 at 500 ms. armPreview(200)
        // then restarts it at 200, so the shortcut previews sooner.
        host_.effects().setCancelRequested(true);
        p.setSliderToMax(n);
        syncValueLabel(n);
        armPreview(200);
    }
}

// ---- options ----

void TForm4::textureStep(bool storeIndex) {
    // On press (storeIndex false) the texture is only selected and previewed. On release the index
    // also goes into the finishing options.
    host_.engine().selectTexture(UpDown1);
    refreshTextureCaption();
    armPreviewAdding(100, 700);
    if (storeIndex) params().finishing.TextureIndex = UpDown1;
}

void TForm4::refreshTextureCaption() {
    CheckBox3->setText(QString::fromStdString(TextureCaption(TextOf(77), UpDown1)));
}

// ---- the preview ----

int TForm4::pendingPreviewInterval() const {
    // Returns 0 when no preview is pending, so armPreviewAdding then starts from nothing.
    return Timer1.isActive() ? Timer1.interval() : 0;
}

void TForm4::armPreview(int milliseconds) {
    // QTimer::start restarts a running timer, so each new change postpones the preview rather than
    // adding a second one.
    Timer1.start(milliseconds);
}

void TForm4::armPreviewAdding(int milliseconds, int cap) {
    armPreview(AddedInterval(pendingPreviewInterval(), milliseconds, cap));
}

void TForm4::refreshPreviewPicture() {
    previewBox_->repaint();
}

// No preview while an effect is busy, while the window is hidden, while a cancel is requested, or
// while an effect number is still running. A frame-rendering flag is cleared first.
void TForm4::Timer1Timer() {
    Timer1.stop();
    EffectHost& fx = host_.effects();
    if (fx.busy() || !isVisible() || fx.cancelRequested()) return;
    if (fx.frameRendering()) fx.setFrameRendering(false);
    if (fx.runningEffect() != 0) return;
    host_.markTextNotShown();

    const Raster& source = host_.sourcePicture();
    // The preview is rebuilt from a white background and the source, and shown before the effect
    // runs. DrawPreviewFrames then marks it up, after messages are processed.
    Image2_.fillRect({1, 1, kPreviewSize - 1, kPreviewSize - 1}, kWhite);
    CopySourceIntoPreview(source, PreviewLeft, PreviewTop, Image2_,
                          {1, 1, kPreviewSize - 1, kPreviewSize - 1});
    refreshPreviewPicture();
    fx.processMessages();
    DrawPreviewFrames(Image2_);

    ParameterStore& p = params();
    // A merge style with unequal widths falls back before the width and controls are chosen for
    // the style.
    p.fallBackFromMerge(source.width(), host_.drawingPicture().width());
    if (!Collapsed)
        applyClientWidth(ShowsCustomBrush(p.CurrentStyle) ? kBrushClientWidth : kClientWidth);
    showStyleControls();
    // Each slider is set from the current style's stored row, clamped into the control's range by
    // setSlider.
    for (int n = 1; n <= kSliderCount; ++n) p.setSlider(n, p.CurrentParams[p.CurrentStyle][n - 1]);

    EffectContext ctx = host_.engine().context(fx);
    const PreviewScene scene{source, host_.drawingPicture(), PreviewLeft, PreviewTop};
    const bool rendered = RenderPreview(ctx, p.CurrentStyle, scene, Image2_, PreviewRaster_);
    previewNote_->setVisible(!rendered);
    refreshPreviewPicture();
}

void TForm4::previewPressed(QPoint at) {
    // Pressing on the preview stops any running preview and starts a pan from that point.
    host_.effects().setCancelRequested(true);
    dragging_ = true;
    dragPoint_ = at;
}

void TForm4::previewMoved(QPoint at) {
    if (!dragging_) return;
    const Raster& source = host_.sourcePicture();
    // Dragging right by 10 px lowers PreviewLeft by 10, so the source follows the pointer. The
    // origin is clamped against the source's size on each axis.
    PreviewLeft = ClampPreviewOrigin(PreviewLeft - (at.x() - dragPoint_.x()), source.width());
    PreviewTop = ClampPreviewOrigin(PreviewTop - (at.y() - dragPoint_.y()), source.height());
    ShowSourceInPreview(source, PreviewLeft, PreviewTop, Image2_);
    previewBox_->update();
    dragPoint_ = at;
    armPreviewAdding(100, 500);
}

void TForm4::previewReleased() {
    dragging_ = false;
    // On release, any preview delay longer than 700 ms is cut to 700.
    if (pendingPreviewInterval() > 700) armPreview(700);
}

// ---- "Draw!", closing, docking ----

void TForm4::SpeedButton1Click() {
    if (host_.batchWindowVisible()) {
        close();  // the batch run reads the settings itself
        return;
    }
    host_.effects().setCancelRequested(true);
    host_.armRenderTimer(400);
    hide();
    host_.focusMainWindow();
}

void TForm4::closeEvent(QCloseEvent* event) {
    EffectHost& fx = host_.effects();
    // While busy, the close is refused and retried by Timer2 in 500 ms. By then the conversion has
    // been asked to stop.
    if (fx.busy()) {
        // Ask the conversion to stop and close once it has.
        fx.setCancelRequested(true);
        ClosePending = true;
        Timer2.start(500);
        event->ignore();
        return;
    }
    host_.closeScriptWindow();
    // An accepted close shuts the script window, asks effect 22 to stop if it is the one running,
    // and closes the list.
    if (fx.runningEffect() == 22) fx.setCancelRequested(true);
    closeList();
    event->accept();
}

void TForm4::Timer2Timer() {
    Timer2.stop();
    // Cleared before closing: a close refused again re-arms this timer with ClosePending set,
    // and that second tick must close, not start a conversion.
    const bool pending = ClosePending;
    ClosePending = false;
    if (pending)
        close();
    else
        SpeedButton1Click();
}

void TForm4::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The script window follows this one only for moves while the window is active and not
    // collapsed, so the thumbnail animation does not drag it along.
    if (isActiveWindow() && !Collapsed)
        host_.dockScriptWindow(frameGeometry().top(), frameGeometry().left());
}

void TForm4::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutBottomIcons();
}

// ---- parameter files ----

void TForm4::Resetparameters1Click() {
    params().Resetparameters1Click();
}

void TForm4::Saveparameters1Click() {
    // Proposes "Params.ikp" with the filter from text 114. An empty name means the dialog was
    // cancelled. Any write error is shown as a message.
    const QString name =
        dialogs.saveFile(this, Text(112), QStringLiteral("Params.ikp"), DialogFilter(text(114)));
    if (name.isEmpty()) return;
    try {
        SaveParameterFile(std::filesystem::path(name.toStdString()), params());
    } catch (const std::exception& e) {
        dialogs.message(this, QString::fromStdString(e.what()));
    }
}

void TForm4::Loadparameters1Click() {
    const QString name = dialogs.openFile(this, Text(111), QString(), DialogFilter(text(114)));
    if (name.isEmpty()) return;
    // Merge availability is brought up to date before the file is applied to the store.
    refreshMergeAvailability();
    try {
        const ParameterFileReport report =
            LoadParameterFile(std::filesystem::path(name.toStdString()), params());
        // A file read without error can still lack lines; the report lists them in the message.
        if (!report.complete())
            dialogs.message(this, QString::fromStdString(report.missingLinesText()));
    } catch (const ParameterFileNotFound&) {
        dialogs.message(this, QStringLiteral("File not found"));
    } catch (const std::exception& e) {
        dialogs.message(this, QString::fromStdString(e.what()));
    }
}

// ---- brushes ----

void TForm4::LoadCustomBrush() {
    // The window hides while the dialog is open and is shown again on every path, whether the load
    // was cancelled or failed.
    hide();
    host_.effects().setCancelRequested(true);
    const QString file =
        dialogs.openFile(this, Text(176), QString::fromStdString(host_.brushDirectory()),
                         QStringLiteral("Image files (*.bmp *.jpg *.jpeg *.png *.BMP *.JPG "
                                        "*.JPEG *.PNG)"));
    if (!file.isEmpty()) {
        try {
            const Raster picture = LoadBrushPicture(file);
            // The brush is square, with a side 142% of the picture's longer side, and the picture
            // is centred in it. A 100×60 picture gives side 142 and is drawn at (21, 41).
            const int side = std::max(picture.width(), picture.height()) * 142 / 100;
            Raster brush(side, side);
            brush.draw(picture, (side - picture.width()) / 2, (side - picture.height()) / 2);
            host_.engine().tables.CustomBrush = std::move(brush);
            params().customBrush = true;
            armPreview(500);
            // The folder is remembered only after a successful load, so the next dialog opens
            // there.
            host_.setBrushDirectory(QFileInfo(file).absolutePath().toStdString());
        } catch (const std::exception& e) {
            dialogs.message(this, QString::fromStdString(e.what()));
        }
    }
    show();
}

void TForm4::ResetCustomBrush() {
    // A running preview is cancelled even when there is no custom brush to reset.
    host_.effects().setCancelRequested(true);
    if (!params().customBrush) return;
    params().customBrush = false;
    armPreview(500);
}

void TForm4::Button4Click() {
    if (host_.retouchBrushMode()) {
        host_.retouchBrushOff();
    } else {
        host_.retouchBrushOn(CreateCursor());
        // Nudge the mouse so the new cursor shows at once.
        const QPoint at = QCursor::pos();
        QCursor::setPos(at + QPoint(1, 0));
        QCursor::setPos(at);
    }
    // The checked state is copied from the host, so the button agrees with the mode whichever
    // branch ran.
    Button4->setChecked(host_.retouchBrushMode());
}

void TForm4::syncManualBrushButton() {
    Button4->setChecked(host_.retouchBrushMode());
}

QCursor TForm4::CreateCursor() const {
    // The ring's size follows zoom × brush size / 120, kept within 16..250, plus 1. Zoom 120 with
    // size 40 gives 41; zoom 30 with size 40 gives 10, raised to 16, so 17.
    const int d = std::clamp(host_.zoomPosition() * host_.retouchBrushSize() / 120, 16, 250) + 1;
    QImage picture(d, d, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(Qt::white);
    p.drawEllipse(0, 0, d - 1, d - 1);
    p.setPen(Qt::black);
    p.drawEllipse(1, 1, d - 3, d - 3);
    // A white outer ring and a black inner ring keep the cursor visible on light and dark
    // pictures. The small cross marks the centre, which is also the hotspot.
    const int c = d / 2;
    p.drawLine(c - 3, c, c + 3, c);
    p.drawLine(c, c - 3, c, c + 3);
    p.end();
    return QCursor(QPixmap::fromImage(picture), c, c);
}

// ---- thumbnail ----

void TForm4::animateThumbnail(int from, int to, int step) {
    // n runs between 105 and 16, and the side is n × 5: 525 at full size and 80, the thumbnail
    // side, at n = 16. At n = 16 the window sits on the thumbnail spot; at n = 105 it reaches the
    // saved place, since (105 − 16) / 89 = 1.
    const QRect main = host_.mainWindowGeometry();
    const int baseX = main.left() + kThumbnailLeft, baseY = main.top() + kThumbnailTop;
    const int dx = savedBounds_.left() - baseX, dy = savedBounds_.top() - baseY;
    const bool collapsing = step < 0;
    for (int n = from; collapsing ? n >= to : n <= to; n += step) {
        const int x = baseX + static_cast<int>(std::floor((n - 16) * dx / 89.0));
        const int y = baseY + static_cast<int>(std::floor((n - 16) * dy / 89.0));
        setGeometry(x, y, n * 5, n * 5);
        collapsePanel_->setGeometry(rect());
        // Collapsing fades from (60 / 2) + 180 = 210 at n = 105 to −14 + 180 = 166 at n = 16.
        // Expanding rises from 210 at n = 16 to 255 at n = 105.
        const int alpha = collapsing ? (n - 45) / 2 + 180 : (n + 45) / 2 + 180;
        setWindowOpacity(alpha / 255.0);
        collapsePanel_->repaint();
        // Events are processed at every step so each size and opacity is painted before the next.
        QCoreApplication::processEvents();
    }
}

void TForm4::collapseToThumbnail() {
    // Does nothing during an animation or when already folded. The list is closed first so it does
    // not show in the snapshot.
    if (animating_ || collapsePanel_->isVisible()) return;
    closeList();
    // The place as move() takes it (the frame's corner) and the client size: expanding puts the
    // window back exactly there.
    savedBounds_ = QRect(pos(), size());
    // The snapshot is shown scaled on top during the shrink. The 80×80 resample of it replaces it
    // once the window is small.
    formSnapshot_ = grab().toImage();
    Collapsed = true;

    collapsePanel_->setScaledContents(true);
    collapsePanel_->setPixmap(QPixmap::fromImage(formSnapshot_));
    collapsePanel_->setGeometry(rect());
    collapsePanel_->show();
    collapsePanel_->raise();
    Raster thumbnail(kThumbnailSide, kThumbnailSide);
    ResizeBitmap(ToRaster(formSnapshot_), thumbnail);
    menu_->hide();
    // The fixed size is lifted so setGeometry can shrink the window.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::FramelessWindowHint, true);
    // Changing a window flag hides a visible window in Qt, so it is shown again at once.
    show();

    animating_ = true;
    animateThumbnail(105, 16, -1);
    animating_ = false;
    setWindowOpacity(180 / 255.0);
    collapsePanel_->setPixmap(QPixmap::fromImage(ToImage(thumbnail)));
    const QRect main = host_.mainWindowGeometry();
    setGeometry(main.left() + kThumbnailLeft, main.top() + kThumbnailTop, kThumbnailSide,
                kThumbnailSide);
    collapsePanel_->setGeometry(rect());
    collapseIcon_->setDown(false);
    // If the pointer is already on the thumbnail, expanding waits until it has left (leaveEvent)
    // and entered again.
    expandArmed_ = !frameGeometry().contains(QCursor::pos());
}

void TForm4::expandFromThumbnail() {
    if (animating_ || !collapsePanel_->isVisible()) return;
    // The full snapshot replaces the thumbnail so the growing window shows the whole window.
    collapsePanel_->setPixmap(QPixmap::fromImage(formSnapshot_));
    animating_ = true;
    animateThumbnail(16, 105, +1);
    animating_ = false;

    // Updates stay off while the frame, menu and size come back, so the window is not drawn
    // half-restored.
    setUpdatesEnabled(false);
    setWindowFlag(Qt::FramelessWindowHint, false);
    menu_->show();
    collapsePanel_->hide();
    // A saved size under 100 on either side is replaced by 525, the animation's full size.
    const int w = savedBounds_.width() < 100 ? 525 : savedBounds_.width();
    const int h = savedBounds_.height() < 100 ? 525 : savedBounds_.height();
    setFixedSize(w, h);
    move(savedBounds_.topLeft());
    setUpdatesEnabled(true);
    setWindowOpacity(1.0);
    show();
}

void TForm4::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // An enter the animation queued may arrive after it, with the pointer elsewhere.
    const bool pointerOn = rect().contains(mapFromGlobal(QCursor::pos()));
    if (collapsePanel_->isVisible() && expandArmed_ && pointerOn) expandFromThumbnail();
}

void TForm4::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Leaving arms the next expand. Leaves caused by the animation's own resizing are ignored.
    if (!animating_) expandArmed_ = true;
}
