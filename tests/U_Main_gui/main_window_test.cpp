/*
 * Tests drive a real shown TForm1, with its question and message callbacks replaced by recorders.
 * The tests cover panel layout, the progress display, ESC cancelling, file and address loading,
 * wheel zoom, cropping and swapping. Conversions run RowStyle, which is installed through
 * conversion().wrapperOf. RowStyle inverts the source row by row, reports progress, pumps events
 * and stops on a cancel request, so each test can see the window in the middle of a conversion.
 * RowStyle keeps its state in statics, so each test that uses it sets window and pressEscape
 * first.
 */
#include "U_Main/windows/main_window.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <utility>
#include <vector>

#include "U_Main/files/picture_files.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/style_catalogue.h"
#include "U_graphics/progress.h"
#include "U_languages/texts.h"
#include "gui_test_pictures.h"

namespace {

using ink::Raster;

// Each test gets a fresh window, a temporary folder and empty lists of recorded questions and
// messages.
class MainWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Records each question as "title|text" and answers with the answer field, so a test sets
        // answer before it triggers a question.
        win.askQuestion = [this](const QString& text, const QString& title) {
            questions << title + "|" + text;
            return answer;
        };
        win.showMessage = [this](const QString& text) { messages << text; };
        win.resize(1000, 700);
        win.show();
        // Waits for the window to appear, then runs the idle handler once, so every test starts
        // from an idle window.
        QTest::qWait(20);
        win.ApplicationIdle();
    }
    // Writes the bytes into the temporary folder and returns the full path, ready to drop or pass
    // on a command line.
    QString file(const QString& name, const ink::Bytes& data) {
        const QString path = dir.path() + "/" + name;
        ink::WriteFileAtomically(path.toStdString(), data);
        return path;
    }
    void escape() {
        QKeyEvent* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key is posted rather than sent, so it is only handled once the event loop runs, for
        // example during qWait.
        QCoreApplication::postEvent(win.windowHandle(), key);
    }

    TForm1 win;
    QTemporaryDir dir;
    QStringList questions, messages;
    // The default true confirms the cancel question; AnsweringCancelLetsTheConversionRunOn sets it
    // to false.
    bool answer = true;
};

// A style that inverts the drawing row by row, reporting progress and stopping on a cancel
// request, as every effect does. It presses ESC a quarter of the way through when asked to.
struct RowStyle {
    // These are static because the wrapperOf lambdas capture nothing and return a plain function
    // pointer, so state can only reach Run through statics, and it carries over from test to test.
    static inline TForm1* window = nullptr;
    static inline bool pressEscape = false;
    static inline QString percentSeen;
    static inline bool progressMenuSeen = false;
    static inline int rowsDone = 0;

    static void Run(ink::Conversion& c) {
        c.beginWrapper();
        Raster& d = c.state().drawing;
        // Starting from a copy of the source means rows skipped after a cancel still equal the
        // source, which the cancel test checks.
        d = c.state().source;
        const int h = d.height();
        rowsDone = 0;
        for (int y = 0; y < h; ++y) {
            uint8_t* row = d.scanLine(y);
            // Three bytes per pixel are inverted, so width 60 touches 180 bytes per row.
            for (int i = 0; i < d.width() * 3; ++i) row[i] = 255 - row[i];
            ++rowsDone;
            // Reports row y out of h - 1 in pass 1 of 1; with 200 rows, row 100 of 199 is about
            // half, which the window shows as "50%".
            ink::ReportProgress(c.host(), y, h - 1, 1, 1);
            if (y == h / 2) {
                percentSeen = window->Label3->isVisible() ? window->Label3->text() : QString();
                progressMenuSeen =
                    window->MainMenu2->isVisible() && !window->MainMenu1->isVisible();
            }
            // With 200 rows this fires at row 50; the posted key is delivered by processMessages
            // on the next step.
            if (pressEscape && y == h / 4) {
                QKeyEvent* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::postEvent(window->windowHandle(), key);
            }
            c.host().processMessages();
            // Breaking here leaves every later row as the source copy.
            if (c.host().cancelRequested()) break;
        }
        c.Finalize();
        // The tests wait for Busy to go false, so the style must clear it itself after Finalize.
        c.host().setBusy(false);
    }
};

