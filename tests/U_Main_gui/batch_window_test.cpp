/*
 * Drives the batch window over a real main window, with the conversion for every style number
 * replaced by InvertingStyle, whose conversions counter and Inverted output the tests check. The
 * fixture writes input pictures into a temporary folder, sets the output box to its out/
 * subfolder, and collects error and message text instead of showing dialogs. Each test adds files,
 * runs process() and then checks the counter, the output folder, the list and whether the window
 * is still shown.
 */
#include "U_batch/batch_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "U_Main/files/picture_files.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_automation.h"
#include "gui_test_loop.h"
#include "gui_test_pictures.h"
#include "inverting_style.h"

namespace {

using ink::Raster;

Raster Inverted(const Raster& r) {
    return InvertingStyle::Inverted(r);
}

class BatchWindow : public ::testing::Test {
  protected:
    // InvertingStyle keeps static state between tests, so it is reset first. The main window is
    // shown and left to go idle before the batch window is attached as Form2.
    void SetUp() override {
        InvertingStyle::Reset();
        win.showError = [this](const QString& text) { errors << text; };
        win.resize(1000, 700);
        win.show();
        QTest::qWait(20);
        win.ApplicationIdle();
        win.Form2 = &batch;
        win.conversion().wrapperOf = [](int) { return &InvertingStyle::Run; };
        batch.dialogs.message = [this](QWidget*, const QString&, const QString& text) {
            messages << text;
        };
        // The trailing slash matters because output names are appended directly to this path.
        out = dir.path() + "/out/";
        QDir().mkpath(out);
        batch.show();
        batch.Edit1->setText(out);
    }
    // Members are destroyed in reverse order, so batch goes before win; detaching it stops win
    // from holding a pointer to a destroyed window.
    void TearDown() override { win.Form2 = nullptr; }

    // The extension is compared in lower case, so "a.PNG" is written as PNG; any other extension
    // gets BMP bytes.
    QString picture(const QString& name, const Raster& r) {
        const QString path = dir.path() + "/" + name;
        const QString ext = QFileInfo(name).suffix().toLower();
        ink::WriteFileAtomically(path.toStdString(),
                                 ext == "png" ? ink::EncodePng(r, 3) : ink::EncodeBmp(r));
        return path;
    }
    // "Process" as the user presses it: inside the program's loop, which the run nests in.
    void process() {
        // The click runs from a queued callback so that it nests inside RunUntil's loop. If it has
        // not returned within 20 seconds, the assertion fails, ending only process() and not the
        // calling test.
        bool returned = false;
        QTimer::singleShot(0, &batch, [&] {
            batch.Button5Click();
            returned = true;
        });
        ASSERT_TRUE(RunUntil([&] { return returned; }, 20000));
    }
    QStringList outputs() const { return QDir(out).entryList(QDir::Files, QDir::Name); }

    // Declaration order is construction order: host wraps win, and batch wraps host.
    TForm1 win;
    MainWindowBatchHost host{win};
    TForm2 batch{host};
    QTemporaryDir dir;
    QString out;
    QStringList messages, errors;
};

TEST_F(BatchWindow, ProcessWithAnEmptyListClosesTheWindow) {
    process();
    EXPECT_FALSE(batch.isVisible());
    EXPECT_EQ(InvertingStyle::conversions, 0);
}

// picture() writes only PNG or BMP, so the PPM input is built from the raster pixel by pixel. Each
// output takes the input name with a "Inkmorphosis - " prefix and keeps the extension's case.
TEST_F(BatchWindow, EachFileIsConvertedAndWrittenInTheFormatOfItsExtension) {
    const Raster a = Picture(30, 20, 1), b = Picture(24, 18, 2), c = Picture(16, 12, 3);
    QImage ppm(c.width(), c.height(), QImage::Format_RGB888);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const ink::Bgr p = c.pixel(x, y);
            ppm.setPixel(x, y, qRgb(p.r, p.g, p.b));
        }
    const QString ppmPath = dir.path() + "/c.ppm";
    ASSERT_TRUE(ppm.save(ppmPath, "PPM"));
    batch.addFiles({picture("a.PNG", a), picture("b.bmp", b), ppmPath});
    process();

