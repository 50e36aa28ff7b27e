#pragma once
// TForm6, the print window: the drawing placed on one page of the chosen printer, with a small
// page preview, orientation, scale and offsets. Without a printer it prints to a PDF file.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "U_printpreview/print_layout.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTimer;
class TArrowSpinBox;

namespace ink {
class Raster;
}

// The main window as the print window sees it.
class PrintWindowHost {
  public:
    virtual ~PrintWindowHost() = default;
    virtual const ink::Raster& drawing() const = 0;
    // DrawingWidth x DrawingHeight: the size the page preview places.
    virtual QSize recordedDrawingSize() const = 0;
    // Where a PDF goes unless the user says otherwise: the picture's name in the documents
    // folder.
    virtual QString proposedPdfPath() const = 0;
};

class TForm6 : public QWidget {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm6(PrintWindowHost& host, QWidget* parent = nullptr);
    ~TForm6() override;

    // Set when no printer could be used at creation (the window then prints to a PDF file) and
    // when a print job fails.
    bool PrinterError = false;
    // Screen dots per inch: a drawing's pixel prints as printer dpi div this many printer pixels.
    int ScreenDpi = 96;

    // The printer set-up dialog, the PDF file dialog and the error box; tests answer them.
    std::function<bool(QPrinter& printer, QWidget* parent)> runPrinterSetup;
    std::function<QString(const QString& proposed, QWidget* parent)> choosePdfFile;
    std::function<void(const QString& text)> showError;

    QPrinter& printer() { return *Printer; }
    // Makes `printer` the selected one (the set-up dialog's result, or a test's printer).
    void usePrinter(std::unique_ptr<QPrinter> printer);
    bool printsToPdf() const;

    void FormCreate();
    void FormShow();
    void FormActivate();  // the page preview
    void Timer1Timer();
    void FullPage();
    void RadioButton1Click();  // full page
    void RadioButton2Click();  // centre
    void OrientationClick(bool landscape);
    void BitBtn1Click();  // printer set-up
    void Button2Click();  // OK: print
    void applyTexts();

    ink::PrintPage page() const;
    ink::PrintPlacement placement() const;
    int rx() const;
    int ry() const;
    // The page preview's picture and its place in the window.
    const QImage& previewPicture() const { return preview_; }
    QRect previewRect() const;

    QLabel* Label1 = nullptr;  // "Printer "
    QLineEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr;  // vertical, horizontal
    QGroupBox* GroupBox1 = nullptr;                                 // position and size
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QLabel* Label2 = nullptr;  // "Image scale "
    TArrowSpinBox* UpDown1 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr;  // "X :", "Y :"
    TArrowSpinBox *UpDown2 = nullptr, *UpDown3 = nullptr;
    QWidget* Image1 = nullptr;
    QWidget* Shape1 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void UserDefined();
    void ShowPrinterName();
    void ShowOrientation();
    bool EnsurePdfFile();
    bool PrintPage();
    const QImage& Thumbnail();

    PrintWindowHost& host_;
    std::unique_ptr<QPrinter> Printer;
    QImage preview_;
    QImage thumbnail_;
    quint64 thumbnailKey_ = 0;
};
