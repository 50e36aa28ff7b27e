// The main window's side of the batch and script windows: its pictures, render timer, flags and
// commands as they use them.

#include "U_Main/windows/main_window_automation.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include "U_Main/pipeline/picture_commands.h"
#include "U_Main/windows/delay_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_Main/windows/waiting_widgets.h"
#include "U_controls/parameters_window.h"

// The zoom goes to 100 % before the file is read, so the new pictures come up at actual size.
// After the load, the panels are refreshed, then the status line and undo commands follow the new
// history, then the parameters window's preview is recentred. CenterImages runs last, once the
// pictures have their new sizes.
void TForm1::OpenBatchPicture(const QString& path) {
    setZoom(100);
    ink::OpenPicture(state_, history_, path, path);  // throws before anything changes
    openDialogFile_ = path;
    engine_.textOverlay.markNotShown();  // the text backup belongs to the old drawing
    Label4->clear();
    SetStatusLine(QString::fromStdString(state_.ImageName));
    RefreshPictures();
    UpdateUndoCommands();
    if (Form4) Form4->recentrePreview();
    CenterImages();
}

// The batch window reaches the main window only through these forwarding members. The main window
// itself serves as the batch window's EffectHost.
ink::EffectHost& MainWindowBatchHost::effects() {
    return main_;
}

bool MainWindowBatchHost::batchStop() const {
    return main_.BatchStop;
}

void MainWindowBatchHost::setBatchStop(bool on) {
    main_.BatchStop = on;
}

void MainWindowBatchHost::openImage(const QString& path) {
    main_.OpenBatchPicture(path);
}

const ink::Raster& MainWindowBatchHost::drawing() const {
    return main_.state().drawing;
}

void MainWindowBatchHost::armRenderTimer(int milliseconds) {
    main_.StartRenderTimer(milliseconds);
}

void MainWindowBatchHost::disarmRenderTimer() {
    // Stopping Timer1 cancels a render armed by armRenderTimer before it fires.
    main_.Timer1->stop();
}

bool MainWindowBatchHost::renderTimerArmed() const {
    return main_.renderTimerActive();
}

void MainWindowBatchHost::hideParametersWindow() {
    if (main_.Form4) main_.Form4->hide();
}

