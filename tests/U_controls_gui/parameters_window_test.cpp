/*
 * Qt Test suite that drives TForm4 against a FakeMainWindow. init gives each test a fresh host
 * with a 300 x 200 gradient source, points the fake's preview at the form's preview picture, and
 * replaces the message dialog with one that records texts in messages. cleanup destroys the form
 * before the host it references. Tests switch styles through params() and check the sliders, read
 * pendingPreviewInterval to see how a change arms the preview timer, and use Idle so the fake's
 * idle hook clears busy and cancel state between events. The list, file and brush tests drive the
 * form with keys, clicks and stubbed dialogs.
 */
#include "U_controls/parameters_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <memory>

#include "U_controls/parameter_file.h"
#include "U_controls/preview_picture.h"
#include "U_controls/style_list_window.h"
#include "U_languages/texts.h"
#include "fake_main_window.h"

using namespace ink;

namespace {

// Every pixel tells where it came from.
Raster Gradient(int width, int height) {
    // Blue is x & 255, green is y & 255, and red is 100 + 64 * (x >> 8) + 16 * (y >> 8); for
    // example (300, 10) gives blue 44, green 10 and red 164, so copied pixels can be traced back
    // to their source coordinates.
    Raster r(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            r.setPixel(x, y,
                       Bgr{static_cast<uint8_t>(x & 255), static_cast<uint8_t>(y & 255),
                           static_cast<uint8_t>(100 + (x >> 8) * 64 + (y >> 8) * 16)});
    return r;
}

// Runs the event loop the way the program does, so that it goes idle between events.
void Idle(int ms) {
    // A nested loop that runs until the timer quits it lets the dispatcher block between events,
    // which fires the fake host's aboutToBlock hook.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Set once by initTestCase; QuietOffscreen forwards every message it does not drop to it.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform reports every raise and opacity change it cannot show.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Drops only these offscreen notices; all other output reaches the earlier handler.
    if (message.startsWith("This plugin does not support")) return;
    previousHandler(type, context, message);
}

QPoint RowCentre(int row) {
    // A point 60 pixels in and 7 pixels below the top of the given row. It assumes one pixel above
    // row 0, and row r starts r * kRowHeight below that.
    return {60, 1 + row * StyleListBox::kRowHeight + 6};
}

}  // namespace

class ParametersWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeMainWindow> host;
    // Rebuilt for every test, so no state carries over from one test to the next.
    std::unique_ptr<TForm4> form;
    QStringList messages;

    ParameterStore& params() { return host->state.params; }
    StyleListBox* list() { return form->findChild<StyleListBox*>(); }
    // Uses a 1-based index into the sliders in findChildren order, so slider(1) is the first
    // slider; CurrentParams uses n - 1 for the same slider.
    QSlider* slider(int n) { return form->findChildren<QSlider*>().at(n - 1); }
    void showForm() {
        form->show();
        // Called right after show, so each test starts from the state that activation sets up.
        form->FormActivate();
        QVERIFY(form->isVisible());
    }
    // Sends a key press and release to the form itself rather than to its focused child.
    void key(int k) { QTest::keyClick(form.get(), static_cast<Qt::Key>(k)); }

  private slots:
    // Installs the filter once for the whole run; the earlier handler is kept so the filter can
    // forward to it.
    void initTestCase() { previousHandler = qInstallMessageHandler(QuietOffscreen); }

    void init() {
        host = std::make_unique<FakeMainWindow>();
        host->source = Gradient(300, 200);
        host->drawing = host->source;
        // The preview pointer is set only after the form exists, because it targets the form's own
        // preview raster.
        form = std::make_unique<TForm4>(*host);
        host->fx.preview = &form->previewPicture();
        messages.clear();
        // Collects message texts instead of showing a dialog, so a test can assert on what the
        // form would have said.
        form->dialogs.message = [this](QWidget*, const QString& m) { messages << m; };
    }
    void cleanup() {
        // The form goes first because it holds a reference to the host.
        form.reset();
        host.reset();
    }