TEST_F(MainWindow, PanelsFollowTheLayoutOfTheClientArea) {
    const QSize c = win.clientSize();
    // The expected geometry comes from the same layout function, given the current client size and
    // splitter offset.
    const ink::MainLayout l = ink::ComputeMainLayout(c.width(), c.height(), win.SplitterOffset);
    EXPECT_EQ(win.ScrollBox1->geometry(),
              QRect(l.leftPanel.left, l.leftPanel.top, l.leftPanel.width, l.leftPanel.height));
    EXPECT_EQ(win.ScrollBox2->geometry().width(), l.rightPanel.width);
    EXPECT_EQ(win.ResizeImage->x(), l.splitter.left);
    // The bottom panel sits five pixels below the left panel.
    EXPECT_EQ(win.Panel2->y(), l.leftPanel.bottom() + 5);
}

TEST_F(MainWindow, EscapeWithoutAConversionAsksNothing) {
    escape();
    QTest::qWait(20);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(win.CancelRequest);
}

// The percentage is for the current pass: 50 of 100 in pass 2 of 3 shows "50%", not an overall
// figure.
TEST_F(MainWindow, ReportProgressShowsTheSecondOfThreePassesHalfDone) {
    win.setBusy(true);
    ink::ReportProgress(win, 0, 100, 1, 3);
    ink::ReportProgress(win, 50, 100, 2, 3);
    EXPECT_EQ(win.ProgressBar1->value(), 50);
    EXPECT_EQ(win.Label3->text(), "50%");
    EXPECT_TRUE(win.ProgressBar1->isVisible());
    EXPECT_FALSE(win.Label1->isVisible());
    EXPECT_TRUE(win.MainMenu2->isVisible());
    // Reaching the maximum of the last pass ends the progress display and brings the normal menu
    // back.
    ink::ReportProgress(win, 100, 100, 3, 3);
    EXPECT_FALSE(win.ProgressBar1->isVisible());
    EXPECT_TRUE(win.Label1->isVisible());
    EXPECT_TRUE(win.MainMenu1->isVisible());
    EXPECT_FALSE(win.MainMenu2->isVisible());
}

// Keeps the taskbar progress the window reports.
struct TaskbarRecorder : ink::Platform {
    void setTaskbarProgress(int position, int maximum) override {
        calls.emplace_back(position, maximum);
    }
    std::vector<std::pair<int, int>> calls;
};

TEST_F(MainWindow, ConversionShowsProgressAndEndsWithTheStyleName) {
    TaskbarRecorder taskbar;
    // The recorder replaces the platform until the end of this test.
    win.platform = &taskbar;
    win.state().setSourcePicture(Picture(60, 200));
    RowStyle::window = &win;
    RowStyle::pressEscape = false;
    win.conversion().wrapperOf = [](int) { return &RowStyle::Run; };
    const int before = win.history().position();
    // The conversion starts when the render timer fires, not at this call.
    win.StartRenderTimer(400);
    QTRY_VERIFY_WITH_TIMEOUT(!win.renderTimerActive() && !win.Busy && RowStyle::rowsDone == 200,
                             5000);
    EXPECT_EQ(RowStyle::percentSeen, "50%");
    EXPECT_TRUE(RowStyle::progressMenuSeen);
    EXPECT_TRUE(win.MainMenu1->isVisible());
    EXPECT_FALSE(win.ProgressBar1->isVisible());
    const std::string name =
        ink::StyleName(win.engine().params.CurrentStyle, [](int n) { return ink::text(n); });
    // The style name is followed by three spaces.
    EXPECT_EQ(win.Label4->text().toStdString(), name + "   ");
    EXPECT_TRUE(win.Label4->isVisible());
    EXPECT_EQ(win.history().position(), before + 1);
    // The last row being inverted shows the style ran to the end.
    EXPECT_EQ(win.state().drawing.pixel(0, 199).b, 255 - win.state().source.pixel(0, 199).b);

    // The taskbar hears each new percentage once, and no progress at the end.
    ASSERT_GE(taskbar.calls.size(), 3u);
    // At most 101 distinct percentages from 0 to 100, plus the final (0, 0) reset.
    EXPECT_LE(taskbar.calls.size(), 102u);
    const auto last = taskbar.calls.end() - 1;
    // adjacent_find returns last only if every call before the reset has a larger position than
    // the one before it.
    EXPECT_EQ(std::adjacent_find(taskbar.calls.begin(), last,
                                 [](auto a, auto b) { return a.first >= b.first; }),
              last);
    EXPECT_NE(std::find(taskbar.calls.begin(), taskbar.calls.end(), std::pair{50, 100}),
              taskbar.calls.end());
    EXPECT_EQ(taskbar.calls.back(), (std::pair{0, 0}));
    win.platform = &ink::SystemPlatform();
}

