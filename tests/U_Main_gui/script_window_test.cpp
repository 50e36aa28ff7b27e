/*
 * Runs the script window over a real main window and checks how its grid is edited, saved and
 * loaded, and how a run plays its rows. Each test writes rows into a grid, saves it to a file and
 * loads it back through LoadScript, then starts RunScript from inside the event loop. Style 1 is
 * routed to InvertingStyle, so a run can count conversions, see whether the frame was on and
 * cancel partway. Errors from both the main window and the script window's dialogs go into one
 * list that the tests read.
 */
#include "U_script/script_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "U_Main/files/picture_files.h"
#include "U_Main/windows/delay_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_automation.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_controls/parameters_window.h"
#include "U_controls/style_catalogue.h"
#include "U_languages/texts.h"
#include "gui_test_loop.h"
#include "gui_test_pictures.h"
#include "inverting_style.h"

namespace {

using ink::Raster;

// Written into a row's code column; wrapperOf in SetUp sends this number to InvertingStyle::Run.
constexpr int kInvertStyle = 1;  // the style number the tests' own effect stands in for

// The tests' effect stands in for style 1; it cancels itself on row 2 when asked to.
Raster Inverted(const Raster& r) {
    return InvertingStyle::Inverted(r);
}

// The forms are members built on the same main window, so each test starts with the parameters,
// script and delay windows attached and shown.
class ScriptWindow : public ::testing::Test {
  protected:
    // The 40x30 picture is saved to history as a Source step, so a run has a source to restore
    // when it ends; the tests check it comes back unchanged.
    void SetUp() override {
        InvertingStyle::Reset();
        win.showError = [this](const QString& text) { errors << text; };
        // Every question is answered yes, so no modal box stops a run.
        win.askQuestion = [](const QString&, const QString&) { return true; };
        win.Form4 = &parameters;
        win.Form14 = &script;
        win.Form15 = &delay;
        // Only style 1 is redirected; every other code still gets the engine's own wrapper.
        win.conversion().wrapperOf = [](int style) {
            return style == kInvertStyle ? &InvertingStyle::Run : ink::WrapperOf(style);
        };
        script.dialogs.error = [this](QWidget*, const QString& text) { errors << text; };
        // Popups are turned into no-ops so that no menu waits for input.
        script.dialogs.popup = [](QMenu*, QPoint) {};
        win.resize(1000, 700);
        win.show();
        // Lets the show events be processed before the idle pass and the picture setup.
        QTest::qWait(20);
        win.ApplicationIdle();
        win.state().setSourcePicture(Picture(40, 30, 3));
        win.history().SaveToHistory(ink::HistoryKind::Source, win.state().source, "p");
        parameters.show();
        script.show();
        // While the click guard runs, grid releases are ignored (see EditingAValueCell), so it is
        // stopped here and again after each load.
        script.ClickGuard.stop();
    }
    // The forms are destroyed before win, because they are declared after it, so the main window's
    // pointers to them are cleared first.
    void TearDown() override {
        win.Form4 = nullptr;
        win.Form14 = nullptr;
        win.Form15 = nullptr;
    }
    // Rows given as the grid shows them: caption, five values, code.
    void fill(const std::vector<std::array<std::string, 7>>& rows) {
        // Rows go in from grid row 1, so the first given row lands in row 1 and its code in column
        // 6.
        ink::ScriptGrid g = script.grid();
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c) g.setCell(c, int(r) + 1, rows[r][c]);
        // The rows go through a file and LoadScript, the same path a user's saved script takes.
        save(g);
        load();
    }
    void save(const ink::ScriptGrid& g) {
        const std::string text = ink::SaveStringGrid(g);
        ink::WriteFileAtomically(path.toStdString(), ink::Bytes(text.begin(), text.end()));
    }
    void load() {
        // The open dialog is replaced so that LoadScript reads the test file without asking.
        script.dialogs.openFile = [this](QWidget*, const QString&) { return path; };
        script.LoadScript();
        script.ClickGuard.stop();
    }
    // The run, from inside the program's loop as the script timer starts it.
    void run() {
        bool over = false;
        // A zero timer starts RunScript once the loop is running; RunUntil pumps events until the
        // flag is set and fails the test after 30000 ms.
        QTimer::singleShot(0, &script, [&] {
            script.RunScript();
            over = true;
        });
        ASSERT_TRUE(RunUntil([&] { return over; }, 30000));
    }

    TForm1 win;
    // Declared after win so it is built from a main window that already exists; the same order
    // holds for each host and its form.
    MainWindowParametersHost parametersHost{win};
    TForm4 parameters{parametersHost};
    MainWindowScriptHost scriptHost{win};
    TForm14 script{scriptHost};
    TForm15 delay;
    QTemporaryDir dir;
    // Depends on dir being declared and built first.
    QString path = dir.path() + "/s.ikr";
    QStringList errors;
};

