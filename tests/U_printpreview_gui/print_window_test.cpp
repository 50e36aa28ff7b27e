/*
 * Drives the print window (TForm6) end to end against a host that supplies a solid dark drawing,
 * with a 300 dpi PDF printer in place of a real one. The fixture builds the host and the window in
 * open(), collects error messages in a list and makes the PDF file chooser return the fixture's
 * pdf path, so a test can change that path before printing. The printing tests then render the PDF
 * back at 300 dpi with an external program and measure the box of dark pixels. They compare that
 * box with the layout sizes: a 1000 x 800 drawing at 3 printer pixels each and 94 % gives 2820 x
 * 2256, centred on A4 landscape.
 */
#include "U_printpreview/print_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "U_graphics/raster.h"
#include "U_printpreview/spin_box_widgets.h"

namespace {

// The picture is filled with Bgr{40, 40, 40}, whose gray is below the 128 threshold RenderAt300
// uses, so the whole printed drawing counts as ink. The proposed PDF path is only a default,
// because the fixture replaces the file chooser.
class DrawingHost : public PrintWindowHost {
  public:
    DrawingHost(int width, int height) : picture(width, height, ink::Bgr{40, 40, 40}) {}
    const ink::Raster& drawing() const override { return picture; }
    QSize recordedDrawingSize() const override { return {picture.width(), picture.height()}; }
    QString proposedPdfPath() const override { return QDir::temp().filePath("drawing.pdf"); }
    // Public so a test can swap the picture between shows to change the orientation, or repaint it
    // before a timer tick.
    ink::Raster picture;
};

// A 300 dpi printer that writes a PDF file, on A4 paper.
std::unique_ptr<QPrinter> PdfPrinter300() {
    // HighResolution together with setResolution(300) gives 300 device pixels per inch, which the
    // page sizes in the assertions assume. Full page keeps printer margins from shifting the
    // centred print.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(300);
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

// The printed page rendered back at 300 dpi, and the box of its inked pixels.
struct RenderedPage {
    QSize size;
    QRect ink;
};

// Runs the program named by INK_PDFTOPPM with -singlefile, so the page is written to base + ".png"
// beside the PDF. It waits up to 60 seconds and reports a non-zero exit code together with the
// program's stderr.
RenderedPage RenderAt300(const QString& pdf) {
    const QString base = QFileInfo(pdf).absolutePath() + "/page";
    QProcess render;
    render.start(INK_PDFTOPPM, {"-r", "300", "-png", "-singlefile", pdf, base});
    EXPECT_TRUE(render.waitForFinished(60000)) << "pdftoppm (poppler-utils) did not finish";
    EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage page(base + ".png");
    RenderedPage result{page.size(), {}};
    // The box starts inverted, with left and top at the far edges and right and bottom at -1, so
    // the first dark pixel sets all four. If no pixel is dark, right stays -1 and ink stays an
    // empty QRect.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A QRect built from two corners is inclusive, so width() is right - left + 1, the number of
    // inked columns.
    if (right >= 0) result.ink = QRect(QPoint(left, top), QPoint(right, bottom));
    return result;
}

class PrintWindow : public ::testing::Test {
  protected:
    // The callbacks and the printer are installed before show(), which lays out the preview for
    // the printer's page and the drawing. ScreenDpi 96 against the 300 dpi printer gives the ratio
    // of 3 the tests expect.
    void open(int width, int height) {
        host = std::make_unique<DrawingHost>(width, height);
        form = std::make_unique<TForm6>(*host);
        form->ScreenDpi = 96;
        form->showError = [this](const QString& text) { errors << text; };
        // The lambda reads the pdf member each time it is called, so a test can point it elsewhere
        // or clear it after open().
        form->choosePdfFile = [this](const QString&, QWidget*) { return pdf; };
        form->usePrinter(PdfPrinter300());
        form->show();
    }
    void TearDown() override {
        if (form) form->close();
    }

    QTemporaryDir dir;
    // Declared after dir, because members are built in declaration order and dir must already
    // exist.
    QString pdf = dir.filePath("print.pdf");
    std::unique_ptr<DrawingHost> host;
    std::unique_ptr<TForm6> form;
    QStringList errors;
};

// Builds its own window without the fixture, so the printer is whatever this machine offers. The
// test is skipped when printsToPdf() is false.
TEST_F(PrintWindow, OpensWithoutAPrinterAndOffersAPdfFile) {
    // This machine has no printer: the window still opens and prints to a PDF file.
    DrawingHost drawing(300, 200);
    TForm6 window(drawing);
    if (!window.printsToPdf()) GTEST_SKIP() << "a printer is installed here";
    EXPECT_TRUE(window.PrinterError);
    window.show();
    EXPECT_TRUE(window.Memo1->text().startsWith("PDF file"));
    EXPECT_FALSE(window.previewPicture().isNull());
    window.close();
}

// 1000 x 800 is wider than tall, so showing the window picks landscape and the 130-pixel side of
// the preview is its height. After the host picture becomes 600 x 900, the next show picks
// portrait.
TEST_F(PrintWindow, ShowingTurnsThePageToTheDrawing) {
    open(1000, 800);
    EXPECT_TRUE(form->RadioButton5->isChecked());  // landscape
    EXPECT_EQ(form->rx(), 3);
    EXPECT_EQ(form->previewRect().height(), 130);
    form->close();
    // The picture is changed while the window is hidden, which checks that the orientation is
    // chosen again on each show, not only at construction.
    host->picture = ink::Raster(600, 900);
    form->show();
    EXPECT_TRUE(form->RadioButton4->isChecked());
    EXPECT_EQ(form->previewRect().width(), 130);
    // The orientation buttons turn the printer's page.
    form->RadioButton5->click();
    EXPECT_EQ(form->printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(form->previewRect().height(), 130);
}

// For four paper sizes in both orientations, the preview must lie right of GroupBox1 and stay 7
// pixels clear of the window's right edge and of Button2.
TEST_F(PrintWindow, PreviewOfCommonPapersClearsTheControls) {
    open(1000, 800);
    // Maps the top-right corner of GroupBox1 into window coordinates, which gives the x the
    // preview's left edge must exceed.
    const int controlsRight =
        form->GroupBox1->mapTo(form.get(), QPoint(form->GroupBox1->width(), 0)).x();
    for (const QPageSize::PageSizeId paper :
         {QPageSize::A4, QPageSize::A3, QPageSize::Letter, QPageSize::Legal}) {
        for (const bool landscape : {false, true}) {
            form->printer().setPageSize(QPageSize(paper));
            form->OrientationClick(landscape);
            const QRect preview = form->previewRect();
            EXPECT_GT(preview.left(), controlsRight) << paper << " " << landscape;
            EXPECT_LE(preview.right() + 7, form->width()) << paper << " " << landscape;
            EXPECT_LE(preview.bottom() + 7, form->Button2->y()) << paper << " " << landscape;
        }
    }
}

// RadioButton2 (centred) is checked at first. Stepping the X arrows selects RadioButton3 with
// offsetX 5, and clicking RadioButton2 resets the offset. Typing 250 changes only the scale. Full
// page (RadioButton1) then sets the scale and zeroes the offsetY left by the Y arrows.
TEST_F(PrintWindow, ArrowsChooseUserDefinedAndFullPageFillsThePage) {
    open(1000, 800);
    EXPECT_TRUE(form->RadioButton2->isChecked());
    form->UpDown2->stepBy(5);
    EXPECT_TRUE(form->RadioButton3->isChecked());
    EXPECT_EQ(form->placement().offsetX, 5);
    // Typing a scale sets it without changing the position choice.
    form->RadioButton2->click();
    EXPECT_EQ(form->placement().offsetX, 0);
    form->UpDown1->selectAll();
    QTest::keyClicks(form->UpDown1, "250");
    EXPECT_EQ(form->placement().scale, 250);
    EXPECT_TRUE(form->RadioButton2->isChecked());

    form->UpDown3->stepBy(-4);
    form->RadioButton1->click();
    const ink::PrintPage page = form->page();
    // The page width in printer pixels, divided by 3 printer pixels times the 1000-pixel drawing
    // width, less 5 percent, as in FullPageScale.
    EXPECT_EQ(form->placement().scale, page.width * 100 / (3 * 1000) - 5);
    EXPECT_EQ(form->placement().offsetY, 0);
    EXPECT_EQ(form->UpDown1->text(), QString::number(form->placement().scale) + "%");
}

// Button2Click prints to the chooser's path and closes the window on success. The rendered page
// must be A4 landscape, 3508 x 2480 at 300 dpi, with a centred 2820 x 2256 ink box, within one
// pixel.
TEST_F(PrintWindow, PrintsTheDrawingAtItsStatedSizeCentredOnThePage) {
    open(1000, 800);
    form->Button2Click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_FALSE(form->isVisible());
    const RenderedPage page = RenderAt300(pdf);
    // A4 landscape at 300 dpi.
    EXPECT_NEAR(page.size.width(), 3508, 1);
    EXPECT_NEAR(page.size.height(), 2480, 1);
    // 1000 x 800 pixels, 3 printer pixels each, at 94 %.
    EXPECT_NEAR(page.ink.width(), 2820, 1);
    EXPECT_NEAR(page.ink.height(), 2256, 1);
    EXPECT_NEAR(page.ink.left(), (page.size.width() - 2820) / 2, 1);
    EXPECT_NEAR(page.ink.top(), (page.size.height() - 2256) / 2, 1);
}

TEST_F(PrintWindow, OffsetsMoveThePrintedDrawing) {
    open(1000, 800);
    form->UpDown1->setValue(50);
    form->UpDown2->setValue(20);
    form->UpDown3->setValue(-10);
    const int previewWidth = form->previewRect().width();
    const int previewHeight = form->previewRect().height();
    form->Button2Click();
    ASSERT_TRUE(errors.isEmpty());
    const RenderedPage page = RenderAt300(pdf);
    // In integers: 3000 * 50 / 100 = 1500 and 1500 * 94 / 100 = 1410; 2400 becomes 1200 and then
    // 1128. Offsets move the print by their share of the preview size times the page size, and a
    // negative Y moves it up.
    const int w = 3000 * 50 / 100 * 94 / 100, h = 2400 * 50 / 100 * 94 / 100;
    EXPECT_NEAR(page.ink.width(), w, 1);
    EXPECT_NEAR(page.ink.left(), (3508 - w) / 2 + 3508 * 100 * 20 / previewWidth / 100, 1);
    EXPECT_NEAR(page.ink.top(), (2480 - h) / 2 - 2480 * 100 * 10 / previewHeight / 100, 1);
}

// A file in a folder that does not exist cannot be written. The failed print sets PrinterError,
// sends exactly one message to showError and leaves the window open. An empty path from the
// chooser then prints nothing and sends no message.
TEST_F(PrintWindow, APrinterErrorIsReportedAndTheWindowStaysOpen) {
    open(400, 300);
    pdf = dir.filePath("no such folder/print.pdf");
    form->PrinterError = false;  // as with a printer that works
    form->Button2Click();
    EXPECT_TRUE(form->PrinterError);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("could not be written")) << errors[0].toStdString();
    EXPECT_TRUE(form->isVisible());
    // Choosing no file prints nothing and says nothing.
    pdf.clear();
    form->Button2Click();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(form->isVisible());
}

// The preview image has the size of previewRect, a white corner and the dark drawing at its
// centre. After the host picture is repainted white, a single Timer1Timer call updates the preview
// without reopening the window.
TEST_F(PrintWindow, PreviewShowsTheDrawingOnTheWhitePage) {
    open(1000, 800);
    const QImage& preview = form->previewPicture();
    ASSERT_EQ(preview.size(), form->previewRect().size());
    EXPECT_EQ(preview.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_LT(qGray(preview.pixel(preview.width() / 2, preview.height() / 2)), 100);
    // A repainted drawing shows at the next tick of the preview timer.
    host->picture.fill(ink::Bgr{255, 255, 255});
    form->Timer1Timer();
    EXPECT_EQ(form->previewPicture().pixel(form->previewPicture().width() / 2,
                                           form->previewPicture().height() / 2),
              qRgb(255, 255, 255));
}

}  // namespace