TEST_F(MainWindow, EscapeDuringAConversionAsksThenKeepsThePartialDrawing) {
    win.state().setSourcePicture(Picture(60, 200));
    RowStyle::window = &win;
    RowStyle::pressEscape = true;
    win.conversion().wrapperOf = [](int) { return &RowStyle::Run; };
    const int before = win.history().position();
    win.StartRenderTimer(400);
    QTRY_VERIFY_WITH_TIMEOUT(!win.renderTimerActive() && !win.Busy && RowStyle::rowsDone > 0, 5000);
    ASSERT_EQ(questions.size(), 1);
    // The question has title text 18 and body text 168.
    EXPECT_EQ(questions[0], QString::fromStdString(ink::text(18) + "|" + ink::text(168)));
    EXPECT_TRUE(win.CancelRequest);
    EXPECT_FALSE(win.BatchStop);  // ESC stops this conversion, not a batch
    EXPECT_LT(RowStyle::rowsDone, 200);
    const Raster& d = win.state().drawing;
    EXPECT_EQ(d.pixel(5, 0).g, 255 - win.state().source.pixel(5, 0).g);  // done
    EXPECT_EQ(d.pixel(5, 199).g, win.state().source.pixel(5, 199).g);    // not reached
    EXPECT_EQ(win.history().position(), before + 1);                     // recorded all the same
    EXPECT_TRUE(win.MainMenu1->isVisible());
    EXPECT_FALSE(win.ProgressBar1->isVisible());
    // The idle handler clears CancelRequest once the conversion is over.
    win.ApplicationIdle();
    EXPECT_FALSE(win.CancelRequest);
}

// ESC is pressed once at row 30 of 120; answering no lets all 120 rows finish after a single
// question.
TEST_F(MainWindow, AnsweringCancelLetsTheConversionRunOn) {
    win.state().setSourcePicture(Picture(40, 120));
    RowStyle::window = &win;
    RowStyle::pressEscape = true;
    answer = false;
    win.conversion().wrapperOf = [](int) { return &RowStyle::Run; };
    win.StartRenderTimer(50);
    QTRY_VERIFY_WITH_TIMEOUT(!win.renderTimerActive() && !win.Busy && RowStyle::rowsDone > 0, 5000);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(RowStyle::rowsDone, 120);
}

// The render timer stays armed and runs nothing while CancelRequest is set; rowsDone of -1 shows
// Run never started until the idle handler clears the request.
TEST_F(MainWindow, RenderTimerWaitsWhileACancelRequestIsSet) {
    RowStyle::window = &win;
    win.CancelRequest = true;
    win.conversion().wrapperOf = [](int) { return &RowStyle::Run; };
    RowStyle::rowsDone = -1;
    win.StartRenderTimer(10);
    QTest::qWait(60);
    EXPECT_EQ(RowStyle::rowsDone, -1);
    EXPECT_TRUE(win.renderTimerActive());
    win.ApplicationIdle();
    QTRY_VERIFY_WITH_TIMEOUT(RowStyle::rowsDone >= 0 && !win.Busy, 5000);
}

// Only the first of two dropped files is loaded, and a drop while Busy changes nothing.
TEST_F(MainWindow, DroppingFilesLoadsTheFirstAndNothingWhileBusy) {
    const QString a = file("a.png", ink::EncodePng(Picture(30, 20), 6));
    const QString b = file("b.png", ink::EncodePng(Picture(40, 10), 6));
    win.ScrollBox1FilesDropped({a, b});
    EXPECT_EQ(win.state().SourceWidth, 30);
    EXPECT_EQ(win.state().drawing.width(), 30);
    EXPECT_EQ(win.Label1->text(), "a.png - 30x20 - 72 dpi");  // named as an opened picture

    win.Busy = true;
    win.ScrollBox1FilesDropped({b});
    EXPECT_EQ(win.state().SourceWidth, 30);
}

