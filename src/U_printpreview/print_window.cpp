/*
 * TForm6 is the print window. It chooses a printer or a PDF file, shows the page with the drawing
 * placed on it, and prints on OK. The host supplies the drawing, its recorded size and a proposed
 * PDF path. Construction picks the printer. Each show sets the orientation from the drawing's
 * shape and starts a half-second timer that redraws the preview, reapplying "full page" when that
 * is chosen. FormActivate redraws from the current printer and spin-box values, and Button2Click
 * prints with the same values through PrintTarget. The dialogs run through the replaceable members
 * runPrinterSetup, choosePdfFile and showError.
 */
#include "U_printpreview/print_window.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "U_Main/windows/panel_widgets.h"
#include "U_graphics/raster.h"
#include "U_languages/texts.h"
#include "U_printpreview/spin_box_widgets.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

// A PDF "printer": no hardware margins, so the printable area is the whole sheet.
constexpr int kPdfDpi = 300;

// Full-page mode makes pageRect cover the whole sheet, since a PDF has no hardware margins.
void MakePdfPrinter(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPdfDpi);
    printer.setFullPage(true);
}

// The thumbnail the preview stretches: enough pixels for a 130-pixel page at 1000 %.
constexpr int kThumbnailSide = 640;

// Changes whenever the drawing is replaced or painted over: its size, its pixel memory and a
// spread of its pixels.
quint64 DrawingKey(const ink::Raster& r) {
    // The key starts from the pixel memory's address and the size. It then mixes in 64 rows times
    // 16 columns of pixels, three bytes each. The column set shifts by i % 4 from row to row: with
    // a width of 640 and i = 5, x runs 10, 50, 90 and so on. An empty drawing gets the starting
    // key only.
    quint64 key =
        quint64(reinterpret_cast<quintptr>(r.bits())) * 31 + r.width() * 131071ULL + r.height();
    if (r.empty()) return key;
    for (int i = 0; i < 64; ++i) {
        const int y = r.height() * i / 64;
        const uint8_t* row = r.scanLine(y);
        for (int j = 0; j < 16; ++j) {
            const int x = r.width() * (j * 4 + i % 4) / 64;
            key =
                key * 1099511628211ULL + (row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16);
        }
    }
    return key;
}

// Keys that leave the printer box or the window rather than ask for a printer.
bool NavigationKey(QEvent* event) {
    // The cast holds only for key events; the caller tests for KeyPress before calling.
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

TForm6::TForm6(PrintWindowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), host_(host) {
    setObjectName("Form6");
    // ScreenDpi is raised to at least 1, so rx and ry never divide by zero.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        ScreenDpi = std::max(1, qRound(screen->logicalDotsPerInchX()));
    // The setup dialog offers printing to a file but neither a selection nor a page range.
    runPrinterSetup = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    };
    choosePdfFile = [](const QString& proposed, QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, QString(), proposed, "PDF (*.pdf)");
    };
    showError = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };
    // FormCreate runs before applyTexts because applyTexts ends with ShowPrinterName, which shows
    // nothing until Printer is set.
    CreateControls();
    FormCreate();
    applyTexts();
}

TForm6::~TForm6() = default;

