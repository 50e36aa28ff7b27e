// A user's session with the real file dialogs and the window system's own loop: open a photo,
// draw it, save it in the three formats, copy and paste, switch the window styles with Insert,
// close, and find the settings again in the next run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "U_Main/files/picture_files.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "gui_test_loop.h"
#include "gui_test_pictures.h"

namespace {

using ink::Raster;

// One run of the program: the main window and its parameters window.
struct ProgramRun {
    explicit ProgramRun(const QString& settings) {
        main.UseSettingsFile(settings);
        main.showError = [this](const QString& text) { errors << text; };
        main.askWarning = [](const QString&, const QString&) { return true; };
        main.Form4 = &params;
        main.setWindowOpacity(1 / 255.0);  // as the program starts it, faded in at the first idle
        main.show();
    }
    ~ProgramRun() { main.Form4 = nullptr; }

    TForm1 main;
    MainWindowParametersHost host{main};
    TForm4 params{host};
    QStringList errors;
};

void PressInsert(TForm1& main) {
    QTest::keyClick(main.windowHandle(), Qt::Key_Insert);
    QCoreApplication::processEvents();
}

Raster Decoded(const QString& path) {
    const ink::Bytes data = ink::ReadWholeFile(path.toStdString());
    return ink::DecodePicture(data, ink::SniffPictureKind(data));
}

TEST(UserSession, OpenDrawSaveCopyPasteStylesAndRestart) {
    QTemporaryDir dir;
    const QString settings = dir.filePath("Inkmorphosis.ini");
    const QString photo = dir.filePath("photo.png");
    ink::WriteFileAtomically(photo.toStdString(), ink::EncodePng(Picture(120, 90), 6));
    QRect placed;
    {
        ProgramRun run(settings);
        TForm1& main = run.main;
        ASSERT_TRUE(RunUntil([&] { return main.windowOpacity() == 1.0; }));

        QString openFilter;
        AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
            openFilter = dialog->nameFilters().join(';');
            EnterFileName(dialog, photo);
        });
        main.Openpicture1Click();
        EXPECT_TRUE(openFilter.contains("*.jpeg")) << openFilter.toStdString();
        EXPECT_EQ(main.Label1->text(), "photo.png - 120x90 - 72 dpi");
        EXPECT_TRUE(run.params.isVisible());

        // "Draw!" hides the parameters window and arms the render timer.
        const int steps = main.history().position();
        run.params.SpeedButton1Click();
        ASSERT_TRUE(RunUntil([&] { return main.history().position() == steps + 1 && !main.Busy; }));
        const Raster drawing = main.state().drawing;
        EXPECT_NE(drawing, main.state().source);
        EXPECT_FALSE(main.Label4->text().trimmed().isEmpty());

        // A name typed without extension takes the extension of the chosen type.
        for (const char* type : {"JPG", "PNG", "BMP"}) {
            AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
                for (const QString& filter : dialog->nameFilters())
                    if (filter.startsWith(type)) dialog->selectNameFilter(filter);
                EnterFileName(dialog, dir.filePath(QString(type).toLower() + "_drawing"));
            });
            main.Savepicture1Click();
        }
        // Each save under its own name, and no other file.
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::Files),
            (QStringList{"bmp_drawing.bmp", "jpg_drawing.jpg", "photo.png", "png_drawing.png"}));
        EXPECT_EQ(Decoded(dir.filePath("png_drawing.png")), drawing);
        EXPECT_EQ(Decoded(dir.filePath("bmp_drawing.bmp")), drawing);
        EXPECT_EQ(Decoded(dir.filePath("jpg_drawing.jpg")).width(), 120);
        EXPECT_EQ(ink::ReadJpegDensity(dir.filePath("jpg_drawing.jpg").toStdString()), 72);
        EXPECT_EQ(main.SaveDirectory, dir.path().toStdString());

        // The drawing goes to the clipboard and comes back as the source.
        main.Copierledessindanslepressepapier1Click();
        main.Colleruneimagedepuislepressepapier1Click();
        EXPECT_EQ(main.state().source, drawing);
        EXPECT_EQ(main.Label1->text(), "Inkmorphosis image - 120x90 - 72 dpi");

        // Each press of Insert moves one style on.
        std::vector<ink::WindowStyle> seen;
        for (int i = 0; i < 4; ++i) {
            PressInsert(main);
            seen.push_back(main.WindowStyle);
        }
        EXPECT_EQ(seen, (std::vector<ink::WindowStyle>{
                            ink::WindowStyle::Obsidian, ink::WindowStyle::Slate,
                            ink::WindowStyle::Charcoal, ink::WindowStyle::Obsidian}));

        main.setGeometry(10, 20, 780, 500);  // on the offscreen screen of 800 x 600
        placed = main.geometry();
        main.close();
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join('\n').toStdString();
    }
    ProgramRun next(settings);
    ASSERT_TRUE(RunUntil([&] { return next.main.windowOpacity() == 1.0; }));
    EXPECT_EQ(next.main.WindowStyle, ink::WindowStyle::Obsidian);
    EXPECT_TRUE(next.main.Obsidian1->isChecked());
    EXPECT_EQ(next.main.OpenDirectory, dir.path().toStdString());
    EXPECT_EQ(next.main.geometry(), placed);
}

}  // namespace
