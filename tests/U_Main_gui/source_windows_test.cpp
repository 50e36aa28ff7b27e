// The source-image windows over a real main window: modify, resize, the quick commands and the
// retouch brush.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "U_Main/files/picture_files.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/main_window_source.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/preview_box_window.h"
#include "U_graphics/effect_host.h"
#include "U_graphics/filters.h"
#include "U_retouch/modify_preview.h"
#include "U_text/text_window.h"
#include "gui_test_pictures.h"

namespace {

using ink::Raster;

// Attaches the five source-side forms to the main window, shows it, and loads a 400x300 source and
// a 400x300 drawing.
class SourceWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        // Messages are collected here and not shown, so tests can count them.
        win.showMessage = [this](const QString& text) { messages << text; };
        win.resize(1000, 700);
        win.Form4 = &parameters;
        win.Form9 = &text;
        win.Form10 = &resize;
        win.Form11 = &modify;
        win.Form13 = &brush;
        win.show();
        QTest::qWait(10);
        Load(Picture(400, 300), Picture(400, 300, 50));
    }
    // The forms are hidden and the pointers cleared before the members are destroyed; the forms go
    // before win.
    void TearDown() override {
        for (QWidget* w :
             std::initializer_list<QWidget*>{&parameters, &text, &resize, &modify, &brush})
            w->hide();
        win.Form4 = nullptr;
        win.Form9 = nullptr;
        win.Form10 = nullptr;
        win.Form11 = nullptr;
        win.Form13 = nullptr;
    }
    // Saves both pictures to history, so Steps() counts from here and undo returns to these
    // pictures.
    void Load(Raster source, Raster drawing) {
        ink::MainState& s = win.state();
        s.source = std::move(source);
        s.drawing = std::move(drawing);
        s.SourceWidth = s.source.width();
        s.SourceHeight = s.source.height();
        s.DrawingWidth = s.drawing.width();
        s.DrawingHeight = s.drawing.height();
        win.history().SaveToHistory(ink::HistoryKind::Source, s.source, s.ImageName);
        win.history().SaveToHistory(ink::HistoryKind::Drawing, s.drawing, "");
        win.UpdateUndoCommands();
        win.repaintPanels();
    }
    // Selecting all first makes the typed keys replace the box's text.
    void Type(QLineEdit* box, const QString& keys) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    // The history position; each undoable action moves it forward by one.
    int Steps() { return win.history().position(); }

    TForm1 win;
    MainWindowParametersHost parametersHost{win};
    TForm4 parameters{parametersHost};
    MainWindowTextHost textHost{win};
    TForm9 text{textHost};
    MainWindowResizeHost resizeHost{win};
    TForm10 resize{resizeHost};
    MainWindowModifyHost modifyHost{win};
    TForm11 modify{modifyHost};
    MainWindowBrushHost brushHost{win};
    TForm13 brush{brushHost};
    QStringList messages;
};

// ---- modify ----

TEST_F(SourceWindows, ApplyingUnchangedSlidersKeepsTheSourceAndAddsOneStep) {
    const Raster before = win.state().source;
    win.ModifySourceImage1->trigger();
    ASSERT_TRUE(modify.isVisible());
    modify.TrackBar[0]->setValue(40);
    // Resetting puts the sliders back, so applying gives back the same source while still adding
    // one Source step.
    modify.Button3Click();  // "Reset values"
    const int steps = Steps();
    modify.Button2->click();
    EXPECT_EQ(win.state().source, before);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(win.history().kindAt(Steps()), ink::HistoryKind::Source);
    EXPECT_FALSE(modify.isVisible());
}

TEST_F(SourceWindows, TheModifyPreviewFollowsTheSlidersAndApplyChangesTheWholeSource) {
    const Raster before = win.state().source;
    win.ModifySourceImage1->trigger();
    EXPECT_EQ(modify.PX, 110);
    EXPECT_EQ(modify.PY, 0);
    modify.TrackBar[1]->setValue(-50);  // contrast
    modify.TrackBar[4]->setValue(2);    // 5 x 5 median
    EXPECT_EQ(modify.Changed, 1);
    // Waits up to 3 s for the preview timer to finish its render.
    QTRY_VERIFY_WITH_TIMEOUT(!modify.Timer1.isActive(), 3000);
    Raster expected;
    ink::QuietHost quiet;
    // Builds the expected preview from the same offset (110, 0) and settings, through a host that
    // reports nothing.
    ink::RenderModifyPreview(quiet, win.engine().mean, before, 110, 0, expected,
                             {.contrast = -50, .simplification = 2});
    EXPECT_EQ(modify.previewPicture(), expected);
    EXPECT_EQ(win.state().source, before);  // only the preview so far
    EXPECT_FALSE(win.Busy);

    // Applying runs the same adjustment over the whole source, not just the preview area.
    modify.Button2->click();
    Raster whole = before;
    ink::AdjustSourcePicture(quiet, win.engine().mean, whole,
                             {.contrast = -50, .simplification = 2});
    EXPECT_EQ(win.state().source, whole);
    modify.show();
    modify.Button1->click();  // Cancel changes nothing more
    EXPECT_EQ(win.state().source, whole);
}