void TForm6::CreateControls() {
    // The controls take more than the 180 pixels the preview is placed beside, so that the
    // longer captions of some languages fit; the window is wide enough for the preview of any
    // common paper size to clear them.
    setFixedSize(580, 330);
    auto* column = new QWidget(this);
    column->setGeometry(8, 6, 256, height() - 12);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    Label1 = new QLabel(column);
    v->addWidget(Label1);
    auto* printerRow = new QHBoxLayout;
    Memo1 = new QLineEdit(column);
    Memo1->setReadOnly(true);
    Memo1->setCursor(Qt::PointingHandCursor);
    // The printer box is read-only. Clicking it or typing in it opens the printer setup through
    // eventFilter.
    Memo1->installEventFilter(this);
    BitBtn1 = new QPushButton("...", column);
    BitBtn1->setFixedWidth(30);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    printerRow->addWidget(Memo1, 1);
    printerRow->addWidget(BitBtn1);
    v->addLayout(printerRow);

    RadioGroup1 = new QGroupBox(column);
    auto* orientation = new QVBoxLayout(RadioGroup1);
    orientation->setContentsMargins(8, 4, 4, 4);
    RadioButton4 = new QRadioButton(RadioGroup1);
    RadioButton5 = new QRadioButton(RadioGroup1);
    orientation->addWidget(RadioButton4);
    orientation->addWidget(RadioButton5);
    connect(RadioButton4, &QRadioButton::clicked, this, [this] { OrientationClick(false); });
    connect(RadioButton5, &QRadioButton::clicked, this, [this] { OrientationClick(true); });
    v->addWidget(RadioGroup1);

    GroupBox1 = new QGroupBox(column);
    auto* position = new QVBoxLayout(GroupBox1);
    position->setContentsMargins(8, 4, 4, 4);
    RadioButton1 = new QRadioButton(GroupBox1);
    RadioButton2 = new QRadioButton(GroupBox1);
    RadioButton3 = new QRadioButton(GroupBox1);
    // RadioButton2 starts checked, and its click handler only zeroes the offsets.
    RadioButton2->setChecked(true);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3}) position->addWidget(b);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    v->addWidget(GroupBox1);

    auto* scaleRow = new QHBoxLayout;
    Label2 = new QLabel(column);
    Label2->setWordWrap(true);  // some languages need two lines beside the scale box
    UpDown1 = new TArrowSpinBox(column);
    UpDown1->setRange(ink::kScaleMin, ink::kScaleMax);
    UpDown1->setSuffix("%");
    UpDown1->setValue(100);
    scaleRow->addWidget(Label2, 1);
    scaleRow->addWidget(UpDown1);
    v->addLayout(scaleRow);

    auto* offsetRow = new QHBoxLayout;
    Label5 = new QLabel("X :", column);
    Label6 = new QLabel("Y :", column);
    UpDown2 = new TArrowSpinBox(column);
    UpDown3 = new TArrowSpinBox(column);
    for (TArrowSpinBox* box : {UpDown2, UpDown3}) box->setRange(ink::kOffsetMin, ink::kOffsetMax);
    offsetRow->addWidget(Label5);
    offsetRow->addWidget(UpDown2, 1);
    offsetRow->addWidget(Label6);
    offsetRow->addWidget(UpDown3, 1);
    v->addLayout(offsetRow);
    v->addStretch(1);
    // Pressing an arrow checks RadioButton3. Any value change, whether typed or set by code,
    // redraws the preview.
    for (TArrowSpinBox* box : {UpDown1, UpDown2, UpDown3}) {
        box->onArrow = [this] { UserDefined(); };
        connect(box, &QSpinBox::valueChanged, this, [this] { FormActivate(); });
    }

    // A translucent shadow offset by kShadowOffset behind the preview. Being created before
    // Image1, it stacks beneath it.
    Shape1 = new QWidget(this);
    Shape1->setAutoFillBackground(true);
    Shape1->setStyleSheet("background: rgba(0, 0, 0, 110);");
    Image1 = new QLabel(this);

    Button2 = new QPushButton("OK", this);
    Button3 = new QPushButton(this);
    Button2->setGeometry(width() - 196, height() - 36, 90, 28);
    Button3->setGeometry(width() - 98, height() - 36, 90, 28);
    Button2->setDefault(true);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { close(); });

    // Started in FormShow and stopped in hideEvent, so it runs only while the window is shown.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm6::applyTexts() {
    setWindowTitle(Text(126).trimmed());
    Label1->setText(Text(127));
    RadioGroup1->setTitle(Text(190));
    RadioButton4->setText(Text(129));
    RadioButton5->setText(Text(130));
    GroupBox1->setTitle(Text(131));
    RadioButton1->setText(Text(132));
    RadioButton2->setText(Text(133));
    RadioButton3->setText(Text(134));
    Label2->setText(Text(128));
    Button3->setText(Text(137));
    // Refreshes the printer box, whose text is not taken from the lists.
    ShowPrinterName();
}

// Uses the default printer if it is listed, else the first listed one. If none is listed or the
// chosen one is invalid, output goes to a PDF and PrinterError is set.
void TForm6::FormCreate() {
    // The default printer; a PDF file when the system has none (or cannot list them).
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (!names.isEmpty()) {
        QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty() || !names.contains(name)) name = names.first();
        auto printer =
            std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        if (printer->isValid()) {
            Printer = std::move(printer);
            return;
        }
    }
    PrinterError = true;
    Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    MakePdfPrinter(*Printer);
}

// Installs a new printer and brings the name, the orientation buttons and the preview up to date
// with it.
void TForm6::usePrinter(std::unique_ptr<QPrinter> printer) {
    Printer = std::move(printer);
    ShowPrinterName();
    ShowOrientation();
    FormActivate();
}

bool TForm6::printsToPdf() const {
    return Printer->outputFormat() == QPrinter::PdfFormat;
}