    void styleMemoryAndReset() {
        showForm();
        params().selectStyle(4);
        slider(1)->setValue(17);
        slider(4)->setValue(201);
        params().selectStyle(8);
        slider(1)->setValue(3);
        params().selectStyle(4);
        QCOMPARE(slider(1)->value(), 17);
        QCOMPARE(slider(4)->value(), 201);
        // Index 0 is slider 1, so this shows style 8 kept its own value while style 4's values
        // were restored.
        QCOMPARE(params().CurrentParams[8][0], 3);

        // Reset restores every style's parameters to the defaults, not only the current one's, and
        // the sliders then show style 4's defaults.
        form->Resetparameters1Click();
        QCOMPARE(slider(1)->value(), params().DefaultParams[4][0]);
        for (int style = 0; style < kStyleCount; ++style)
            for (int n = 0; n < kSliderCount; ++n)
                QCOMPARE(params().CurrentParams[style][n], params().DefaultParams[style][n]);
    }

    void sliderRangesFollowTheStyle() {
        params().selectStyle(7);
        QCOMPARE(slider(1)->maximum(), 10);
        params().selectStyle(26);
        QCOMPARE(slider(1)->maximum(), 255);
        QCOMPARE(slider(2)->maximum(), 360);

        params().selectStyle(6);
        slider(2)->setValue(8);
        slider(1)->setValue(40);
        params().selectStyle(5);
        params().selectStyle(6);
        // After the round trip through style 5, the 8 set on slider 2 comes back as 5 while slider
        // 1 keeps its 40.
        QCOMPARE(slider(2)->value(), 5);
        QCOMPARE(slider(1)->value(), 40);
    }

    void mergeRowUnavailableWithDifferentSizes() {
        // A drawing of 200 x 300 against the 300 x 200 source makes the merge row unavailable.
        host->drawing = Raster(200, 300);
        showForm();
        params().selectRow(29);
        key(Qt::Key_Down);  // opens the list and moves on
        QVERIFY(form->listOpen());
        // Moving down from row 29 lands on the no-effect row, stepping past the merge row.
        QCOMPARE(params().selectedRow(), kNoEffectRow);
        QCOMPARE(params().CurrentStyle, kNoEffectStyle);
        key(Qt::Key_Up);
        QCOMPARE(params().selectedRow(), 29);

        QTest::mouseMove(list(), RowCentre(kMergeRow));
        QTest::mouseClick(list(), Qt::LeftButton, {}, RowCentre(kMergeRow));
        // Clicking the unavailable merge row changes nothing and leaves the list open.
        QCOMPARE(params().selectedRow(), 29);
        QVERIFY(form->listOpen());
        // A style row is picked by the mouse, which closes the list and names the style.
        QTest::mouseClick(list(), Qt::LeftButton, {}, RowCentre(28));
        QCOMPARE(params().CurrentStyle, 12);
        QVERIFY(!form->listOpen());
        QCOMPARE(form->styleBoxText(), QString::fromStdString(text(102)));
        // A header does nothing.
        key(Qt::Key_Down);
        QTest::mouseClick(list(), Qt::LeftButton, {}, RowCentre(27));
        QCOMPARE(params().selectedRow(), 29);
    }

    void arrowKeysAtTheEnds() {
        showForm();
        params().selectRow(kListRows - 1);
        key(Qt::Key_Down);
        // The last row is a stop: Down there keeps the selection.
        QCOMPARE(params().selectedRow(), kListRows - 1);
        params().selectRow(1);
        key(Qt::Key_Up);
        // Likewise row 1 is the first row Up can reach.
        QCOMPARE(params().selectedRow(), 1);
        key(Qt::Key_Escape);
        QVERIFY(!form->listOpen());
    }

    void maximumBelowMinimumPullsMinimumDown() {
        params().selectStyle(10);
        slider(4)->setValue(60);
        slider(5)->setValue(40);
        // Setting slider 5 below slider 4 pulls slider 4 down to match, and the stored parameter
        // (index 3) follows.
        QCOMPARE(slider(4)->value(), 40);
        QCOMPARE(params().CurrentParams[10][3], 40);
    }

