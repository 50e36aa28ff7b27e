// The frames window and the add-text window over a real main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls2/frame_preview.h"
#include "U_text/text_rendering.h"
#include "gui_test_pictures.h"

namespace {

using ink::Raster;

// Puts a 400x300 source and drawing into a real main window, with the text window attached as
// Form9 and "Signed" as the text. Each host wraps win and each window wraps its host, so the
// declaration order is the required construction order.
class FinishingWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        win.resize(1000, 700);
        win.show();
        QTest::qWait(10);
        ink::MainState& s = win.state();
        s.source = Picture(400, 300);
        s.drawing = Picture(400, 300);
        s.SourceWidth = s.DrawingWidth = 400;
        s.SourceHeight = s.DrawingHeight = 300;
        win.Form9 = &text;
        win.engine().text.text = "Signed";
    }
    // text is destroyed before win, so win must not keep pointing at it.
    void TearDown() override { win.Form9 = nullptr; }
    // Selecting everything first makes the typed keys replace the content, and the box then sees
    // each intermediate text.
    void typeInto(QLineEdit* box, const QString& keys) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, keys);
    }

    TForm1 win;
    MainWindowTextHost textHost{win};
    TForm9 text{textHost};
    MainWindowFramesHost framesHost{win};
    TForm5 frames{framesHost};
};

// The bar's maximum is the drawing's width, 400.
TEST_F(FinishingWindows, PositionBoxPutsTheCurrentValueBackUnlessDigitsInRange) {
    text.show();
    text.UserDefined();
    text.ScrollBar1->setValue(120);
    struct Case {
        const char* typed;
        int expected;
    } cases[] = {{"-", 120}, {"-5", 120}, {"abc", 120}, {"1x", 1}, {"250", 250}, {"9999", 99}};
    for (const Case& c : cases) {
        typeInto(text.Edit2, c.typed);
        EXPECT_EQ(text.ScrollBar1->value(), c.expected) << c.typed;
        EXPECT_EQ(text.Edit2->text(), QString::number(c.expected)) << c.typed;
    }
    // Typing a position also switches the placement combo to user defined.
    EXPECT_EQ(text.ComboBox1->currentIndex(), ink::kUserDefinedPosition);
}

// Passing over the position controls keeps the placement; using them makes it user defined.
TEST_F(FinishingWindows, PlacementBecomesUserDefinedOnlyWhenThePositionControlsAreUsed) {
    // Enter and leave events alone keep the default bottom-right placement in both the combo and
    // the engine settings. One single step on ScrollBar2 switches both to user defined.
    text.show();
    ASSERT_EQ(text.ComboBox1->currentIndex(), ink::kBottomRight);
    for (QWidget* control : std::initializer_list<QWidget*>{text.ScrollBar1, text.ScrollBar2}) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(control, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control, &leave);
    }
    EXPECT_EQ(text.ComboBox1->currentIndex(), ink::kBottomRight);
    EXPECT_EQ(win.engine().text.position, ink::kBottomRight);

    text.ScrollBar2->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(text.ComboBox1->currentIndex(), ink::kUserDefinedPosition);
    EXPECT_EQ(win.engine().text.position, ink::kUserDefinedPosition);
}

// Both the positions, including -5, and the new text redraw live. Button3 closes the window and
// restores the drawing from before show().
TEST_F(FinishingWindows, CancelAfterMovingTheTextLeavesTheDrawingAsBefore) {
    const Raster before = win.state().drawing;
    text.show();
    EXPECT_NE(win.state().drawing, before);  // drawn live
    text.UserDefined();
    for (int x : {10, 200, -5, 390}) {
        text.ScrollBar1->setValue(x);
        text.ScrollBar2->setValue(x / 2);
    }
    typeInto(text.Edit1, "Another text");
    QTest::mouseClick(text.Button3, Qt::LeftButton);
    EXPECT_FALSE(text.isVisible());
    EXPECT_EQ(win.state().drawing, before);
}