// Returns at once when the parameters window was not created. Otherwise the window is made
// application-modal, and the caller blocks in the loop below until the user hides it.
void MainWindowBatchHost::chooseParameters() {
    TForm4* parameters = main_.Form4;
    if (!parameters) return;
    parameters->setWindowModality(Qt::ApplicationModal);
    parameters->show();
    // As a modal window's own loop: idle moments run, so the preview keeps following the sliders.
    while (parameters->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Modality is restored so that the parameters window behaves as an ordinary window outside the
    // batch.
    parameters->setWindowModality(Qt::NonModal);
}

// On gives the rotate commands the keys L and R; off leaves them with no key.
void MainWindowBatchHost::setRotateShortcuts(bool on) {
    main_.Rotateleft1->setShortcut(on ? QKeySequence("L") : QKeySequence());
    main_.Rotateright1->setShortcut(on ? QKeySequence("R") : QKeySequence());
}

void TForm1::Batchprocessing1Click() {
    // Does nothing while busy or when the batch window does not exist. The parameters window
    // closes before the batch window opens.
    if (Busy || !Form2) return;
    if (Form4) Form4->close();
    // The batch window is centred on the main window only when it is hidden, so a visible batch
    // window keeps its place.
    if (!Form2->isVisible()) Form2->move(geometry().center() - Form2->rect().center());
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

// ---- the script window ----

void TForm1::Script1Click() {
    // Both the parameters and the script windows are needed. The parameters window is shown first
    // because docking reads its frame geometry.
    if (Busy || !Form4 || !Form14) return;
    Form4->showFromMainWindow();
    ShowScriptWindow();
}

void TForm1::ShowScriptWindow() {
    if (!Form14 || !Form4) return;
    // The parameters window's top and left frame edges place the script window against its left
    // side.
    Form14->DockTo(Form4->frameGeometry().top(), Form4->frameGeometry().left());
    Form14->show();
    Form14->raise();
}

void TForm1::conversionOver() {
    if (Form14) Form14->ConversionOver();
}

void TForm1::ScriptPicturesChanged(bool sourceResized) {
    // The view goes back to 100 %. The preview is recentred only when the script changed the
    // source's size.
    setZoom(100);
    RefreshPictures();
    SetStatusLine(QString::fromStdString(state_.ImageName));
    UpdateUndoCommands();
    if (sourceResized && Form4) Form4->recentrePreview();
    CenterImages();
    repaintPanels();
}

void TForm1::ShowWaitingPicture(bool on) {
    // The waiting picture is created on the first call, even a call that hides it.
    if (!Image6) Image6 = new TWaitingPicture(Client);
    if (!on) {
        Image6->stop();
        return;
    }
    const QRect panel = ScrollBox2->geometry();
    // The waiting picture is centred on the drawing panel, in Client's coordinates, since Client
    // is its parent.
    Image6->move(panel.center() - Image6->rect().center());
    Image6->start();
}

void MainWindowParametersHost::dockScriptWindow(int top, int rightEdge) {
    // Does nothing when the script window does not exist.
    if (main_.Form14) main_.Form14->DockTo(top, rightEdge);
}

void MainWindowParametersHost::closeScriptWindow() {
    // A script window that is running stays open.
    if (main_.Form14 && !main_.Form14->running()) main_.Form14->close();
}

void MainWindowParametersHost::showScriptWindow() {
    main_.ShowScriptWindow();
}

ink::EffectHost& MainWindowScriptHost::effects() {
    return main_;
}

ink::EngineState& MainWindowScriptHost::engine() {
    return main_.engine();
}

ink::MainState& MainWindowScriptHost::state() {
    return main_.state();
}

ink::History& MainWindowScriptHost::history() {
    return main_.history();
}

void MainWindowScriptHost::picturesChanged(bool sourceResized) {
    main_.ScriptPicturesChanged(sourceResized);
}

void MainWindowScriptHost::chooseStyleRow(int row) {
    if (main_.Form4) main_.Form4->chooseRow(row);
}

void MainWindowScriptHost::draw() {
    if (main_.Form4) main_.Form4->SpeedButton1Click();
}

QWidget* MainWindowScriptHost::parametersWindow() {
    return main_.Form4;
}

void MainWindowScriptHost::expandParametersWindow() {
    if (main_.Form4 && main_.Form4->Collapsed) main_.Form4->showFromMainWindow();
}

bool MainWindowScriptHost::renderTimerArmed() const {
    return main_.renderTimerActive();
}

void MainWindowScriptHost::disarmRenderTimer() {
    main_.Timer1->stop();
}

void MainWindowScriptHost::pause(int ms) {
    // The delay window, invisible and modal: Esc pressed meanwhile reaches the main window.
    TForm15* delay = main_.Form15;
    // An opacity of 1/255 keeps the delay window practically invisible while, being modal and
    // active, it takes the input during the wait.
    if (delay) {
        delay->setWindowOpacity(1 / 255.0);
        delay->setWindowModality(Qt::ApplicationModal);
        delay->show();
        delay->activateWindow();
    }
    bool over = false;
    // The single-shot timer ends the wait after ms milliseconds and hides the delay window.
    // Capturing `over` by reference holds because the loop below does not return before the timer
    // has set it.
    QTimer::singleShot(ms, &main_, [&over, delay] {
        over = true;
        if (delay) delay->hide();
    });
    // As a modal window's own loop: idle moments run, which let "Draw!"'s conversion start.
    while (!over)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Modality and full opacity are restored, so that the delay window can be shown normally
    // later.
    if (delay) {
        delay->setWindowModality(Qt::NonModal);
        delay->setWindowOpacity(1.0);
    }
}

void MainWindowScriptHost::rotateLeft() {
    main_.Rotateleft1Click();
}

void MainWindowScriptHost::rotateRight() {
    main_.Rotateright1Click();
}

void MainWindowScriptHost::swapPictures() {
    main_.Swap1Click();
}

void MainWindowScriptHost::setSaveInProgressEnabled(bool on) {
    // Enables or disables the "Save in progress" command.
    main_.Saveinprogress1->setEnabled(on);
}

void MainWindowScriptHost::showWaitingPicture(bool on) {
    main_.ShowWaitingPicture(on);
}

void MainWindowScriptHost::focusMainWindow() {
    // The window is activated before taking focus, so that keys go to the main window again.
    main_.activateWindow();
    main_.setFocus();
}
