/*
 * Tests of the main window's file, history, zoom, style and settings commands, run on a real main
 * window whose dialogs are replaced in SetUp by lambdas that record what was asked and return the
 * fixture's canned answers. A test sets those answers, calls a command's click handler, then
 * checks the window state, the written files and the recorded questions. Several tests build a
 * second main window on the same settings path to see what was stored or read at start-up, or
 * answer a real modal box through AnswerNextModal. Web pictures and the update check are served by
 * a CannedGetter or a local loopback server.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <memory>

#include "U_Main/files/picture_files.h"
#include "U_Main/picture_test_support.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/preview_picture.h"
#include "U_languages/texts.h"
#include "gui_test_loop.h"
#include "gui_test_pictures.h"
#include "loopback_server.h"

namespace {

using ink::Raster;

// Reads only the window flag, not what the window system does with it.
bool StaysOnTop(const QWidget& w) {
    return w.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

class MainWindowFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each question is recorded as "title|text" and answered with answer, which a test sets
        // before the command.
        win.askQuestion = [this](const QString& text, const QString& title) {
            questions << title + "|" + text;
            return answer;
        };
        // Warnings share the question recorder, so the overwrite warning also shows up in
        // questions with the same answer.
        win.askWarning = win.askQuestion;
        win.showMessage = [this](const QString& text) { messages << text; };
        win.showError = [this](const QString& text) { errors << text; };
        win.chooseOpenFile = [this](const QString&) { return openAnswer; };
        // The save chooser records the proposed file name and forces the test's chosen format into
        // its out parameter.
        win.chooseSaveFile = [this](const QString&, const QString& proposed,
                                    ink::SaveFormat& format) {
            proposals << proposed;
            format = saveFormat;
            return saveAnswer;
        };
        win.UseSettingsFile(dir.path() + "/Inkmorphosis.ini");
        win.resize(1000, 700);
        win.show();
        QTest::qWait(20);
    }
    // Writes the bytes into the temporary folder under the given name and returns the full path.
    QString file(const QString& name, const ink::Bytes& data) {
        const QString path = dir.path() + "/" + name;
        ink::WriteFileAtomically(path.toStdString(), data);
        return path;
    }
    // A 64 by 48 picture saved as JPEG at quality 92 with the given density written into it.
    QString jpeg(const QString& name, int dpi) {
        ink::Bytes data = ink::EncodeJpeg(Picture(64, 48), 92);
        ink::WriteJpegDensity(data, dpi);
        return file(name, data);
    }

    // The main window is declared before the parameters window, so it outlives it; clearing its
    // pointer keeps it from reaching the destroyed window.
    void TearDown() override { win.Form4 = nullptr; }
    // The parameters window, over this main window.
    TForm4& parameters() {
        // Made on first use: the host first, since the window holds a reference to it, then the
        // window, which is handed to the main window.
        if (!form4_) {
            parametersHost_ = std::make_unique<MainWindowParametersHost>(win);
            form4_ = std::make_unique<TForm4>(*parametersHost_);
            win.Form4 = form4_.get();
        }
        return *form4_;
    }

    // A conversion through the render timer, as "Draw!" starts it.
    void convert() {
        // The wait ends only when the history has grown by exactly one step and Busy is cleared,
        // so a conversion that records nothing or never finishes fails the assert.
        const int steps = win.history().position();
        win.StartRenderTimer(1);
        ASSERT_TRUE(RunUntil([&] { return win.history().position() == steps + 1 && !win.Busy; }));
    }

    TForm1 win;
    QTemporaryDir dir;
    QStringList questions, messages, errors, proposals;
    bool answer = true;
    QString openAnswer, saveAnswer;
    ink::SaveFormat saveFormat = ink::SaveFormat::Jpeg;

  private:
    std::unique_ptr<MainWindowParametersHost> parametersHost_;
    std::unique_ptr<TForm4> form4_;
};

TEST_F(MainWindowFiles, OpenShowsNameSizeAndClampedResolution) {
    // The resolution shown is clamped to 72..2400 dpi: 300 stays, 20 shows as 72, 3000 shows as
    // 2400.
    const std::pair<int, QString> cases[] = {{300, "photo.jpg - 64x48 - 300 dpi"},
                                             {20, "photo.jpg - 64x48 - 72 dpi"},
                                             {3000, "photo.jpg - 64x48 - 2400 dpi"}};
    for (const auto& [dpi, status] : cases) {
        // Each case overwrites the same file name before opening it again.
        openAnswer = jpeg("photo.jpg", dpi);
        win.Openpicture1Click();
        EXPECT_EQ(win.Label1->text(), status);
    }
    EXPECT_TRUE(win.Annuler1->isEnabled());
    EXPECT_EQ(win.OpenDirectory, dir.path().toStdString());
    // The opened picture is fitted to its panel, so the zoom never rises above 100.
    EXPECT_LE(win.zoom(), 100);
}

TEST_F(MainWindowFiles, SaveProposesTheNameAndWritesEachFormat) {
    openAnswer = file("photo.png", ink::EncodePng(Picture(40, 30), 9));
    win.Openpicture1Click();
    // The chosen name has no extension; the format adds it, giving out.jpg here and out.png below.
    saveAnswer = dir.path() + "/out";
    win.Savepicture1Click();
    // The proposed name is the picture's base name with "_Inkmorphosis" and the format's
    // extension.
    EXPECT_EQ(proposals.value(0), "photo_Inkmorphosis.jpg");
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/out.jpg"));
    EXPECT_EQ(ink::ReadJpegDensity((dir.path() + "/out.jpg").toStdString()), 72);

    saveFormat = ink::SaveFormat::Png;
    win.Savepicture1Click();
    // The PNG written is byte for byte the drawing encoded at level 3.
    EXPECT_EQ(ink::ReadWholeFile((dir.path() + "/out.png").toStdString()),
              ink::EncodePng(win.state().drawing, 3));

    // The overwrite question: declining writes nothing.
    saveFormat = ink::SaveFormat::Bmp;
    // A path that already exists, with the question answered No: the file must keep its bytes.
    saveAnswer = dir.path() + "/out.jpg";
    answer = false;
    const ink::Bytes before = ink::ReadWholeFile(saveAnswer.toStdString());
    win.Savepicture1Click();
    EXPECT_EQ(questions.value(0), "?|" + QString::fromStdString(ink::text(166)));
    EXPECT_EQ(ink::ReadWholeFile(saveAnswer.toStdString()), before);
    EXPECT_EQ(win.SaveDirectory, dir.path().toStdString());
}

TEST_F(MainWindowFiles, JpegOverwriteClosesTheParametersWindowFirstSaveInProgressDoesNot) {
    // The JPEG target already exists and the warning is declined; the lambda records the
    // parameters window's state at the moment of the question.
    TForm4& params = parameters();
    saveAnswer = file("taken.jpg", {1, 2, 3});
    bool shownAtQuestion = true, onTopAtQuestion = true;
    win.askWarning = [&](const QString&, const QString&) {
        shownAtQuestion = params.isVisible();
        onTopAtQuestion = StaysOnTop(params);
        return false;
    };
    params.show();
    // Saving the picture hides the parameters window before asking.
    win.Savepicture1Click();
    EXPECT_FALSE(shownAtQuestion);

    params.show();
    // Saving the drawing in progress keeps the parameters window shown, drops its stay-on-top flag
    // while the question shows and restores it afterwards; nothing is written.
    win.Saveinprogress1Click();
    EXPECT_TRUE(shownAtQuestion);
    EXPECT_FALSE(onTopAtQuestion);  // stepped back while the question shows
    EXPECT_TRUE(params.isVisible());
    EXPECT_TRUE(StaysOnTop(params));
    EXPECT_EQ(ink::ReadWholeFile(saveAnswer.toStdString()), (ink::Bytes{1, 2, 3}));
}

// The program's own box, answered with Cancel.
TEST_F(MainWindowFiles, OverwriteQuestionIsAWarningAboveEveryWindow) {
    // A separate main window, so the real QMessageBox is shown instead of the fixture's recorder.
    TForm1 main;
    MainWindowParametersHost host(main);
    TForm4 params(host);
    main.Form4 = &params;
    main.UseSettingsFile(win.SettingsPath);
    const QString taken = file("taken.png", {1, 2, 3});
    main.chooseSaveFile = [&](const QString&, const QString&, ink::SaveFormat& format) {
        format = ink::SaveFormat::Png;
        return taken;
    };
    main.show();
    params.show();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title, text;
    QWidget* owner = nullptr;
    bool onTop = false, modal = false, paramsShown = false, paramsOnTop = true;
    // The handler runs when the next message box opens: it records the box and the parameters
    // window as they are then, and closes the box with Cancel.
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        buttons = box->standardButtons();
        title = box->windowTitle();
        text = box->text();
        owner = box->parentWidget();
        onTop = StaysOnTop(*box);
        modal = box->windowModality() == Qt::ApplicationModal;
        paramsShown = params.isVisible();
        paramsOnTop = StaysOnTop(params);
        box->button(QMessageBox::Cancel)->click();
    });
    main.Savepicture1Click();
    main.Form4 = nullptr;
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(title, "?");
    EXPECT_EQ(text, QString::fromStdString(ink::text(166)));
    EXPECT_EQ(owner, &main);
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(paramsShown);
    EXPECT_FALSE(paramsOnTop);
    EXPECT_TRUE(StaysOnTop(params));
    EXPECT_EQ(ink::ReadWholeFile(taken.toStdString()), (ink::Bytes{1, 2, 3}));
}

TEST_F(MainWindowFiles, UndoAndRedoWalkTheHistoryWithTheirIcons) {
    openAnswer = jpeg("photo.jpg", 72);
    win.Openpicture1Click();
    const Raster opened = win.state().drawing;
    Raster converted = opened;
    // Fills the copy red, in the blue-green-red order of ink::Bgr, so it is told apart from the
    // opened picture.
    converted.fill({0, 0, 255});
    win.state().drawing = converted;
    win.state().SourceJustLoaded = false;
    win.history().SaveToHistory(ink::HistoryKind::Drawing, converted, "Pencil sketch");
    win.Annuler1Click();
    // The undone drawing equals the opened one passed once more through JPEG at quality 92, not
    // the opened raster itself.
    EXPECT_EQ(win.state().drawing, ink::DecodeJpeg(ink::EncodeJpeg(opened, 92)));
    // Label4 shows the current step's name followed by three spaces; at the opened picture the
    // name is empty.
    EXPECT_EQ(win.Label4->text(), "   ");
    EXPECT_TRUE(win.Rtablir1->isEnabled());
    win.Rtablir1Click();
    EXPECT_EQ(win.Label4->text(), "Pencil sketch   ");
    EXPECT_FALSE(win.Rtablir1->isEnabled());
    EXPECT_TRUE(win.Annuler1->isEnabled());
}

// Answers with its body, or throws the time-out error when the body is empty; tests set body
// before each call.
class CannedGetter : public ink::HttpGetter {
  public:
    ink::Bytes get(const std::string&) override {
        if (body.empty()) throw ink::PictureError("The server did not answer within 15 s.");
        return body;
    }
    ink::Bytes body;
};

// Whatever command records a step, Undo becomes available with its icon, and undoing it makes
// Redo available; undone back to the start, Undo is greyed again.
TEST_F(MainWindowFiles, EveryRecordedStepEnablesUndoThenRedo) {
    const QString png = file("drop.png", ink::EncodePng(Picture(60, 40), 6));
    CannedGetter web;
    web.body = ink::EncodePng(Picture(30, 20, 3), 6);
    win.httpGetter = &web;
    win.engine().params.selectStyle(14);
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"conversion", [&] { convert(); }},
        {"crop",
         [&] {
             // A crop dragged from (2, 2) to (20, 15) on the source panel.
             win.CropStart();
             win.CropPress(win.Image1, {2, 2});
             win.CropRelease(win.Image1, {20, 15});
         }},
        {"swap", [&] { win.Swap1Click(); }},
        {"dropped file", [&] { win.ScrollBox1FilesDropped({png}); }},
        {"command-line picture", [&] { win.EvaluateCommandLine({png}); }},
        {"web picture", [&] { win.EvaluateCommandLine({"http://pictures.example/a.png"}); }},
        {"text made permanent", [&] { win.RecordDrawingStep(); }},
    };
    for (const auto& [name, command] : commands) {
        // Each command must start with Undo greyed, enable Undo and its icon, and leave Redo
        // greyed; undoing to the start then enables Redo and greys icon 5.
        SCOPED_TRACE(name);
        ASSERT_FALSE(win.Annuler1->isEnabled());
        command();
        EXPECT_TRUE(win.Annuler1->isEnabled());
        EXPECT_TRUE(win.icon[5]->isEnabled());
        EXPECT_FALSE(win.Rtablir1->isEnabled());
        while (win.Annuler1->isEnabled()) win.Annuler1Click();
        EXPECT_TRUE(win.Rtablir1->isEnabled());
        EXPECT_TRUE(win.icon[6]->isEnabled());
        EXPECT_FALSE(win.icon[5]->isEnabled());
    }
    // An empty error list also shows that the dropped, command-line and web pictures loaded.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Closing with a drawing made since the last save asks first; Cancel keeps the program open, and
// "do not ask again" is remembered in the settings.
TEST_F(MainWindowFiles, QuitAsksWhileADrawingIsUnsaved) {
    QStringList asked;
    bool quit = false, doNotAskAgain = false;
    win.askWithOption = [&](const QString& text, const QString& option, bool& checked) {
        asked << text + "|" + option;
        checked = doNotAskAgain;
        return quit;
    };
    win.engine().params.selectStyle(14);
    openAnswer = file("photo.png", ink::EncodePng(Picture(40, 30), 6));
    win.Openpicture1Click();
    // Opening alone leaves nothing unsaved, so closing asks nothing.
    EXPECT_TRUE(win.close());  // nothing drawn yet
    EXPECT_TRUE(asked.isEmpty());

    win.show();
    convert();
    // With quit false the question is answered Cancel: the window stays open.
    EXPECT_FALSE(win.close());
    EXPECT_TRUE(win.isVisible());
    EXPECT_EQ(asked, QStringList{QString::fromStdString(ink::text(ink::kTextQuitUnsaved) + "|" +
                                                        ink::text(ink::kTextDoNotAskAgain))});

    saveFormat = ink::SaveFormat::Png;
    saveAnswer = dir.path() + "/drawn.png";
    // Saving clears the unsaved state, so the next close goes through without a second question.
    win.Savepicture1Click();
    EXPECT_TRUE(win.close());
    EXPECT_EQ(asked.size(), 1);

    win.show();
    convert();
    // Answered with quit and "do not ask again"; closing writes that choice into the settings.
    quit = doNotAskAgain = true;
    EXPECT_TRUE(win.close());
    EXPECT_EQ(asked.size(), 2);
    // A new window reading those settings has AskBeforeQuitting off and closes without asking,
    // even with a drawing marked unsaved.
    TForm1 next;
    next.UseSettingsFile(win.SettingsPath);
    ASSERT_TRUE(next.ReadSettingsFile());
    EXPECT_FALSE(next.AskBeforeQuitting);
    next.DrawingUnsaved = true;
    next.askWithOption = win.askWithOption;
    EXPECT_TRUE(next.close());
    EXPECT_EQ(asked.size(), 2);
}

// A picture given on the command line opens as the open dialog's picture does: named on the status
// line (also after the first activation), fitted to its panel; the save and open dialogs start
// beside it.
TEST_F(MainWindowFiles, CommandLinePictureIsNamedFittedAndSavedBesideItself) {
    const QString photo = file("holiday.png", ink::EncodePng(Picture(1600, 1200), 1));
    TForm1 other;
    other.UseSettingsFile(win.SettingsPath);
    other.CommandLine = {photo};
    QString folder;
    other.chooseSaveFile = [&](const QString& f, const QString&, ink::SaveFormat&) {
        folder = f;
        return QString();
    };
    other.resize(1000, 700);
    other.show();
    // The test takes full opacity as the sign that start-up, including the command-line picture,
    // has run.
    ASSERT_TRUE(RunUntil([&] { return other.windowOpacity() == 1.0; }));
    EXPECT_EQ(other.Label1->text(), "holiday.png - 1600x1200 - 72 dpi");
    // A 1600 by 1200 picture is fitted: zoom below 100 and the image no larger than its panel.
    EXPECT_LT(other.zoom(), 100);
    EXPECT_LE(other.Image1->width(), other.ScrollBox1->width());
    EXPECT_LE(other.Image1->height(), other.ScrollBox1->height());
    other.Savepicture1Click();
    // Both the save and the open dialogs start in the folder of the command-line picture.
    EXPECT_EQ(folder, dir.path());
    folder.clear();
    other.chooseOpenFile = [&](const QString& f) {
        folder = f;
        return QString();
    };
    other.Openpicture1Click();
    EXPECT_EQ(folder, dir.path());
}

// An icon whose command is unavailable looks and behaves as its greyed menu item: faded, without
// the hover frame or hint; it comes back with the command, whoever changes the command's state.
TEST_F(MainWindowFiles, IconsLookAndBehaveAsTheirCommands) {
    // Sums the alpha of every pixel of the icon's picture; a faded icon must fall below half the
    // sum it had enabled.
    auto opacity = [&](int n) {
        const QImage image = win.icon[n]->picture().convertToFormat(QImage::Format_ARGB32);
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y));
        return sum;
    };
    auto hover = [&](int n) {
        // Off every icon first: a move to where the pointer already is brings no event.
        QTest::mouseMove(win.Panel1, {win.icon[14]->geometry().right() + 60, 20});
        QTest::mouseMove(win.Panel1, win.icon[n]->geometry().center());
        return win.highlight->isVisible();
    };
    for (int n : {1, 2, 3, 4, 13}) {
        SCOPED_TRACE("icon " + std::to_string(n));
        // Only the command's enabled state is changed; the icon must follow it both ways and
        // return to exactly its former opacity.
        QAction* command = win.IconCommand(n);
        ASSERT_TRUE(command && command->isEnabled());
        const qint64 shown = opacity(n);
        EXPECT_TRUE(hover(n));
        command->setEnabled(false);
        EXPECT_FALSE(win.icon[n]->isEnabled());
        EXPECT_LT(opacity(n), shown / 2);
        EXPECT_FALSE(hover(n));
        command->setEnabled(true);
        EXPECT_TRUE(win.icon[n]->isEnabled());
        EXPECT_EQ(opacity(n), shown);
    }
    EXPECT_FALSE(win.Annuler1->isEnabled());  // nothing to undo at the start
    // Undo is greyed at the start, so hovering its icon (5) shows no highlight.
    EXPECT_FALSE(hover(5));
}

// The parameters window takes the focus after every open and "Draw!": the main window's keys
// work from there.
TEST_F(MainWindowFiles, MainWindowKeysWorkFromTheParametersWindow) {
    TForm4& params = parameters();
    openAnswer = file("photo.png", ink::EncodePng(Picture(60, 40), 6));
    win.Openpicture1Click();
    ASSERT_TRUE(params.isVisible());
    params.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&params));
    const int steps = win.history().position();
    // F12 pressed in the parameters window reaches the main window's swap, which adds two steps to
    // the history; Ctrl+Z then removes one.
    QTest::keyClick(&params, Qt::Key_F12);  // swap
    EXPECT_EQ(win.history().position(), steps + 2);
    QTest::keyClick(&params, Qt::Key_Z, Qt::ControlModifier);  // undo
    EXPECT_EQ(win.history().position(), steps + 1);
    // With an empty answer the save dialog is cancelled, yet its proposal is recorded, proving
    // Ctrl+S opened it.
    saveAnswer.clear();
    QTest::keyClick(&params, Qt::Key_S, Qt::ControlModifier);  // the save dialog
    EXPECT_EQ(proposals.size(), 1);
}

// One click on zoom + or zoom - steps once; held, the zoom moves a rung per interval; fitting is
// a command of the View menu with its key.
TEST_F(MainWindowFiles, ZoomStepsOnceRepeatsWhileHeldAndFitsFromTheMenu) {
    openAnswer = file("large.png", ink::EncodePng(Picture(1600, 1200), 1));
    win.Openpicture1Click();
    win.ActualSize1->trigger();
    ASSERT_EQ(win.zoom(), 100);
    // A single press and release of icon 17 steps the zoom once, from 100 to 125, and leaves the
    // repeat timer stopped.
    win.IconPressed(17, Qt::LeftButton);
    win.IconReleased(17, Qt::LeftButton);
    EXPECT_EQ(win.zoom(), 125);
    EXPECT_FALSE(win.ZoomTimer->isActive());

    std::vector<int> seen;
    // Records every value the zoom slider takes while icon 15 is held.
    QObject::connect(win.TrackBar3, &QSlider::valueChanged, &win,
                     [&](int z) { seen.push_back(z); });
    win.IconPressed(15, Qt::LeftButton);
    // The press steps at once, from 125 to 100; the held button then repeats until the zoom
    // reaches 33 or less.
    EXPECT_EQ(seen, std::vector<int>{100});
    ASSERT_TRUE(RunUntil([&] { return win.zoom() <= 33; }));
    win.IconReleased(15, Qt::LeftButton);
    // Each recorded value is the next rung out from the one before, so the repetition never skips
    // a rung.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], ink::NextZoom(seen[i - 1], ink::ZoomDirection::Out));
    EXPECT_EQ(win.ZoomTimer->interval(), ink::kZoomRepeatIntervalMs);

    EXPECT_EQ(win.FitToWindow1->shortcut(), QKeySequence("Ctrl+0"));
    EXPECT_TRUE(win.MainMenu1->actions().contains(win.View1->menuAction()));
    win.FitToWindow1->trigger();
    // Fitting uses the drawing panel's size against the 1600 by 1200 picture.
    EXPECT_EQ(win.zoom(),
              ink::FitZoom(win.ScrollBox2->width(), win.ScrollBox2->height(), 1600, 1200));
    EXPECT_LE(win.Image2->width(), win.ScrollBox2->width());
}

// The open dialog names each pattern once, lists a picture whose name is in capitals, and shows
// its columns whole.
TEST_F(MainWindowFiles, OpenDialogFilterAndColumns) {
    // A picture named in capitals and a text file; only the picture must be listed.
    file("SUNSET.JPG", ink::EncodeJpeg(Picture(20, 10), 90));
    file("notes.txt", {1, 2});
    TForm1 other;
    other.UseSettingsFile(win.SettingsPath);
    other.OpenDirectory = dir.path().toStdString();
    other.show();
    QStringList filters, listed;
    bool columnsWhole = true;
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        // The file list of Qt's own dialog, looked up by its object name.
        auto* list = dialog->findChild<QTreeView*>("treeView");
        ASSERT_TRUE(list);
        const auto rows = [list] { return list->model()->rowCount(list->rootIndex()); };
        // The dialog's model fills after it opens, so the rows are awaited before reading them.
        RunUntil([&] { return rows() > 0; });
        for (int r = 0; r < rows(); ++r)
            listed << list->model()->index(r, 0, list->rootIndex()).data().toString();
        QHeaderView* header = list->header();
        const QAbstractItemView* view = list;  // the content's widths, public here
        // A visible column counts as whole when its section is at least as wide as both its
        // content's widest entry and its header's hint.
        for (int c = 0; c < header->count(); ++c)
            if (!header->isSectionHidden(c) &&
                header->sectionSize(c) <
                    std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c)))
                columnsWhole = false;
        dialog->reject();
    });
    other.Openpicture1Click();
    EXPECT_EQ(filters, QStringList{"Image files (*.bmp *.jpg *.jpeg *.png)"});
    EXPECT_EQ(listed, QStringList{"SUNSET.JPG"});
    EXPECT_TRUE(columnsWhole);
}

// An older build's settings beside the program are read while the user's configuration folder
// holds none; closing writes the configuration folder's file.
TEST_F(MainWindowFiles, SettingsMoveFromBesideTheProgramToTheConfigurationFolder) {
    ink::ProgramSettings old;
    old.OpenDirectory = "/from/the/old/file";
    old.window = {10, 20, 780, 500, false};
    QDir().mkpath(dir.path() + "/bin");
    // The old file is written beside the program; the configuration folder's file does not exist
    // yet.
    ASSERT_TRUE(ink::SaveSettingsFile(dir.path() + "/bin/Inkmorphosis.ini", old));
    TForm1 other;
    other.SettingsPath = dir.path() + "/config/Inkmorphosis.ini";
    other.LegacySettingsPath = dir.path() + "/bin/Inkmorphosis.ini";
    other.show();
    ASSERT_TRUE(RunUntil([&] { return other.windowOpacity() == 1.0; }));
    // The folder read at start-up comes from the old file.
    EXPECT_EQ(other.OpenDirectory, "/from/the/old/file");
    other.OpenDirectory = "/chosen/since";
    other.close();
    ink::ProgramSettings read;
    // Closing wrote a complete settings file at the configuration path, holding the folder changed
    // since start-up.
    ASSERT_EQ(ink::LoadSettingsFile(other.SettingsPath, read, {1920, 1080}),
              ink::SettingsReadEnd::Complete);
    EXPECT_EQ(read.OpenDirectory, "/chosen/since");
}

// The program's own captions use the one-character ellipsis; "..." shows only where a language
// list has it.
TEST_F(MainWindowFiles, ComposedCaptionsUseTheEllipsisCharacter) {
    TForm4& params = parameters();
    const ink::TextList& english = ink::EnglishText();
    QStringList composed;
    auto check = [&](QString caption) {
        // Surrounding spaces and & marks are removed first; a caption with "..." is reported only
        // when it is not itself an English text.
        caption = caption.trimmed().remove('&');
        if (caption.contains("...") &&
            std::find(english.begin(), english.end(), caption.toStdString()) == english.end())
            composed << caption;
    };
    for (QWidget* window : std::initializer_list<QWidget*>{&win, &params}) {
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) check(b->text());
        for (QLabel* l : window->findChildren<QLabel*>()) check(l->text());
        for (QAction* a : window->findChildren<QAction*>()) check(a->text());
    }
    EXPECT_TRUE(composed.isEmpty()) << composed.join(" | ").toStdString();
}

TEST_F(MainWindowFiles, PasteOfTheDrawingsSizeKeepsTheDrawing) {
    // The clipboard image has the drawing's 50 by 40 size: the source becomes the red paste, the
    // drawing keeps its grey, and the name returns to the default.
    win.state().setSourcePicture(Picture(50, 40));
    win.state().drawing.fill({9, 9, 9});
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    win.Colleruneimagedepuislepressepapier1Click();
    EXPECT_EQ(win.state().source.pixel(0, 0), (ink::Bgr{0, 0, 255}));
    EXPECT_EQ(win.state().drawing.pixel(0, 0), (ink::Bgr{9, 9, 9}));
    EXPECT_EQ(win.state().ImageName, ink::kDefaultImageName);

    // Copy puts the drawing on the clipboard.
    win.Copierledessindanslepressepapier1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(0, 0), QColor(9, 9, 9));
}

// The preview looks at the centre of the source as it is after each command.
TEST_F(MainWindowFiles, PictureCommandsResetTheParametersPreview) {
    TForm4& params = parameters();
    openAnswer = file("wide.png", ink::EncodePng(Picture(500, 400), 6));
    win.Openpicture1Click();
    ASSERT_TRUE(params.isVisible());
    win.state().drawing.fill({0, 0, 255});
    win.state().SourceJustLoaded = false;
    win.history().SaveToHistory(ink::HistoryKind::Drawing, win.state().drawing, "Pencil sketch");

    // The expected origins centre a 200 by 200 window on the source: (500 - 200) / 2 = 150 and
    // (400 - 200) / 2 = 100; the paste gives (600 - 200) / 2 = 200 and (300 - 200) / 2 = 50.
    auto expectReset = [&](const char* command, int left, int top) {
        SCOPED_TRACE(command);
        EXPECT_EQ(params.PreviewLeft, left);
        EXPECT_EQ(params.PreviewTop, top);
        ink::Raster expected = params.previewPicture();
        ink::ShowSourceInPreview(win.state().source, left, top, expected);
        EXPECT_EQ(params.previewPicture(), expected);
        EXPECT_EQ(params.pendingPreviewInterval(), 500);
    };
    // Moves the origin, blackens the preview and arms a 3000 ms interval, so each reset shows in
    // all three values.
    auto disturb = [&] {
        params.PreviewLeft = params.PreviewTop = 7;
        params.previewPicture().fill({0, 0, 0});
        params.armPreview(3000);
    };
    disturb();
    win.Annuler1Click();
    expectReset("undo", 150, 100);
    disturb();
    win.Rtablir1Click();
    expectReset("redo", 150, 100);

    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(image);
    disturb();
    win.Colleruneimagedepuislepressepapier1Click();
    expectReset("paste", 200, 50);
    QGuiApplication::clipboard()->clear();
    disturb();
    win.Colleruneimagedepuislepressepapier1Click();
    // With the clipboard empty the source stays 600 by 300, yet the preview is still reset to its
    // centre.
    expectReset("paste without a picture", 200, 50);

    // A crop leaves the old origin outside the smaller picture.
    win.setZoom(100);
    disturb();
    win.CropStart();
    win.CropPress(win.Image1, {100, 40});
    win.CropRelease(win.Image1, {489, 209});
    ASSERT_EQ(win.state().SourceWidth, 390);
    expectReset("crop", 95, 0);

    win.state().drawing = Picture(300, 500, 2);
    win.state().DrawingWidth = 300;
    win.state().DrawingHeight = 500;
    disturb();
    // The 300 by 500 drawing becomes the source: (300 - 200) / 2 = 50 and (500 - 200) / 2 = 150.
    win.Swap1Click();
    expectReset("swap", 50, 150);
}

TEST_F(MainWindowFiles, SettingsRoundTripThroughClosing) {
    win.OpenDirectory = "/pictures";
    win.SelectWindowStyle(ink::WindowStyle::Slate);
    ink::TextSettings& text = win.engine().text;
    text.text = "Ann 2024";
    text.position = ink::kUserDefinedPosition;
    text.x = 40;
    text.y = 30;
    text.font = {"DejaVu Serif", 18, false, true, true, false, ink::RgbColour(0, 128, 255)};
    TForm4& params = parameters();
    // Checks the parameters window's box whose caption is text 78, so its state is saved with the
    // others.
    for (QCheckBox* box : params.findChildren<QCheckBox*>())
        if (box->text() == QString::fromStdString(ink::text(78))) box->setChecked(true);
    win.close();

    const ink::Bytes file = ink::ReadWholeFile(win.SettingsPath.toStdString());
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(file.data()), static_cast<int>(file.size()))
            .split('\n');
    // Ten lines from the 25th line of the file: the box's state, the [Text] section and the text
    // settings, with the style flags as one space-ended line and the colour as a number.
    EXPECT_EQ(lines.mid(24, 10),
              (QStringList{"Checked", "[Text]", "Ann 2024", "0", "40", "30", "DejaVu Serif", "18",
                           "Italic Underline ", QString::number(ink::RgbColour(0, 128, 255))}));

    TForm1 next;
    next.UseSettingsFile(win.SettingsPath);
    ASSERT_TRUE(next.ReadSettingsFile());
    EXPECT_EQ(next.OpenDirectory, "/pictures");
    // Slate is stored as skin number 2.
    EXPECT_EQ(next.SkinNumber, 2);
    const ink::TextSettings& read = next.engine().text;
    EXPECT_EQ(std::tie(read.text, read.position, read.x, read.y),
              std::tie(text.text, text.position, text.x, text.y));
    EXPECT_EQ(std::tie(read.font.name, read.font.size, read.font.italic, read.font.underline,
                       read.font.bold, read.font.colour),
              std::tie(text.font.name, text.font.size, text.font.italic, text.font.underline,
                       text.font.bold, text.font.colour));
}

// Without a window manager the window may never become active; its first idle moment still
// reads the settings, and only once.
TEST_F(MainWindowFiles, SettingsAreReadOnceEvenWhenTheWindowIsNeverActivated) {
    ink::ProgramSettings stored;
    // Skin number 3 is read back as the Obsidian style.
    stored.SkinNumber = 3;
    stored.OpenDirectory = "/stored";
    stored.window = {10, 20, 780, 500, false};  // fits the offscreen screen
    ASSERT_TRUE(ink::SaveSettingsFile(win.SettingsPath, stored));

    struct NoActivation : QObject {
        // Swallows every activation change, so the window never hears it became active.
        bool eventFilter(QObject*, QEvent* event) override {
            return event->type() == QEvent::ActivationChange;
        }
    } noActivation;
    TForm1 other;
    other.UseSettingsFile(win.SettingsPath);
    other.installEventFilter(&noActivation);
    other.show();
    EXPECT_TRUE(RunUntil([&] { return other.WindowStyle == ink::WindowStyle::Obsidian; }));
    EXPECT_EQ(other.OpenDirectory, "/stored");
    EXPECT_EQ(other.size(), QSize(780, 500));

    // After activation and an idle moment the folder keeps its new value, so the settings are not
    // read a second time.
    other.OpenDirectory = "/changed";
    other.removeEventFilter(&noActivation);
    other.FormActivate();
    other.ApplicationIdle();
    EXPECT_EQ(other.OpenDirectory, "/changed");
}

TEST_F(MainWindowFiles, InsertCyclesTheWindowStyles) {
    std::vector<ink::WindowStyle> seen;
    for (int i = 0; i < 3; ++i) {
        // Insert is posted to the window handle, as the window system delivers a key; the short
        // wait processes it.
        QCoreApplication::postEvent(
            win.windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier));
        QTest::qWait(10);
        seen.push_back(win.WindowStyle);
    }
    EXPECT_EQ(seen,
              (std::vector<ink::WindowStyle>{ink::WindowStyle::Obsidian, ink::WindowStyle::Slate,
                                             ink::WindowStyle::Charcoal}));
    // The menu follows the style: after three presses Charcoal's item is checked and Slate's is
    // not.
    EXPECT_TRUE(win.Carbon1->isChecked());
    EXPECT_FALSE(win.Slate1->isChecked());
}

// The icon bar's strokes stay readable on each style's bar: light on the dark styles, dark on
// the light Slate.
TEST_F(MainWindowFiles, IconBarStrokesContrastWithEachStylesBar) {
    auto strokeLightness = [&](int n) {
        const QImage image = win.icon[n]->picture().convertToFormat(QImage::Format_ARGB32);
        int darkest = 255, lightest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                // Only opaque, nearly grey pixels count as strokes; coloured and translucent
                // pixels are skipped.
                if (c.alpha() < 200 || c.hsvSaturation() > 60) continue;
                darkest = std::min(darkest, c.lightness());
                lightest = std::max(lightest, c.lightness());
            }
        return std::pair{darkest, lightest};
    };
    for (ink::WindowStyle style :
         {ink::WindowStyle::Slate, ink::WindowStyle::Obsidian, ink::WindowStyle::Charcoal}) {
        win.SelectWindowStyle(style);
        const int bar = win.palette().color(QPalette::Window).lightness();
        for (int n : {1, 2, 13}) {  // open, save, help
            const auto [darkest, lightest] = strokeLightness(n);
            // On a light bar the darkest stroke must be more than 100 darker, on a dark bar the
            // lightest more than 100 lighter: a bar of lightness 200 needs a stroke below 100.
            if (bar > 128)
                EXPECT_LT(darkest, bar - 100) << "icon " << n;
            else
                EXPECT_GT(lightest, bar + 100) << "icon " << n;
        }
    }
}

TEST_F(MainWindowFiles, CommandLineWebAddressFetchesAGifAndRejectsOtherBytes) {
    ink::test::LoopbackServer server;
    const ink::Bytes gif = ink::test::TinyGif();
    server.route("/cat.gif", [&] {
        return ink::test::LoopbackServer::Response(
            200, "OK", QByteArray(reinterpret_cast<const char*>(gif.data()), int(gif.size())));
    });
    server.route("/page", [] { return ink::test::LoopbackServer::Response(200, "OK", "<html>"); });

    win.EvaluateCommandLine({QString::fromStdString(server.url("/cat.gif"))});
    // The GIF's first pixel is red in blue-green-red order; the fetched picture takes the default
    // name with its 2 by 2 size.
    EXPECT_EQ(win.state().source.pixel(0, 0), (ink::Bgr{0, 0, 255}));
    EXPECT_EQ(win.Label1->text(), "Inkmorphosis image - 2x2 - 72 dpi");
    EXPECT_TRUE(errors.isEmpty());

    // An HTML page is refused with the format error, and the 2-pixel-wide source from the GIF
    // stays.
    win.EvaluateCommandLine({QString::fromStdString(server.url("/page"))});
    EXPECT_EQ(errors, QStringList{"Unrecognized file format!"});
    EXPECT_EQ(win.state().SourceWidth, 2);
}

TEST_F(MainWindowFiles, AFetchShowsItsProgressAndCancelLeavesEverythingAsItWas) {
    ink::test::LoopbackServer server;
    server.route("/silent", [] { return QByteArray(); });  // the server never answers
    const Raster before = win.state().source;
    bool modalToTheWindow = false;
    AnswerNextModal<QProgressDialog>([&](QProgressDialog* progress) {
        // The progress box must be modal to the main window; the handler repaints the window while
        // the fetch runs, then clicks Cancel.
        modalToTheWindow =
            progress->windowModality() == Qt::WindowModal && progress->parentWidget() == &win;
        // The window keeps answering the window system while the fetch runs.
        win.repaint();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    win.EvaluateCommandLine({QString::fromStdString(server.url("/silent"))});
    EXPECT_TRUE(modalToTheWindow);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_TRUE(messages.isEmpty());
    // After the cancel no error or message was shown, the source is the same raster and Busy is
    // cleared.
    EXPECT_EQ(win.state().source, before);
    EXPECT_FALSE(win.Busy);
}

TEST_F(MainWindowFiles, RunningOutOfMemorySaysWhatCouldNotBeDone) {
    // Every style's wrapper throws bad_alloc; the error names the source's width and height. The
    // hook is cleared at the end so it does not reach later conversions.
    win.conversion().wrapperOf = [](int) -> ink::StyleWrapper {
        return [](ink::Conversion&) { throw std::bad_alloc(); };
    };
    const Raster& source = win.state().source;
    win.StartRenderTimer(0);
    ASSERT_TRUE(RunUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.first(), QStringLiteral("The drawing could not be made: the picture is too "
                                             "large for the memory available: %1 x %2.")
                                  .arg(source.width())
                                  .arg(source.height()));
    win.conversion().wrapperOf = nullptr;
}

TEST_F(MainWindowFiles, UpdateCheckAsksOrReports) {
    CannedGetter getter;
    win.updateGetter = &getter;
    win.WebAddresses = ink::WebAddressesAt("http://127.0.0.1:9/");
    // A version of "9.99" is offered as a question ending in " 9.99 ?" and declined; an empty body
    // makes the getter throw, reported as a message saying the server did not answer.
    getter.body = {'9', '.', '9', '9'};
    answer = false;
    win.Check4Update();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].endsWith(" 9.99 ?"));
    getter.body.clear();
    win.Check4Update();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("did not answer"));
}

}  // namespace
