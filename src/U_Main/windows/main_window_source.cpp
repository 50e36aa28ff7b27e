// TForm1's source-image commands: rotate, automatic contrast, resizesource, and the hosts of the
// modify, resize and brush windows.

#include "U_Main/windows/main_window_source.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QThread>

#include "U_Main/windows/main_window.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/parameters_window.h"
#include "U_controls/preview_picture.h"
#include "U_text/text_window.h"

namespace {

// Pauses for ms milliseconds while still handling events, so repaints and input go on during the
// pause. processEvents is limited to the time left, and the 5 ms sleep keeps the loop from
// spinning when no events are queued.
void Wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms - clock.elapsed());
        QThread::msleep(5);
    }
}

}  // namespace

// ---- rotate ----

void TForm1::Rotateleft1Click() {
    RotateCommand(ink::RotateDirection::Left);
}

void TForm1::Rotateright1Click() {
    RotateCommand(ink::RotateDirection::Right);
}

// Both rotate commands use this. It does nothing while Form9 is shown or a conversion runs.
// Otherwise it turns the pictures in the state and reloads both picture controls from it.
// TrackBar3Change then re-applies the current zoom, and the pictures are centred and repainted.
void TForm1::RotateCommand(ink::RotateDirection direction) {
    if (Form9 && Form9->isVisible()) return;
    // A conversion reads the pictures while it lets messages run; turning them under it would
    // make it read outside their rows.
    if (Busy) return;
    CloseBrushWindow();
    ink::RotatePictures(state_, direction);
    RefreshPictures();
    TrackBar3Change();
    CenterImages();
    repaintPanels();
}

// ---- automatic contrast ----

void TForm1::Automaticcontrast1Click() {
    // Busy guards against re-entry. If AutomaticContrast throws, the catch clears the wait cursor
    // and Busy before rethrowing, so the window does not stay blocked. On success Image1 is
    // repainted at once, and a visible parameters window has its preview armed after 100 ms.
    if (Busy) return;
    Busy = true;
    setWaitCursor(true);
    try {
        ink::AutomaticContrast(state_, history_);
    } catch (...) {
        setWaitCursor(false);
        Busy = false;
        throw;
    }
    RefreshPictures();
    Image1->repaint();
    Busy = false;
    setWaitCursor(false);
    if (parametersWindowVisible()) Form4->armPreview(100);
}

// ---- resize ----

void TForm1::resizesource(int width, int height) {
    // Form9 is closed while the source changes size, then shown again. A width or height of 1 or
    // less leaves the pictures untouched, but Form9 is still reopened.
    const bool textOpen = Form9 && Form9->isVisible();
    if (textOpen) Form9->close();
    if (width > 1 && height > 1) {
        processMessages();
        ink::ResizeSource(state_, width, height);
        if (Form4) {
            // The preview origin is recomputed from the new width and set back to the top, so it
            // is not left at a place worked out for the old size.
            Form4->PreviewLeft = ink::CentredPreviewOrigin(width);
            Form4->PreviewTop = 0;
        }
        RefreshPictures();
        if (!openDialogFile_.isEmpty()) SetStatusLine(openDialogFile_);
        CenterImages();
        if (parametersWindowVisible()) Form4->armPreview(500);
    }
    // Form9's scroll ranges follow the drawing's recorded size, and both bars go back to 0.
    if (textOpen) {
        Form9->show();
        Form9->ScrollBar1->setMaximum(state_.DrawingWidth);
        Form9->ScrollBar2->setMaximum(state_.DrawingHeight);
        Form9->ScrollBar1->setValue(0);
        Form9->ScrollBar2->setValue(0);
    }
}

// ---- the windows ----

void TForm1::ModifySourceImage1Click() {
    // Form11 is shown modelessly; show, raise and activate bring it to the front even when it is
    // already open.
    if (Busy || !Form11) return;
    Form11->show();
    Form11->raise();
    Form11->activateWindow();
}