ink::PrintPage TForm6::page() const {
    // The printable area in device pixels; with a PDF in full-page mode, this is the whole sheet.
    const QRect r = Printer->pageRect(QPrinter::DevicePixel).toRect();
    return {r.width(), r.height(), Printer->logicalDpiX(), Printer->logicalDpiY()};
}

ink::PrintPlacement TForm6::placement() const {
    return {UpDown1->value(), UpDown2->value(), UpDown3->value()};
}

// A 600 dpi printer on a 96 dpi screen gives 6 printer pixels per drawing pixel.
int TForm6::rx() const {
    return ink::ResolutionRatio(Printer->logicalDpiX(), ScreenDpi);
}

int TForm6::ry() const {
    return ink::ResolutionRatio(Printer->logicalDpiY(), ScreenDpi);
}

QRect TForm6::previewRect() const {
    return Image1->geometry();
}

void TForm6::ShowPrinterName() {
    // Guards calls made before the controls or the printer exist.
    if (!Memo1 || !Printer) return;
    if (printsToPdf()) {
        const QString file = Printer->outputFileName();
        Memo1->setText(file.isEmpty() ? QStringLiteral("PDF file")
                                      : QStringLiteral("PDF file: ") + QFileInfo(file).fileName());
    } else {
        Memo1->setText(Printer->printerName());
    }
    // The tooltip carries the full file path or the printer name, while the box shows a short
    // form.
    Memo1->setToolTip(printsToPdf() ? Printer->outputFileName() : Printer->printerName());
    Memo1->setCursorPosition(0);
}

void TForm6::ShowOrientation() {
    const bool landscape = Printer->pageLayout().orientation() == QPageLayout::Landscape;
    (landscape ? RadioButton5 : RadioButton4)->setChecked(true);
}

void TForm6::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TForm6::hideEvent(QHideEvent* event) {
    Timer1->stop();
    QWidget::hideEvent(event);
}

void TForm6::FormShow() {
    const QSize d = host_.recordedDrawingSize();
    // A drawing wider than it is tall gets landscape; a square or tall one gets portrait.
    Printer->setPageOrientation(d.width() > d.height() ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    ShowOrientation();
    ShowPrinterName();
    // Clearing the key makes the next Thumbnail call rebuild, unless the drawing's key happens to
    // be 0.
    thumbnailKey_ = 0;
    FormActivate();
    Timer1->start();
    Button2->setFocus();
}

void TForm6::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

const QImage& TForm6::Thumbnail() {
    const ink::Raster& drawing = host_.drawing();
    const quint64 key = DrawingKey(drawing);
    // Rebuilds only when the drawing's key changes. A 2000 x 1000 drawing becomes 640 x 320, and
    // one within 640 x 640 is used as it is.
    if (key != thumbnailKey_ || thumbnail_.isNull()) {
        thumbnailKey_ = key;
        const QImage full = RasterToImage(drawing);
        thumbnail_ = full.width() > kThumbnailSide || full.height() > kThumbnailSide
                         ? full.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation)
                         : full;
    }
    return thumbnail_;
}

void TForm6::FormActivate() {
    if (!Printer || !Image1) return;
    const ink::PrintPage pg = page();
    // A printer reporting no page leaves the preview as it was.
    if (pg.width <= 0 || pg.height <= 0) return;  // a printer that reports no page
    const bool landscape = Printer->pageLayout().orientation() == QPageLayout::Landscape;
    const ink::PlacementRect r = ink::PagePreview(pg, landscape, width(), height());
    Image1->setGeometry(r.left, r.top, r.width, r.height);
    Shape1->setGeometry(r.left + ink::kShadowOffset, r.top + ink::kShadowOffset, r.width, r.height);
    // Each call rebuilds the preview from scratch. Placement uses the recorded drawing size, while
    // the pixels come from the thumbnail stretched into that rectangle. Parts moved off the page
    // by the offsets are clipped by the painter.
    preview_ = QImage(std::max(1, r.width), std::max(1, r.height), QImage::Format_RGB32);
    preview_.fill(Qt::white);
    const QSize d = host_.recordedDrawingSize();
    const ink::PlacementRect at =
        ink::PreviewDrawing(pg, r.width, r.height, d.width(), d.height(), rx(), ry(), placement());
    const QImage& picture = Thumbnail();
    if (!picture.isNull() && at.width > 0 && at.height > 0) {
        QPainter p(&preview_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(at.left, at.top, at.width, at.height), picture);
    }
    static_cast<QLabel*>(Image1)->setPixmap(QPixmap::fromImage(preview_));
}