    void maxShortcutOnValueLabel() {
        showForm();
        params().selectStyle(22);
        auto labels = form->findChildren<QLabel*>();
        QLabel* value2 = nullptr;
        for (QLabel* l : labels)
            if (l->text() == QString::number(params().slider(2)) && l->alignment() & Qt::AlignRight)
                value2 = l;
        QVERIFY(value2);
        QTest::mouseClick(value2, Qt::LeftButton);
        // The click jumps slider 2 to 255, the label shows MAX instead of the number, and a 200 ms
        // preview is armed.
        QCOMPARE(params().slider(2), 255);
        QCOMPARE(value2->text(), QStringLiteral("MAX"));
        QCOMPARE(form->pendingPreviewInterval(), 200);
    }

    void previewArmingIntervals() {
        showForm();
        // The 700 ms wait lets the preview armed by showing the form fire, so the pending interval
        // starts at 0.
        Idle(700);  // let the preview armed by showing run
        QCOMPARE(form->pendingPreviewInterval(), 0);
        slider(1)->setFocus();
        const int before = params().slider(1);
        QTest::keyClick(slider(1), Qt::Key_PageUp);
        // PageUp moves the slider by 5 and arms a 500 ms preview.
        QCOMPARE(params().slider(1), before + 5);
        QCOMPARE(form->pendingPreviewInterval(), 500);

        form->armPreview(0);
        Idle(50);
        auto* soften = form->findChildren<QCheckBox*>().at(0);
        soften->click();
        // Each click on the first checkbox adds 100 ms to the pending interval, capped at 500: 0
        // becomes 100, then 200, and 450 becomes 550, which is capped to 500.
        QCOMPARE(form->pendingPreviewInterval(), 100);
        soften->click();
        QCOMPARE(form->pendingPreviewInterval(), 200);
        form->armPreview(450);
        soften->click();
        QCOMPARE(form->pendingPreviewInterval(), 500);  // capped
    }

    void sliderDragWaitsForRelease() {
        showForm();
        Idle(700);
        QSlider* s = slider(1);
        // Starts at 0 so that dragging right is sure to change the value, and the wait clears the
        // preview this change arms.
        s->setValue(0);
        Idle(700);
        const QPoint handle(6, s->height() / 2);
        QTest::mousePress(s, Qt::LeftButton, {}, handle);
        QTest::mouseMove(s, handle + QPoint(120, 0));
        QVERIFY(params().slider(1) != params().DefaultParams[0][0]);
        // While the button is held, the value changes but no preview is armed; only the release
        // arms one of 500 ms.
        QCOMPARE(form->pendingPreviewInterval(), 0);
        QTest::mouseRelease(s, Qt::LeftButton, {}, handle + QPoint(120, 0));
        QCOMPARE(form->pendingPreviewInterval(), 500);
    }

    void previewOfASmallSourceSitsTopLeft() {
        host->source = Gradient(150, 120);
        host->drawing = host->source;
        showForm();
        // A source smaller than the preview box is shown from offset 0, 0 instead of centred.
        QCOMPARE(form->PreviewLeft, 0);
        QCOMPARE(form->PreviewTop, 0);
        form->armPreview(0);
        Idle(20);
        params().selectStyle(14);
        Idle(200);
        const Raster& preview = form->previewPicture();
        // Preview pixel (10, 10) holds source pixel (9, 9): the picture is drawn one pixel in from
        // the box edge. Area past the source is white, and the corner pixel is black.
        QCOMPARE(preview.pixel(10, 10), host->source.pixel(9, 9));
        QCOMPARE(preview.pixel(180, 150), kWhite);
        QCOMPARE(preview.pixel(0, 0), kBlack);

        // This point lands on the preview box.
        QWidget* box = form->childAt(form->width() - 112, 300);
        QVERIFY(box);
        QTest::mousePress(box, Qt::LeftButton, {}, {100, 100});
        QTest::mouseMove(box, {40, 60});
        QTest::mouseRelease(box, Qt::LeftButton, {}, {40, 60});
        // Dragging cannot move a source that fits entirely in the box.
        QCOMPARE(form->PreviewLeft, 0);
        QCOMPARE(form->PreviewTop, 0);
    }