// Button1 keeps the live drawing and adds exactly one drawing state. While the window is open, the
// paste and rotate-left shortcuts are empty; after it closes they are set.
TEST_F(FinishingWindows, OkKeepsTheTextAndRecordsOneHistoryStep) {
    const Raster before = win.state().drawing;
    const int steps = win.history().drawingStateCount();
    text.show();
    EXPECT_TRUE(win.Colleruneimagedepuislepressepapier1->shortcut().isEmpty());
    EXPECT_TRUE(win.Rotateleft1->shortcut().isEmpty());
    const Raster shown = win.state().drawing;
    QTest::mouseClick(text.Button1, Qt::LeftButton);
    EXPECT_FALSE(text.isVisible());
    EXPECT_EQ(win.state().drawing, shown);
    EXPECT_NE(win.state().drawing, before);
    EXPECT_EQ(win.history().drawingStateCount(), steps + 1);
    EXPECT_EQ(win.Colleruneimagedepuislepressepapier1->shortcut(), QKeySequence("Ctrl+V"));
    EXPECT_EQ(win.Copierledessindanslepressepapier1->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(win.Rotateleft1->shortcut(), QKeySequence("L"));
    EXPECT_EQ(win.Rotateright1->shortcut(), QKeySequence("R"));
}

// The text's box in the drawing control at the current zoom: its position and measured size.
class TextDragging : public FinishingWindows {
  protected:
    void SetUp() override {
        FinishingWindows::SetUp();
        win.engine().text.position = 5;  // centred, so the box is in sight at every zoom
    }
    ink::TextExtent extent() {
        const ink::TextSettings& s = win.engine().text;
        return ink::MeasureText(s.font, s.text);
    }
    // Uses integer division at the zoom percentage: at 50 %, (101, 40) becomes (50, 20).
    QPoint inControl(int px, int py) {
        const int z = win.zoom();
        return {px * z / 100, py * z / 100};
    }
    // Treats the bars' values as the text's top-left corner: the point is a quarter of the width
    // in and half the height down.
    QPoint insideText() {
        const ink::TextExtent e = extent();
        return inControl(text.ScrollBar1->value() + e.width / 4,
                         text.ScrollBar2->value() + e.height / 2);
    }
};

// A press inside the text starts a text drag rather than a pan and makes the placement user
// defined. Moving the pointer centres the text on it: at 200 %, control x 300 is picture x 150, so
// the bar gets 150 minus half the text width.
TEST_F(TextDragging, DragCentresTheTextOnThePointerAndCancelRestoresTheDrawing) {
    const Raster before = win.state().drawing;
    for (int z : {100, 50, 200}) {
        SCOPED_TRACE(z);
        win.engine().text.position = 5;
        text.show();
        win.setZoom(z);
        win.CenterImages();
        const QPoint picture = win.Image2->pos();
        const QPoint press = insideText();

        QTest::mousePress(win.Image2, Qt::LeftButton, {}, press);
        EXPECT_TRUE(win.TextDragging);
        EXPECT_FALSE(win.Panning);
        EXPECT_EQ(text.ComboBox1->currentIndex(), ink::kUserDefinedPosition);
        EXPECT_EQ(win.engine().text.position, ink::kUserDefinedPosition);

        const QPoint to = press + QPoint(37, -23);
        QTest::mouseMove(win.Image2, to);
        const ink::TextExtent e = extent();
        const int x = to.x() * 100 / z - e.width / 2, y = to.y() * 100 / z - e.height / 2;
        EXPECT_EQ(text.ScrollBar1->value(), x);
        EXPECT_EQ(text.ScrollBar2->value(), y);
        EXPECT_EQ(text.Edit2->text(), QString::number(x));
        EXPECT_EQ(text.Edit3->text(), QString::number(y));

        // Drawn live exactly where a text placed there by hand would be.
        Raster expected = before;
        ink::TextSettings placed = win.engine().text;
        placed.x = x;
        placed.y = y;
        ink::TextOverlay overlay;
        ink::WriteConversionText(overlay, placed, expected, textHost.placement());
        EXPECT_EQ(win.state().drawing, expected);

        // Releasing ends the drag without moving the pictures, and Cancel then restores the
        // drawing.
        QTest::mouseRelease(win.Image2, Qt::LeftButton, {}, to);
        EXPECT_FALSE(win.TextDragging);
        EXPECT_EQ(win.Image2->pos(), picture);  // the pictures did not pan

        QTest::mouseClick(text.Button3, Qt::LeftButton);
        EXPECT_EQ(win.state().drawing, before);
    }
}

// A press at (20, 20), outside the centred text, pans instead. Moving to (8, 40) shifts the
// picture by (-12, 20), exactly the pointer's motion, while the text position and the centred
// placement (index 5) stay unchanged.
TEST_F(TextDragging, PressOutsideTheTextPans) {
    text.show();
    const int x = text.ScrollBar1->value(), y = text.ScrollBar2->value();
    const QPoint picture = win.Image2->pos();
    QTest::mousePress(win.Image2, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(win.Panning);
    EXPECT_FALSE(win.TextDragging);
    QTest::mouseMove(win.Image2, QPoint(8, 40));
    QTest::mouseRelease(win.Image2, Qt::LeftButton, {}, QPoint(8, 40));
    EXPECT_EQ(win.Image2->pos(), picture + QPoint(-12, 20));
    EXPECT_EQ(text.ScrollBar1->value(), x);
    EXPECT_EQ(text.ScrollBar2->value(), y);
    EXPECT_EQ(text.ComboBox1->currentIndex(), 5);
}

// The four-way arrow appears only over the text while the text window is open; anywhere else, or
// once it is closed, the cursor is the panning hand.
TEST_F(TextDragging, CursorShowsWhereAPressGrabsTheText) {
    text.show();
    const QPoint over = insideText();
    QTest::mouseMove(win.Image2, over);
    EXPECT_EQ(win.Image2->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseMove(win.Image2, QPoint(5, 5));
    EXPECT_EQ(win.Image2->cursor().shape(), Qt::OpenHandCursor);
    text.close();
    QTest::mouseMove(win.Image2, over);
    EXPECT_EQ(win.Image2->cursor().shape(), Qt::OpenHandCursor);
}

// At 400 % the drawing reaches beyond the panel: dragging to its right edge scrolls both
// pictures left by 4 pixels per move.
TEST_F(TextDragging, DragNearAPanelEdgeScrollsThePictures) {
    text.show();
    win.setZoom(400);
    win.CenterImages();
    const QPoint source = win.Image1->pos(), drawing = win.Image2->pos();
    QTest::mousePress(win.Image2, Qt::LeftButton, {}, insideText());
    // This point is 3 pixels inside the drawing panel's right edge, mapped into the drawing
    // control's coordinates.
    const QPoint edge =
        win.Image2->mapFrom(win.ScrollBox2, QPoint(win.ScrollBox2->width() - 3, 200));
    QTest::mouseMove(win.Image2, edge);
    EXPECT_EQ(win.Image1->pos(), source + QPoint(-4, 0));
    EXPECT_EQ(win.Image2->pos(), drawing + QPoint(-4, 0));
    EXPECT_TRUE(win.TextDragging);
    QTest::mouseRelease(win.Image2, Qt::LeftButton, {}, edge);
}

// One row per frame style, 0 to 5, lists the extra controls that style shows. Shape1 and Edit1
// show for every style. Each change arms the preview at 200, and closing the window disarms it.
TEST_F(FinishingWindows, FrameStyleShowsOnlyItsControls) {
    struct Case {
        int style;
        bool line, realistic, coloured, spacing;
    } cases[] = {{0, false, false, false, false}, {1, true, false, false, false},
                 {2, false, true, false, false},  {3, false, false, true, false},
                 {4, false, false, false, true},  {5, false, false, false, false}};
    frames.show();
    for (const Case& c : cases) {
        frames.ComboBox1->setCurrentIndex(c.style);
        frames.ComboBox1Change();
        EXPECT_EQ(win.engine().frame.style, c.style);
        EXPECT_EQ(frames.Shape2->isVisible(), c.line) << c.style;
        EXPECT_EQ(frames.Image2->isVisible(), c.line) << c.style;
        EXPECT_EQ(frames.UpDown2->isVisible(), c.realistic) << c.style;
        EXPECT_EQ(frames.UpDown3->isVisible(), c.coloured) << c.style;
        EXPECT_EQ(frames.TrackBar1->isVisible(), c.coloured) << c.style;
        EXPECT_EQ(frames.Edit2->isVisible(), c.spacing) << c.style;
        EXPECT_TRUE(frames.Shape1->isVisible());
        EXPECT_TRUE(frames.Edit1->isVisible());
        EXPECT_EQ(frames.pendingPreviewInterval(), 200);
    }
    frames.close();
    EXPECT_EQ(frames.pendingPreviewInterval(), 0);
}

// Timer1Timer renders the preview at once. With style 0 and margin 100, the corner stays grey, the
// top and left bands take the fill, and (60, 60) shows source pixel (10, 10). RgbColour(200, 0, 0)
// is stored blue-first as Bgr {0, 0, 200}.
TEST_F(FinishingWindows, FramePreviewFollowsTheStyleAndMargin) {
    ink::FrameSettings& f = win.engine().frame;
    f.style = 0;
    f.margin = 100;
    f.FrameFillColor = ink::RgbColour(200, 0, 0);
    frames.show();
    frames.Timer1Timer();
    const Raster& p = frames.previewPicture();
    ASSERT_EQ(p.width(), ink::kFramePreviewSize);
    const ink::Bgr grey{128, 128, 128}, fill{0, 0, 200};
    EXPECT_EQ(p.pixel(0, 0), grey);
    EXPECT_EQ(p.pixel(120, 20), fill);  // top band
    EXPECT_EQ(p.pixel(20, 120), fill);  // left band
    EXPECT_EQ(p.pixel(60, 60), win.state().source.pixel(10, 10));

    // Style 5 paints its border only below a margin of 350; at 350 it is the plain bands on
    // black.
    f.style = 5;
    f.margin = 350;
    frames.Timer1Timer();
    EXPECT_EQ(frames.previewPicture().pixel(0, 0), (ink::Bgr{0, 0, 0}));
    EXPECT_EQ(frames.previewPicture().pixel(150, 100), fill);
}

// A lone "-" is rejected and 150 is put back. Typing "80" arms the preview at 500, while an arrow
// step arms it at 300. Return closes the window.
TEST_F(FinishingWindows, MarginBoxValidatesAndItsArrowsArmThePreview) {
    ink::FrameSettings& f = win.engine().frame;
    f.style = 0;
    f.margin = 150;
    frames.show();
    typeInto(frames.Edit1, "-");
    EXPECT_EQ(frames.Edit1->text(), "150");
    typeInto(frames.Edit1, "80");
    EXPECT_EQ(f.margin, 80);
    EXPECT_EQ(frames.pendingPreviewInterval(), 500);
    frames.UpDown1->step(1);
    EXPECT_EQ(f.margin, 81);
    EXPECT_EQ(frames.Edit1->text(), "81");
    EXPECT_EQ(frames.pendingPreviewInterval(), 300);
    QTest::keyClick(frames.Edit1, Qt::Key_Return);
    EXPECT_FALSE(frames.isVisible());
}

// After the release, realisticNumber is 4 and the item at index 2 ends in " 4".
TEST_F(FinishingWindows, FrameNumberReleaseRenamesItsListItem) {
    frames.show();
    frames.UpDown2->step(3);
    frames.UpDown2->onRelease();
    EXPECT_EQ(win.engine().frame.realisticNumber, 4);
    EXPECT_TRUE(frames.ComboBox1->itemText(2).endsWith(" 4"));
}

}  // namespace