    EXPECT_EQ(InvertingStyle::conversions, 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_EQ(outputs(), (QStringList{"Inkmorphosis - a.PNG", "Inkmorphosis - b.bmp",
                                      "Inkmorphosis - c.ppm.bmp"}));
    auto read = [&](const QString& name) { return ink::ReadWholeFile((out + name).toStdString()); };
    EXPECT_EQ(ink::DecodePng(read("Inkmorphosis - a.PNG")), Inverted(a));
    EXPECT_EQ(ink::DecodeWithQt(read("Inkmorphosis - b.bmp"), "BMP"), Inverted(b));
    // A name the program writes no format for gets ".bmp": the content is what the name says.
    EXPECT_EQ(ink::DecodeWithQt(read("Inkmorphosis - c.ppm.bmp"), "BMP"), Inverted(c));
    // A fully successful run empties the list and closes the window.
    EXPECT_EQ(batch.ListBox1->count(), 0);
    EXPECT_FALSE(batch.isVisible());
    EXPECT_EQ(win.state().drawing, Inverted(c));  // the last one stays in the main window
}

// The first run leaves the existing three-byte file alone. The second run overwrites it with the
// converted PNG because CheckBox1 is checked.
TEST_F(BatchWindow, ExistingOutputsAreLeftUnlessOverwriteIsChecked) {
    const QString input = picture("a.png", Picture(10, 10));
    const QString existing = out + "Inkmorphosis - a.png";
    ink::WriteFileAtomically(existing.toStdString(), {'o', 'l', 'd'});
    batch.addFiles({input});
    process();
    EXPECT_EQ(ink::ReadWholeFile(existing.toStdString()), (ink::Bytes{'o', 'l', 'd'}));

    batch.show();
    batch.addFiles({input});
    batch.CheckBox1->setChecked(true);
    process();
    EXPECT_EQ(ink::DecodePng(ink::ReadWholeFile(existing.toStdString())),
              Inverted(Picture(10, 10)));
}

// atRow presses stop in conversion 3 at row 10. Since conversions ends at 3, the conversion
// numbers count from 1. Only the two finished outputs remain, and BatchStop is clear once the
// delayed close has happened.
TEST_F(BatchWindow, CancelDuringTheThirdFileKeepsTwoOutputsEmptiesTheListAndCloses) {
    for (int i = 0; i < 5; ++i)
        batch.addFiles({picture(QString("f%1.png").arg(i), Picture(20, 40, i))});
    InvertingStyle::atRow = [this](int conversion, int row) {
        if (conversion == 3 && row == 10) batch.Button4Click();
    };
    process();
    EXPECT_EQ(InvertingStyle::conversions, 3);
    EXPECT_EQ(outputs(), (QStringList{"Inkmorphosis - f0.png", "Inkmorphosis - f1.png"}));
    EXPECT_EQ(batch.ListBox1->count(), 0);
    EXPECT_TRUE(batch.isVisible());  // closes about a second later
    EXPECT_TRUE(RunUntil([&] { return !batch.isVisible(); }, 5000));
    EXPECT_FALSE(win.BatchStop);
}

// The stop comes 40 ms after the nested loop starts, before any conversion begins. Nothing is
// written and Busy is cleared.
TEST_F(BatchWindow, AStopBeforeTheConversionStartsConvertsAndSavesNothing) {
    batch.addFiles({picture("a.png", Picture(10, 10)), picture("b.png", Picture(10, 10))});
    // Pressed while the render timer is still armed: the tick would wait for ever behind the
    // cancel request.
    QTimer::singleShot(40, &batch, [this] { batch.Button4Click(); });
    process();
    EXPECT_EQ(InvertingStyle::conversions, 0);
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_FALSE(win.Busy);
    EXPECT_TRUE(RunUntil([&] { return !batch.isVisible(); }, 5000));
}

// atRow presses stop at row 0 and then sleeps 35 ms on every row, so a 40-row picture takes about
// 1.4 s. The first conversion is never interrupted, and neither file is saved.
TEST_F(BatchWindow, AStopTheConversionDoesNotObeyStillEndsTheRunWithoutSaving) {
    batch.addFiles({picture("a.png", Picture(10, 40)), picture("b.png", Picture(10, 40))});
    InvertingStyle::obeysCancel = false;
    // The close timer fires (and clears the batch stop flag) while the conversion goes on.
    InvertingStyle::atRow = [this](int, int row) {
        if (row == 0) batch.Button4Click();
        QThread::msleep(35);
    };
    process();
    EXPECT_EQ(InvertingStyle::conversions, 1);
    EXPECT_TRUE(outputs().isEmpty());
    EXPECT_TRUE(RunUntil([&] { return !batch.isVisible(); }, 5000));
}

// The two good files are converted. The broken file and the missing path are recorded as failures
// in list order and are the only entries left in the list. Both are named in one message, and the
// window stays open.
TEST_F(BatchWindow, AFileThatCannotBeLoadedIsReportedTheOthersConvertedAndItStaysListed) {
    const QString good1 = picture("a.png", Picture(12, 12, 1));
    const QString broken = dir.path() + "/b.png";
    ink::WriteFileAtomically(broken.toStdString(), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    const QString good2 = picture("c.png", Picture(12, 12, 2));
    batch.addFiles({broken, good1, dir.path() + "/missing.png", good2});
    process();
    EXPECT_EQ(InvertingStyle::conversions, 2);
    EXPECT_EQ(outputs(), (QStringList{"Inkmorphosis - a.png", "Inkmorphosis - c.png"}));
    ASSERT_EQ(batch.failures().size(), 2u);
    EXPECT_EQ(batch.failures()[0].file, broken);
    EXPECT_EQ(batch.files(), (QStringList{broken, dir.path() + "/missing.png"}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("b.png") && messages[0].contains("missing.png"));
    EXPECT_TRUE(batch.isVisible());
}

// Edit1Exit clears a folder that does not exist and keeps one that does. Dropping files into an
// empty output box sets it to the first file's folder, with native separators and a trailing
// separator. Button1Click appends the chosen files, and Delete removes selected rows 1 and 3.
TEST_F(BatchWindow, ListAndFolderEditing) {
    batch.Edit1->setText(dir.path() + "/no such folder");
    batch.Edit1Exit();
    EXPECT_TRUE(batch.Edit1->text().isEmpty());
    batch.Edit1->setText(out);
    batch.Edit1Exit();
    EXPECT_EQ(batch.Edit1->text(), out);

    batch.Edit1->clear();
    batch.FilesDropped({dir.path() + "/x.jpg", "/elsewhere/y.png"});
    EXPECT_EQ(batch.Edit1->text(), QDir::toNativeSeparators(dir.path() + "/"));
    batch.dialogs.openFiles = [&](QWidget*, const QString&, const QString& filter) {
        EXPECT_TRUE(filter.contains("*.jpeg") && filter.contains("*.bmp"));
        return QStringList{"/p/z.bmp", "/p/w.png"};
    };
    batch.Button1Click();
    EXPECT_EQ(batch.files(),
              (QStringList{dir.path() + "/x.jpg", "/elsewhere/y.png", "/p/z.bmp", "/p/w.png"}));

    batch.ListBox1->item(1)->setSelected(true);
    batch.ListBox1->item(3)->setSelected(true);
    QTest::keyClick(batch.ListBox1, Qt::Key_Delete);
    EXPECT_EQ(batch.files(), (QStringList{dir.path() + "/x.jpg", "/p/z.bmp"}));

    batch.dialogs.chooseFolder = [&](QWidget*, const QString& title, const QString&) {
        EXPECT_EQ(title, "Select a directory");
        return dir.path();
    };
    batch.Button2Click();
    EXPECT_EQ(batch.Edit1->text(), QDir::toNativeSeparators(dir.path() + "/"));
}

// A missing output folder stops the run before any conversion, with one message, and keeps the
// list and the window.
TEST_F(BatchWindow, ProcessWithoutAnExistingOutputFolderSaysSoAndKeepsTheList) {
    batch.addFiles({picture("a.png", Picture(10, 10))});
    batch.Edit1->setText(dir.path() + "/gone/");
    process();
    EXPECT_EQ(InvertingStyle::conversions, 0);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(batch.ListBox1->count(), 1);
    EXPECT_TRUE(batch.isVisible());
}

}  // namespace