// At 100x80 the preview offset stays 0 and dragging does not move it.
TEST_F(SourceWindows, ASmallSourceDoesNotDragInTheModifyPreview) {
    Load(Picture(100, 80), Picture(100, 80));
    win.ModifySourceImage1->trigger();
    EXPECT_EQ(modify.PX, 0);
    QTest::mousePress(modify.Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(modify.Image1, QPoint(20, 30));
    QTest::mouseRelease(modify.Image1, Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_EQ(modify.PX, 0);
    EXPECT_EQ(modify.PY, 0);
}

// ---- resize ----

TEST_F(SourceWindows, ResizeBoxesKeepTheRatioAndCorrectWhatIsTyped) {
    Load(Picture(1000, 750), Picture(1000, 750));
    resize.show();
    // 500 of 1000 wide keeps the 1000:750 ratio: the height becomes 500 * 750 / 1000 = 375 and the
    // percentage 50.
    Type(resize.Edit1, "500");
    EXPECT_EQ(resize.Edit2->text(), "375");
    EXPECT_EQ(resize.Edit4->text(), "50");
    EXPECT_EQ(resize.ScrollBar2->value(), 375);
    // Text that is not a number puts the width back to 1000 and the percentage to 100.
    Type(resize.Edit1, "5x");
    EXPECT_EQ(resize.Edit1->text(), "1000");
    EXPECT_EQ(resize.Edit3->text(), "100");
    // 0 percent is raised to a 1 pixel width, and 99999 is cut to 3000.
    Type(resize.Edit3, "0");
    EXPECT_EQ(resize.Edit1->text(), "1");
    Type(resize.Edit1, "99999");
    EXPECT_EQ(resize.Edit1->text(), "3000");
    resize.CheckBox1->setChecked(false);
    Type(resize.Edit2, "100");
    EXPECT_EQ(resize.Edit1->text(), "3000");  // without the ratio the width stays
    resize.reject();
    EXPECT_EQ(win.state().source.width(), 1000);
}

TEST_F(SourceWindows, ResizeOkResamplesBothPicturesOrSaysWhyNot) {
    win.Redimensionnerlimagesource1->setEnabled(true);
    const int steps = Steps();
    resize.show();
    // 50% of 400x300 resamples both pictures to 200x150; that adds two history steps, one for each
    // picture.
    Type(resize.Edit3, "50");
    resize.Button1->click();
    EXPECT_EQ(win.state().source.width(), 200);
    EXPECT_EQ(win.state().drawing.height(), 150);
    EXPECT_EQ(win.state().SourceWidth, 200);
    EXPECT_EQ(Steps(), steps + 2);
    EXPECT_TRUE(win.Label1->text().contains("200x150"));
    EXPECT_TRUE(parameters.isVisible());

    resize.show();
    // With the width set to 0, OK changes nothing and shows one message that names the 2 x 2 size.
    Type(resize.Edit1, "0");
    resize.Button1->click();
    EXPECT_EQ(win.state().source.width(), 200);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("2 x 2"));
}

// ---- quick commands ----

TEST_F(SourceWindows, RotateKeysTurnBothPicturesUnlessTheTextWindowIsOpen) {
    Load(Picture(640, 480), Picture(640, 480, 9));
    const Raster source = win.state().source;
    win.activateWindow();
    // Turning 640x480 gives 480x640 pictures, and the panel height follows the zoom.
    win.Rotateleft1->trigger();
    EXPECT_EQ(win.state().SourceWidth, 480);
    EXPECT_EQ(win.state().DrawingHeight, 640);
    EXPECT_EQ(win.Image1->height(), 640 * win.zoom() / 100);
    win.Rotateright1->trigger();
    EXPECT_EQ(win.state().source, source);

    // With the text window open, rotating does nothing.
    text.show();
    win.Rotateleft1Click();
    EXPECT_EQ(win.state().SourceWidth, 640);
}

TEST_F(SourceWindows, AutomaticContrastIsUndone) {
    Load(Picture(120, 90), Picture(120, 90));
    const Raster before = win.state().source;
    win.Automaticcontrast1->trigger();
    EXPECT_NE(win.state().source, before);
    EXPECT_TRUE(win.Annuler1->isEnabled());
    win.Annuler1->trigger();
    // Undo gives the source back as it comes out of a JPEG round trip at quality 92, so that
    // encoding is part of the comparison.
    EXPECT_EQ(win.state().source, ink::DecodeJpeg(ink::EncodeJpeg(before, 92)));
}

// ---- retouch brush ----

TEST_F(SourceWindows, ASingleClickPaintsTheStyleAroundItAndClosingTheBrushEndsTheMode) {
    win.engine().params.selectStyle(14);  // no effect: the source shows through the brush
    // The white drawing shows exactly where the brush painted the source through.
    Load(Picture(300, 200), Raster(300, 200, ink::kWhite));
    // At 100% zoom with the pictures centred, the click at widget point (150, 100) hits picture
    // pixel (150, 100).
    win.setZoom(100);
    win.CenterImages();
    parameters.show();
    const int steps = Steps();
    // "Manual brush" turns on the mode, opens the brush window, adds one history step and makes a
    // mask the size of the picture.
    parameters.Button4Click();
    ASSERT_TRUE(win.RetouchBrushMode);
    EXPECT_TRUE(brush.isVisible());
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(win.RetouchMask.width(), 300);

    // With size 31, the pixels 40 and 50 away from the click stay white; the click adds one step
    // and marks the mask at its centre with 255.
    brush.TrackBar1->setValue(31);
    QTest::mouseClick(win.Image2, Qt::LeftButton, {}, QPoint(150, 100));
    const Raster& d = win.state().drawing;
    EXPECT_EQ(d.pixel(150, 100), win.state().source.pixel(150, 100));
    EXPECT_EQ(d.pixel(150, 140), ink::kWhite);  // beyond the stamp
    EXPECT_EQ(d.pixel(100, 100), ink::kWhite);
    EXPECT_EQ(Steps(), steps + 2);
    EXPECT_EQ(win.RetouchMask.at(150, 100), 255);

    // Closing the brush window ends the mode, sets a cancel request and shows the parameters
    // again.
    brush.close();
    EXPECT_FALSE(win.RetouchBrushMode);
    EXPECT_TRUE(win.CancelRequest);
    EXPECT_TRUE(parameters.isVisible());
}

TEST_F(SourceWindows, TheCustomBrushFolderIsTheOneTheSettingsFileKeeps) {
    QTemporaryDir dir;
    const QString file = dir.filePath("brush.png");
    // A real 30x20 PNG for the dialog to return, so loading the brush succeeds.
    ink::WriteFileAtomically(file.toStdString(), ink::EncodePng(Picture(30, 20), 3));
    win.BrushDirectory = "/remembered/folder";
    QString offered;
    parameters.dialogs.openFile = [&](QWidget*, const QString&, const QString& folder,
                                      const QString&) {
        offered = folder;
        return file;
    };
    parameters.LoadCustomBrush();
    EXPECT_EQ(offered, "/remembered/folder");
    // After the load, the settings keep the folder of the chosen file, not the folder that was
    // offered.
    EXPECT_EQ(win.CurrentSettings().BrushDirectory, dir.path().toStdString());
}

// The wheel moves the size by 5 within 5 to 199, and a negative delta makes it bigger: 197 + 5 is
// cut to 199, 9 - 5 is raised to 5, and 12 - 5 gives 7.
TEST_F(SourceWindows, TheBrushWheelStepsTheSizeWithinItsRange) {
    brush.show();
    brush.TrackBar1->setValue(197);
    brush.WheelTurned(-120);
    EXPECT_EQ(brush.brushSize(), 199);
    brush.TrackBar1->setValue(9);
    brush.WheelTurned(120);
    EXPECT_EQ(brush.brushSize(), 5);
    brush.TrackBar1->setValue(12);
    brush.WheelTurned(120);
    EXPECT_EQ(brush.brushSize(), 7);
}

}  // namespace