    void draggingStopsAtTheSourceEdge() {
        host->source = Gradient(600, 400);
        host->drawing = host->source;
        showForm();
        // Centring a 600 x 400 source gives offsets 200 and 100.
        QCOMPARE(form->PreviewLeft, 200);
        QCOMPARE(form->PreviewTop, 100);
        QWidget* box = form->childAt(form->width() - 112, 300);
        QTest::mousePress(box, Qt::LeftButton, {}, {150, 100});
        // Pressing on the preview asks a running conversion to cancel.
        QVERIFY(host->fx.cancel);
        QTest::mouseMove(box, {10, 100});
        QTest::mouseMove(box, {0, 100});
        QTest::mouseMove(box, {-400, 100});  // far right of the source
        // Dragging 550 pixels left would move past the end, so the offset stops at 400, where the
        // view reaches the source's last column.
        QCOMPARE(form->PreviewLeft, 400);
        QCOMPARE(form->PreviewTop, 100);
        QTest::mouseRelease(box, Qt::LeftButton, {}, {-400, 100});
        QVERIFY(!form->previewDragging());
        QCOMPARE(form->pendingPreviewInterval(), 500);
        // The raw picture follows at once; its last columns are the source's last ones.
        const Raster& preview = form->previewPicture();
        // With offset 400 and the one-pixel shift, preview column 10 shows source column 409 and
        // row 10 shows row 109.
        QCOMPARE(preview.pixel(10, 10), host->source.pixel(409, 109));
        QVERIFY(preview.pixel(196, 10).b >= (595 & 255));
    }

    void enterRunsDraw() {
        showForm();
        key(Qt::Key_Return);
        // Enter or Return arms the main window's render timer at 400 ms, requests cancel, hides
        // the form and focuses the main window once.
        QCOMPARE(host->renderTimer, 400);
        QVERIFY(host->fx.cancel);
        QVERIFY(!form->isVisible());
        QCOMPARE(host->mainFocused, 1);

        // Not while a conversion runs.
        showForm();
        host->renderTimer = 0;
        host->fx.busyFlag = true;
        // Turning the idle hook off keeps busyFlag set across event loop runs.
        host->idleHandler = false;
        key(Qt::Key_Enter);
        QCOMPARE(host->renderTimer, 0);
        QVERIFY(form->isVisible());
    }

