/*
 * Adapters that give the parameters, frames and add-text windows a narrow view of the main window.
 * Each override forwards to the TForm1 it holds by reference: it reads that window's state, engine
 * or widgets, or it calls one of its commands. No host keeps a copy of anything, so each answer
 * reflects the main window at the moment of the call. Child window pointers such as Form4, Form5
 * and Form9 are checked before use, so a command aimed at a window that does not exist does
 * nothing.
 */
#include "U_Main/windows/main_window_parameters.h"

#include <QSlider>

#include "U_Main/windows/main_window.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_graphics/texture_tables.h"

ink::EngineState& MainWindowParametersHost::engine() {
    return main_.engine();
}

// The main window itself serves as the effect host, so effects started from the parameters window
// report to it.
ink::EffectHost& MainWindowParametersHost::effects() {
    return main_;
}

const ink::Raster& MainWindowParametersHost::sourcePicture() const {
    return main_.state().source;
}

const ink::Raster& MainWindowParametersHost::drawingPicture() const {
    return main_.state().drawing;
}

void MainWindowParametersHost::armRenderTimer(int milliseconds) {
    main_.StartRenderTimer(milliseconds);
}

void MainWindowParametersHost::focusMainWindow() {
    main_.activateWindow();
    main_.setFocus();
}

QRect MainWindowParametersHost::mainWindowGeometry() const {
    return main_.geometry();
}

bool MainWindowParametersHost::charcoalWindowStyle() const {
    return main_.WindowStyle == ink::WindowStyle::Charcoal;
}

void MainWindowParametersHost::nextWindowStyle() {
    main_.CycleWindowStyle();
}

bool MainWindowParametersHost::batchWindowVisible() const {
    return main_.batchWindowVisible();
}

void MainWindowParametersHost::loadTextureTables() {
    ink::EngineState& engine = main_.engine();
    // The texture tables load at most once, because the loaded flag on the engine's tables makes
    // every later call return at once. The main window is handed to the loader along with the art
    // and the tables.
    if (!engine.tables.textureTablesLoaded)
        ink::LoadTextureTables(engine.art, engine.tables, main_);
}

void MainWindowParametersHost::runDrawingParametersCommand() {
    if (main_.Form4) main_.Form4->showFromMainWindow();
}

QList<QAction*> MainWindowParametersHost::mainWindowCommands() const {
    return main_.Commands();
}

bool MainWindowParametersHost::retouchBrushMode() const {
    return main_.RetouchBrushMode;
}

void MainWindowParametersHost::retouchBrushOn(const QCursor& cursor) {
    main_.RetouchBrushOn(cursor);
}

void MainWindowParametersHost::retouchBrushOff() {
    main_.RetouchBrushOff();
}

std::string MainWindowParametersHost::brushDirectory() const {
    return main_.BrushDirectory;
}

void MainWindowParametersHost::setBrushDirectory(const std::string& folder) {
    main_.BrushDirectory = folder;
}

int MainWindowParametersHost::retouchBrushSize() const {
    return main_.BrushSize();
}

// The zoom position is the TrackBar3 slider's current value and is not a stored copy, so it
// follows the slider immediately.
int MainWindowParametersHost::zoomPosition() const {
    return main_.TrackBar3->value();
}

void MainWindowParametersHost::showFrameWindowModal() {
    if (main_.Form5) main_.Form5->ShowModal();
}

ink::EngineState& MainWindowFramesHost::engine() {
    return main_.engine();
}

ink::EffectHost& MainWindowFramesHost::effects() {
    return main_;
}

const ink::Raster& MainWindowFramesHost::sourcePicture() const {
    return main_.state().source;
}

QSize MainWindowFramesHost::shownSourceSize() const {
    // Before Image1 exists the answer is a default QSize, which Qt makes invalid (-1 by -1),
    // rather than a zero size.
    return main_.Image1 ? main_.Image1->size() : QSize();
}

void MainWindowParametersHost::markTextNotShown() {
    // This is the same call ShowLoadedPicture makes when a new picture replaces the drawing.
    main_.engine().textOverlay.markNotShown();
}

void MainWindowParametersHost::showTextWindow(bool modal) {
    if (!main_.Form9) return;
    // Modality is set before show(), because Qt applies a window's modality when the window is
    // shown. raise() then brings an already visible text window to the front.
    main_.Form9->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    main_.Form9->show();
    main_.Form9->raise();
}

ink::EngineState& MainWindowTextHost::engine() {
    return main_.engine();
}

ink::Raster& MainWindowTextHost::drawing() {
    return main_.state().drawing;
}

ink::TextPlacement MainWindowTextHost::placement() const {
    const ink::MainState& s = main_.state();
    // A fresh placement is built on each call from the main state's drawing and source sizes plus
    // the finishing addFrame flag. It therefore describes the sizes left by the latest render.
    return {s.DrawingWidth, s.DrawingHeight, s.SourceWidth, s.SourceHeight,
            main_.engine().params.finishing.addFrame};
}

void MainWindowTextHost::repaintDrawing() {
    main_.repaintPanels();
}

void MainWindowTextHost::recordDrawingStep() {
    main_.RecordDrawingStep();
}

QList<QAction*> MainWindowTextHost::mainWindowCommands() const {
    return main_.Commands();
}

void MainWindowTextHost::setEditingShortcuts(bool on) {
    main_.SetEditingShortcuts(on);
}