TEST_F(ScriptWindow, AStyleRowWithTheFrameOptionGivesTheDrawingThenAFramedCopyAndTheSourceBack) {
    ink::EngineState& engine = win.engine();
    // A 20 margin makes the 40x30 source a 60x50 drawing, so source pixel (x, y) sits at (x + 10,
    // y + 10); the loop below skips two pixels at each edge for the outlines.
    engine.params.finishing.addFrame = true;
    engine.frame.style = 0;  // a plain margin
    engine.frame.margin = 20;
    const Raster source = win.state().source;
    fill({{"Pencil sketch 2 (b&w)", "", "", "", "", "", std::to_string(kInvertStyle)}});
    run();

    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(InvertingStyle::conversions, 1);
    // The style row converts with the frame off and the frame is added afterwards, in a finishing
    // pass with no effect.
    EXPECT_FALSE(InvertingStyle::frameSeen);  // the style row runs without the frame
    EXPECT_TRUE(engine.params.finishing.addFrame);
    EXPECT_EQ(engine.params.CurrentStyle, ink::kNoEffectStyle);  // the finishing pass
    const Raster& drawing = win.state().drawing;
    EXPECT_EQ(drawing.width(), source.width() + 20);
    EXPECT_EQ(drawing.height(), source.height() + 20);
    // Inside the frame's two outlines, the inverted source.
    const Raster inverted = Inverted(source);
    for (int y = 2; y < source.height() - 2; ++y)
        for (int x = 2; x < source.width() - 2; ++x)
            ASSERT_EQ(drawing.pixel(x + 10, y + 10), inverted.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(win.state().source, source);
    EXPECT_FALSE(script.running());
    EXPECT_TRUE(parameters.isVisible());
    EXPECT_DOUBLE_EQ(parameters.windowOpacity(), 1.0);
    // After the run the parameters window sits just to the right of the script window.
    EXPECT_EQ(parameters.x(), script.frameGeometry().right() + 1);
}

TEST_F(ScriptWindow, RowsWithoutACodeAreSkippedAndOperationsRunInOrder) {
    const Raster source = win.state().source;
    // Trace: the first row has no code and 150 is unknown, so both are skipped; store keeps 40x30,
    // the left becomes 20x10, the right gets 40x30 back, the swap puts 20x10 on the right and
    // rotating gives 10x20.
    fill({{"Pencil sketch 2 (b&w)", "", "", "", "", "", ""},
          {"Store left image", "", "", "", "", "", "105"},
          {"Resize left image", "20", "10", "", "", "", "101"},
          {"Retrieve stored image to right", "", "", "", "", "", "108"},
          {"Swap left and right images", "", "", "", "", "", "110"},
          {"unknown", "", "", "", "", "", "150"},
          {"Rotate left", "", "", "", "", "", "103"}});
    run();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(InvertingStyle::conversions, 0);
    ASSERT_TRUE(script.storedImage().picture);
    EXPECT_EQ(*script.storedImage().picture, source);
    // After the swap the drawing is the resized source, turned a quarter with the source; the
    // run ends with the source restored.
    EXPECT_EQ(win.state().drawing.width(), 10);
    EXPECT_EQ(win.state().drawing.height(), 20);
    EXPECT_EQ(win.state().source, source);
    // After the run the parameters go back to the no-effect row.
    EXPECT_EQ(win.engine().params.selectedRow(), ink::RowOfStyle(ink::kNoEffectStyle));
}

TEST_F(ScriptWindow, RetrieveBeforeAnyStoreLeavesThePictures) {
    const Raster drawing = Picture(40, 30, 9);
    win.state().drawing = drawing;
    fill({{"Retrieve stored image to right", "", "", "", "", "", "108"}});
    run();
    // Retrieving with nothing stored leaves no stored picture and keeps the drawing as it was.
    EXPECT_FALSE(script.storedImage().picture);
    EXPECT_EQ(win.state().drawing, drawing);
}

TEST_F(ScriptWindow, ACancelledStyleRowEndsTheRunWithTheRestoration) {
    const Raster source = win.state().source;
    win.engine().params.finishing.texture = true;
    // The callback cancels at row 2 of the first conversion, so the run stops before the store
    // row.
    InvertingStyle::atRow = [this](int, int row) {
        if (row == 2) win.setCancelRequested(true);
    };
    fill({{"Pencil sketch 2 (b&w)", "", "", "", "", "", std::to_string(kInvertStyle)},
          {"Store left image", "", "", "", "", "", "105"}});
    run();
    EXPECT_EQ(InvertingStyle::conversions, 1);
    EXPECT_FALSE(script.storedImage().picture);  // the second row never ran
    // The texture option is still on after the cancelled run.
    EXPECT_TRUE(win.engine().params.finishing.texture);
    EXPECT_EQ(win.state().source, source);
    // The script window ends at full opacity.
    EXPECT_DOUBLE_EQ(script.windowOpacity(), 1.0);
}

TEST_F(ScriptWindow, ANonNumericValueEndsTheRunWithAMessage) {
    fill({{"Resize left image", "wide", "10", "", "", "", "101"},
          {"Store left image", "", "", "", "", "", "105"}});
    // "wide" stops the run on the first row with a single message, so the store row never runs.
    run();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("'wide' is not a whole number")) << errors[0].toStdString();
    EXPECT_FALSE(script.storedImage().picture);
}