void TForm6::Timer1Timer() {
    // Full page is reapplied on each tick, so the scale follows changes of printer or orientation.
    if (RadioButton1->isChecked()) FullPage();
    FormActivate();
}

void TForm6::FullPage() {
    // Offsets are zeroed before the scale is set. Each setValue also triggers a redraw through
    // valueChanged.
    UpDown2->setValue(0);
    UpDown3->setValue(0);
    const QSize d = host_.recordedDrawingSize();
    UpDown1->setValue(ink::FullPageScale(page(), d.width(), d.height(), rx(), ry()));
}

void TForm6::RadioButton1Click() {
    FullPage();
    FormActivate();
}

void TForm6::RadioButton2Click() {
    // Only the offsets reset; the scale the user chose is kept.
    UpDown2->setValue(0);
    UpDown3->setValue(0);
}

void TForm6::UserDefined() {
    RadioButton3->setChecked(true);
}

void TForm6::OrientationClick(bool landscape) {
    Printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    FormActivate();
}

void TForm6::BitBtn1Click() {
    // The name, orientation and preview are refreshed even when the dialog is cancelled.
    if (runPrinterSetup(*Printer, this)) {
        // A PDF chosen in the dialog has no hardware margins.
        if (printsToPdf()) Printer->setFullPage(true);
    }
    ShowPrinterName();
    ShowOrientation();
    FormActivate();
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    // A mouse press, or any key press other than Escape, Tab or Backtab, opens the setup. Those
    // three pass through so the user can still leave the box or the window.
    const bool press = event->type() == QEvent::MouseButtonPress ||
                       (event->type() == QEvent::KeyPress && !NavigationKey(event));
    if (watched == Memo1 && press) {
        // Posting the click lets the current event finish before the modal dialog opens; returning
        // true swallows the event.
        QTimer::singleShot(0, this, [this] { BitBtn1Click(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm6::EnsurePdfFile() {
    // Offers the last output file again, or the host's proposal when there is none yet.
    const QString proposed =
        Printer->outputFileName().isEmpty() ? host_.proposedPdfPath() : Printer->outputFileName();
    QString file = choosePdfFile(proposed, this);
    if (file.isEmpty()) return false;
    // A name without a suffix gets ".pdf": "drawing" becomes "drawing.pdf".
    if (QFileInfo(file).suffix().isEmpty()) file += ".pdf";
    Printer->setOutputFileName(file);
    ShowPrinterName();
    return true;
}

bool TForm6::PrintPage() {
    const ink::Raster& drawing = host_.drawing();
    // PrintTarget scales the offsets by the preview's size, so a preview must exist before
    // printing.
    if (preview_.isNull()) FormActivate();
    const ink::PrintPage pg = page();
    const ink::PlacementRect target =
        ink::PrintTarget(pg, preview_.width(), preview_.height(), drawing.width(), drawing.height(),
                         rx(), ry(), placement());
    QPainter painter;
    if (!painter.begin(Printer.get())) return false;
    painter.fillRect(QRect(0, 0, pg.width, pg.height), Qt::white);
    // Prints the full drawing, not the thumbnail, at PrintTarget's size. A target with no width or
    // height leaves a blank page.
    if (target.width > 0 && target.height > 0)
        painter.drawImage(QRect(target.left, target.top, target.width, target.height),
                          RasterToImage(drawing));
    // Printing succeeds only if the painter ends cleanly and the printer is not in its error
    // state.
    return painter.end() && Printer->printerState() != QPrinter::Error;
}

void TForm6::Button2Click() {
    // An empty drawing makes OK do nothing, and a cancelled PDF file choice does the same.
    if (host_.drawing().empty()) return;
    if (printsToPdf() && !EnsurePdfFile()) return;
    if (!PrintPage()) {
        // On failure, PrinterError is set, the message names the file or printer, and the window
        // stays open for another try.
        PrinterError = true;
        showError(printsToPdf()
                      ? QStringLiteral("The drawing could not be printed: the PDF file \"%1\" "
                                       "could not be written.\n\nChoose another folder or file "
                                       "name and try again.")
                            .arg(QDir::toNativeSeparators(Printer->outputFileName()))
                      : QStringLiteral("The drawing could not be printed on \"%1\".\n\nCheck "
                                       "that the printer is switched on and ready, or choose "
                                       "another printer with \"...\".")
                            .arg(Printer->printerName()));
        return;
    }
    close();
}