// An upper-case .JPEG extension is accepted; a .gif that holds BMP bytes leaves the 33-pixel
// source in place; a missing parameter file only reports "File not found".
TEST_F(MainWindow, CommandLinePicturesAndParameterFiles) {
    const QString jpeg = file("PHOTO.JPEG", ink::EncodeJpeg(Picture(33, 22), 90));
    win.EvaluateCommandLine({jpeg});
    EXPECT_EQ(win.state().SourceWidth, 33);
    EXPECT_EQ(win.Label1->text(), "PHOTO.JPEG - 33x22 - 72 dpi");

    const QString gif = file("x.gif", ink::EncodeBmp(Picture(5, 5)));
    win.EvaluateCommandLine({gif});
    EXPECT_EQ(win.state().SourceWidth, 33);

    win.EvaluateCommandLine({dir.path() + "/missing.ikp"});
    EXPECT_EQ(messages, QStringList{"File not found"});
}

struct FakeGetter : ink::HttpGetter {
    ink::Bytes get(const std::string& url) override {
        asked = url;
        return ink::EncodePng(Picture(17, 9), 6);
    }
    std::string asked;
};

// The address is fetched exactly as typed, and the label uses a generic name because there is no
// file name.
TEST_F(MainWindow, CommandLineWebAddressInCapitalsIsFetched) {
    FakeGetter getter;
    win.httpGetter = &getter;
    win.EvaluateCommandLine({"HTTP://example.org/cat"});
    EXPECT_EQ(getter.asked, "HTTP://example.org/cat");
    EXPECT_EQ(win.state().SourceWidth, 17);
    EXPECT_EQ(win.Label1->text(), "Inkmorphosis image - 17x9 - 72 dpi");
}

// Starting at 10%, two wheel steps down stop at 5%, so the 100x100 picture is shown at 5x5.
TEST_F(MainWindow, WheelZoomStopsAtFivePercent) {
    win.EvaluateCommandLine({file("sq.png", ink::EncodePng(Picture(100, 100), 6))});
    win.TrackBar3->setValue(10);
    for (int i = 0; i < 2; ++i) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(win.ScrollBox1, &wheel);
    }
    EXPECT_EQ(win.zoom(), 5);
    EXPECT_EQ(win.Image1->size(), QSize(5, 5));
    EXPECT_EQ(win.Label2->text(), "5 %");
}

// Dragging from (60,50) to (20,10) counts both ends: 60 - 20 + 1 = 41 and 50 - 10 + 1 = 41. The
// crop's top-left is the smaller corner, (20,10).
TEST_F(MainWindow, CropByDraggingRightToLeftOnTheSource) {
    win.EvaluateCommandLine({file("c.png", ink::EncodePng(Picture(120, 80), 6))});
    win.CropStart();
    EXPECT_TRUE(win.Busy);
    win.CropPress(win.Image1, QPoint(60, 50));
    win.CropMove(win.Image1, QPoint(30, 20));
    win.CropRelease(win.Image1, QPoint(20, 10));
    ASSERT_EQ(questions.size(), 1);
    // The crop question has the title "?" and body text 167.
    EXPECT_EQ(questions[0], "?|" + QString::fromStdString(ink::text(167)));
    EXPECT_EQ(win.state().SourceWidth, 41);
    EXPECT_EQ(win.state().SourceHeight, 41);
    EXPECT_EQ(win.state().source.pixel(0, 0), Picture(120, 80).pixel(20, 10));
    EXPECT_FALSE(win.Busy);
    EXPECT_FALSE(win.CropMode);
}

TEST_F(MainWindow, SwapExchangesThePicturesAndRecordsBoth) {
    win.state().source = Picture(10, 20);
    win.state().drawing = Picture(30, 40);
    const int before = win.history().position();
    win.Swap1Click();
    EXPECT_EQ(win.state().SourceWidth, 30);
    EXPECT_EQ(win.state().DrawingWidth, 10);
    // A swap adds two history entries, one for each picture.
    EXPECT_EQ(win.history().position(), before + 2);
}

TEST_F(MainWindow, CommandsWhoseWindowsAreNotBuiltAreDisabled) {
    // These commands stay disabled because no windows were attached to the fixture's main window.
    EXPECT_FALSE(win.Sketchit1->isEnabled());
    EXPECT_FALSE(win.Batchprocessing1->isEnabled());
    EXPECT_TRUE(win.Swap1->isEnabled());
    EXPECT_EQ(win.Swap1->shortcut(), QKeySequence("F12"));
    EXPECT_EQ(win.Canceloperation1->text(), QString::fromStdString(ink::text(18)));
}

}  // namespace