TEST_F(ScriptWindow, RowMenuFillsTheCurrentRowAndFilesKeepInsertedRows) {
    ink::ParameterStore& p = win.engine().params;
    p.selectStyle(3);
    p.setSlider(1, 77);
    script.setCurrentRow(1);
    // Fills row 1 with style 3 and its sliders, then moves to row 2.
    script.AddCurrentEffect();
    EXPECT_EQ(script.currentRow(), 2);
    script.dialogs.input = [](QWidget*, const QString& title, const QString& label,
                              const QString& value) -> std::optional<QString> {
        EXPECT_EQ(title, "Resize image");
        // Only x is changed to 64; y keeps the offered value, which is the source's 30.
        return label == "x = " ? QString("64") : value;  // y keeps the source's height
    };
    script.AddOperation(ink::kResizeRight);
    script.setCurrentRow(1);
    // Inserting at row 1 pushes the effect row to row 2 and the resize row to row 3, and the grid
    // grows from 50 to 51 rows.
    script.InsertLine();
    const ink::ScriptGrid& g = script.grid();
    EXPECT_EQ(g.rowCount(), 51);
    EXPECT_EQ(g.cell(6, 2), "3");
    EXPECT_EQ(g.cell(1, 2), "77");
    EXPECT_EQ(g.cell(3, 2), "");  // slider 3 is hidden for style 3
    EXPECT_EQ(g.cell(0, 2), ink::StyleName(3, [](int n) { return ink::text(n); }));
    EXPECT_EQ(g.cell(0, 3), "Resize right image");
    EXPECT_EQ(g.cell(1, 3), "64");
    EXPECT_EQ(g.cell(2, 3), "30");

    const ink::ScriptGrid before = g;
    script.dialogs.saveFile = [this](QWidget*, const QString&) { return path; };
    script.SaveScript();
    script.dialogs.confirm = [](QWidget*, const QString& text) {
        EXPECT_EQ(text, "Are you sure you wish to start a new script?");
        return true;
    };
    script.NewScript();
    EXPECT_EQ(script.grid().cell(6, 2), "");
    load();
    EXPECT_EQ(script.grid(), before);
    // The loaded grid equals the 51-row one, while the widget shows 50 rows.
    EXPECT_EQ(script.StringGrid1->rowCount(), 50);

    // A malformed file reports one error and leaves the grid as it was.
    ink::WriteFileAtomically(path.toStdString(), {'7', '\r', '\n', 'x', '\r', '\n'});
    load();
    EXPECT_EQ(script.grid(), before);  // a broken file changes nothing
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(ScriptWindow, EditingAValueCell) {
    fill({{"Pencil sketch 1", "25", "100", "80", "160", "25", "0"},
          {"Resize left image", "640", "480", "", "", "", "101"}});
    ink::ParameterStore& p = win.engine().params;
    p.selectStyle(5);
    std::optional<QString> answer = QString("300");
    script.dialogs.input = [&](QWidget*, const QString&, const QString& label, const QString&) {
        EXPECT_EQ(label, "# = ");
        return answer;
    };
    // A resize row: only the cell changes.
    script.StringGrid1MouseUp(1, 2, Qt::RightButton, {});
    EXPECT_EQ(script.grid().cell(1, 2), "300");
    EXPECT_EQ(p.CurrentStyle, 5);
    // A style row: the row goes into the parameters window.
    answer = QString("40");
    // Editing slider 2 of the style-0 row selects style 0 and loads the whole row, so slider 4
    // takes the row's 160.
    script.StringGrid1MouseUp(2, 1, Qt::LeftButton, {});
    EXPECT_EQ(script.grid().cell(2, 1), "40");
    EXPECT_EQ(p.CurrentStyle, 0);
    EXPECT_EQ(p.slider(2), 40);
    EXPECT_EQ(p.slider(4), 160);
    // Not a number, or a cancelled question: nothing changes.
    answer = QString("4x");
    script.StringGrid1MouseUp(2, 1, Qt::LeftButton, {});
    answer = std::nullopt;
    script.StringGrid1MouseUp(2, 1, Qt::LeftButton, {});
    EXPECT_EQ(script.grid().cell(2, 1), "40");
    // An empty row takes no value.
    answer = QString("9");
    // Row 3 is empty, so no value is taken.
    script.StringGrid1MouseUp(3, 5, Qt::LeftButton, {});
    EXPECT_EQ(script.grid().cell(3, 5), "");
    // While the click guard runs, releases are ignored.
    script.ClickGuard.start(500);
    script.StringGrid1MouseUp(1, 2, Qt::LeftButton, {});
    EXPECT_EQ(script.grid().cell(1, 2), "300");
}

}  // namespace