void TForm1::Redimensionnerlimagesource1Click() {
    // exec() blocks until Form10 closes, so this click returns only after the resize window is
    // done.
    if (Busy || !Form10) return;
    Form10->exec();
}

// ---- hosts ----

ink::EffectHost& MainWindowModifyHost::effects() {
    // Each host forwards to the main window; here the main window itself serves as the EffectHost.
    return main_;
}

const ink::Raster& MainWindowModifyHost::sourcePicture() const {
    return main_.state().source;
}

const ink::MeanColour& MainWindowModifyHost::meanColour() const {
    return main_.engine().mean;
}

// The wait cursor is restored before an exception from AdjustSourcePicture is rethrown. No history
// is written here; that happens only in recordSourceStep.
void MainWindowModifyHost::adjustSource(const ink::SourceAdjustments& adjustments) {
    main_.setWaitCursor(true);
    try {
        ink::AdjustSourcePicture(main_, main_.engine().mean, main_.state().source, adjustments);
    } catch (...) {
        main_.setWaitCursor(false);
        throw;
    }
    main_.setWaitCursor(false);
    main_.repaintPanels();
}

void MainWindowModifyHost::recordSourceStep() {
    // Saves the current source raster and its image name as a Source history entry.
    main_.history().SaveToHistory(ink::HistoryKind::Source, main_.state().source,
                                  main_.state().ImageName);
}

void MainWindowModifyHost::armParametersPreview(int milliseconds) {
    // Does nothing when Form4 was not created.
    if (main_.Form4) main_.Form4->armPreview(milliseconds);
}

ink::EffectHost& MainWindowResizeHost::effects() {
    return main_;
}

QSize MainWindowResizeHost::recordedSourceSize() const {
    // Returns the recorded size fields, not the raster's own size; resizeSource updates them from
    // the raster after each resize.
    return {main_.state().SourceWidth, main_.state().SourceHeight};
}

QSize MainWindowResizeHost::desktopSize() const {
    // Uses the main window's screen, then the primary screen, and only when neither exists a fixed
    // 1920 x 1080.
    const QScreen* screen = main_.screen() ? main_.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

void MainWindowResizeHost::closeSourceWindows() {
    if (main_.Form11) main_.Form11->close();
    if (main_.Form4) main_.Form4->hide();
}

void MainWindowResizeHost::resizeSource(int width, int height) {
    // Sets the zoom to 100 % and waits 200 ms with events running before the resize. A size such
    // as 1 x 500 gets the message, and resizesource then leaves the picture alone. Whatever the
    // size, the preview is reset and armed after 300 ms. The recorded sizes are refreshed from the
    // raster, and both source and drawing are saved to history.
    main_.setZoom(100);
    Wait(200);
    if (width <= 1 || height <= 1)
        main_.showMessage(QString("A picture needs at least 2 x 2 pixels; %1 x %2 leaves the "
                                  "source image as it is.")
                              .arg(width)
                              .arg(height));
    main_.resizesource(width, height);
    if (main_.Form4) {
        main_.Form4->resetPreview();
        main_.Form4->armPreview(300);
    }
    ink::MainState& s = main_.state();
    s.SourceWidth = s.source.width();
    s.SourceHeight = s.source.height();
    main_.SetStatusLine(QString::fromStdString(s.ImageName));
    main_.history().SaveToHistory(ink::HistoryKind::Source, s.source, s.ImageName);
    main_.history().SaveToHistory(ink::HistoryKind::Drawing, s.drawing, s.StyleNote);
}

void MainWindowResizeHost::showParametersWindow() {
    if (main_.Form4 && !main_.batchWindowVisible()) main_.Form4->show();
}

QRect MainWindowBrushHost::mainWindowGeometry() const {
    return main_.geometry();
}

void MainWindowBrushHost::brushChanged() {
    main_.RebuildBrushCursor();
}

void MainWindowBrushHost::brushWindowClosed() {
    main_.BrushWindowClosed();
}