    void closingDuringAConversionWaitsForIt() {
        showForm();
        host->idleHandler = false;
        host->fx.busyFlag = true;
        form->close();
        // While busy, close is refused; the form stays up with ClosePending set and a cancel
        // requested.
        QVERIFY(form->isVisible());
        QVERIFY(host->fx.cancel);
        QVERIFY(form->ClosePending);
        // Still converting at the first tick: asked again, never turned into "Draw!".
        Idle(650);
        QVERIFY(form->isVisible());
        QVERIFY(form->ClosePending);
        host->fx.busyFlag = false;
        // Once the conversion ends, the pending close goes through without arming a render.
        QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 1000);
        QCOMPARE(host->renderTimer, 0);
        QVERIFY(!form->ClosePending);
    }

    void closingWhenIdleIsImmediate() {
        showForm();
        form->close();
        QVERIFY(!form->isVisible());
    }

    void parameterFileRoundTripThroughTheDialogs() {
        QTemporaryDir dir;
        const QString chosen = dir.filePath("mine");
        QString proposed;
        // Stub for the save dialog: it records the proposed name and returns a path with no
        // extension.
        form->dialogs.saveFile = [&](QWidget*, const QString&, const QString& name,
                                     const QString& filter) {
            proposed = name;
            // QVERIFY returns from the enclosing function on failure, so it is wrapped in a void
            // lambda inside this QString-returning stub.
            [&] { QVERIFY(filter.contains("*.ikp")); }();
            return chosen;
        };
        form->dialogs.openFile = [&](QWidget*, const QString&, const QString&, const QString&) {
            return chosen + ".ikp";
        };
        params().selectStyle(11);
        slider(3)->setValue(77);
        params().selectStyle(20);
        slider(2)->setValue(9);
        form->Saveparameters1Click();
        QCOMPARE(proposed, QStringLiteral("Params.ikp"));
        // The form appends .ikp to the chosen name before writing.
        QVERIFY(QFileInfo::exists(chosen + ".ikp"));

        form->Resetparameters1Click();
        params().selectStyle(3);
        form->Loadparameters1Click();
        QVERIFY(messages.isEmpty());
        // Loading restores the saved current style (20) and the values of the other styles (11).
        QCOMPARE(params().CurrentStyle, 20);
        QCOMPARE(slider(2)->value(), 9);
        QCOMPARE(params().CurrentParams[11][2], 77);
        QCOMPARE(form->styleBoxText(), QString::fromStdString(text(199)));

        form->dialogs.openFile = [&](QWidget*, const QString&, const QString&, const QString&) {
            return dir.filePath("gone.ikp");
        };
        form->Loadparameters1Click();
        // A missing file produces one message and leaves the current parameters untouched.
        QCOMPARE(messages, QStringList{"File not found"});
        QCOMPARE(params().CurrentStyle, 20);
    }

    void customBrushLoadsCentredOnAWhiteSquare() {
        showForm();
        params().selectStyle(15);
        QString asked;
        form->dialogs.openFile = [&](QWidget*, const QString&, const QString& folder,
                                     const QString&) {
            asked = folder;
            return QStringLiteral(INK_TEST_DATA_DIR "/coffee.png");
        };
        host->brushFolder = "/brushes";
        form->LoadCustomBrush();
        // The open dialog starts in the host's brush folder and, after loading, the folder becomes
        // the picture's folder.
        QCOMPARE(asked, QStringLiteral("/brushes"));
        QVERIFY(params().customBrush);
        QVERIFY(form->isVisible());
        QCOMPARE(QString::fromStdString(host->brushFolder), QStringLiteral(INK_TEST_DATA_DIR));
        const Raster& brush = host->state.tables.CustomBrush;
        QVERIFY(brush.width() == brush.height() && brush.width() > 0);
        // The loaded picture is put on a square white canvas, so the corner is white.
        QCOMPARE(brush.pixel(0, 0), kWhite);

        // An unreadable picture keeps the brush and says why.
        QTemporaryDir dir;
        const QString bad = dir.filePath("broken.png");
        std::ofstream(bad.toStdString()) << "not a picture";
        form->dialogs.openFile = [&](QWidget*, const QString&, const QString&, const QString&) {
            return bad;
        };
        const Raster before = brush;
        form->LoadCustomBrush();
        QCOMPARE(messages.size(), 1);
        // A file that cannot be decoded yields one message and leaves the previous brush in place.
        QVERIFY(host->state.tables.CustomBrush == before);
        QVERIFY(form->isVisible());

        form->ResetCustomBrush();
        QVERIFY(!params().customBrush);
    }

    void previewRunsTheNoEffectStyle() {
        showForm();
        params().selectStyle(14);
        Idle(50);
        QVERIFY(!host->fx.cancel);
        // The timer handler is called directly so the preview is drawn now, not when the timer
        // fires.
        form->Timer1Timer();
        const Raster& preview = form->previewPicture();
        QCOMPARE(preview.pixel(5, 5),
                 host->source.pixel(form->PreviewLeft + 4, form->PreviewTop + 4));
        QCOMPARE(preview.pixel(1, 1), kBlack);  // the inner frame
    }

    // The window style arrives after the window is made (and changes later): the artwork icons
    // turn light on a dark window and dark on a light one.
    void iconsFollowTheWindowsPalette() {
        // The drop-down arrow button inside the style box's line edit.
        auto* arrow = form->findChild<QLineEdit*>()->findChild<QToolButton*>();
        auto arrowLightness = [arrow] {
            const QImage image = arrow->icon().pixmap(16, 16).toImage();
            int sum = 0, count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 128) {
                        sum += QColor(image.pixel(x, y)).lightness();
                        ++count;
                    }
            // Averages the lightness of opaque pixels, or returns -1 if there are none, which
            // fails both checks below.
            return count ? sum / count : -1;
        };
        for (const char* window : {"#2d3135", "#e9edf1", "#161618"}) {
            QPalette palette = form->palette();
            palette.setColor(QPalette::Window, QColor(window));
            form->setPalette(palette);
            // Lightness 128 or below counts as dark; the arrow must then average above 160, and
            // otherwise below 96.
            const bool dark = QColor(window).lightness() <= 128;
            QVERIFY2(dark ? arrowLightness() > 160 : arrowLightness() < 96, window);
        }
    }

    // The opened list shows its last row whole: the window's bottom icons stay clear of it.
    void openStyleListIsNotCoveredByTheBottomIcons() {
        showForm();
        QTest::mouseClick(form->findChild<QLineEdit*>(), Qt::LeftButton);
        QVERIFY(form->listOpen());
        const QRect rows = list()->geometry();
        int icons = 0;
        for (QToolButton* b : form->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
            // Only visible direct children with 28 x 28 icons count as the bottom icons; exactly
            // two are expected.
            if (!b->isVisible() || b->iconSize() != QSize(28, 28)) continue;
            ++icons;
            QVERIFY(!b->geometry().intersects(rows));
        }
        QCOMPARE(icons, 2);
        QVERIFY(rows.bottom() < form->height());
    }

    // d = zoom x brush size div 120, kept in 16 .. 250, plus 1; the hot spot in the middle.
    void manualBrushCursorFollowsZoomAndBrushSize() {
        showForm();
        const struct {
            int zoom, size, side;
        } cases[] = {{100, 40, 34}, {300, 40, 101}, {100, 90, 76}, {25, 40, 17}, {1000, 100, 251}};
        for (const auto& c : cases) {
            host->zoom = c.zoom;
            host->brushSize = c.size;
            const QCursor cursor = form->CreateCursor();
            const QByteArray what =
                QByteArray::number(c.zoom) + " % x " + QByteArray::number(c.size);
            QVERIFY2(cursor.pixmap().size() == QSize(c.side, c.side), what);
            QVERIFY2(cursor.hotSpot() == QPoint(c.side / 2, c.side / 2), what);
        }
        // Each click toggles the host's retouch mode, first on and then off.
        form->Button4Click();
        QVERIFY(host->retouch);
        form->Button4Click();
        QVERIFY(!host->retouch);
    }

    // The animation lets messages run while the window moves under a pointer that stays where it
    // clicked; the enter events that brings must not expand the window inside its collapse.
    void collapseRunsOnceWhileThePointerStays() {
        showForm();
        form->move(250, 0);  // where showing it again leaves it on the small offscreen screen
        const QRect full = form->geometry();
        QCursor::setPos(form->mapToGlobal(QPoint(form->width() - 14, form->height() - 14)));
        int enters = 0;
        QTimer pointerStays;
        // A zero-interval timer fires whenever the animation lets messages run, sending up to
        // three enter events while the window is not yet back to full width.
        QObject::connect(&pointerStays, &QTimer::timeout, [&] {
            if (enters >= 3 || form->width() == full.width()) return;
            ++enters;
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QCursor::pos());
            QCoreApplication::sendEvent(form.get(), &enter);
        });
        pointerStays.start(0);
        form->collapseToThumbnail();
        pointerStays.stop();
        QVERIFY(enters > 0);
        const QRect main = host->mainWindowGeometry();
        // The thumbnail ends 11 pixels right of and 106 pixels below the main window's corner,
        // which is (51, 136) here, at 80 x 80.
        QCOMPARE(form->geometry(), QRect(main.left() + 11, main.top() + 106, 80, 80));
        QVERIFY(form->Collapsed);

        // The pointer coming onto the thumbnail opens it once, at its old place and size.
        QCursor::setPos(form->geometry().center());
        QEnterEvent enter(QPointF(40, 40), QPointF(40, 40), QCursor::pos());
        QCoreApplication::sendEvent(form.get(), &enter);
        QCOMPARE(form->geometry(), full);
        QVERIFY(form->Collapsed);  // a conversion collapses it again
    }
};

// Creates the application object and runs the private slots, with init and cleanup around each
// one.
QTEST_MAIN(ParametersWindowTest)
#include "parameters_window_test.moc"
