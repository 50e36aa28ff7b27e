/*
 * Declares three adapter classes, one for each child window's host interface: parameters, frames
 * and add-text. Each wraps a TForm1 reference, so those windows reach the main window only through
 * the calls their interface allows. The reference is set by an explicit constructor and cannot be
 * reseated, so a host must not outlive the main window it was built with.
 */
#pragma once
// The main window as the parameters window sees it.

#include <string>

#include "U_controls/parameters_window.h"
#include "U_controls2/frames_window.h"
#include "U_text/text_window.h"

class TForm1;

class MainWindowParametersHost : public ink::ParametersWindowHost {
  public:
    // Marked explicit so that a TForm1 never converts silently into a host where a host argument
    // is expected.
    explicit MainWindowParametersHost(TForm1& main) : main_(main) {}

    ink::EngineState& engine() override;
    ink::EffectHost& effects() override;
    const ink::Raster& sourcePicture() const override;
    const ink::Raster& drawingPicture() const override;
    void armRenderTimer(int milliseconds) override;
    void focusMainWindow() override;
    QRect mainWindowGeometry() const override;
    bool charcoalWindowStyle() const override;
    void nextWindowStyle() override;
    bool batchWindowVisible() const override;
    void loadTextureTables() override;
    // The retouch-brush window joins with its own issue.
    void markTextNotShown() override;
    void showFrameWindowModal() override;
    void showTextWindow(bool modal) override;
    void dockScriptWindow(int top, int rightEdge) override;
    void closeScriptWindow() override;
    void showScriptWindow() override;
    void runDrawingParametersCommand() override;
    QList<QAction*> mainWindowCommands() const override;
    // The custom-brush dialog's folder is the one the settings file keeps.
    std::string brushDirectory() const override;
    void setBrushDirectory(const std::string& folder) override;
    bool retouchBrushMode() const override;
    void retouchBrushOn(const QCursor& cursor) override;
    void retouchBrushOff() override;
    int zoomPosition() const override;
    int retouchBrushSize() const override;

  private:
    // Bound for the host's whole life. Every override reads or calls through it, and no copy of
    // the window's state is kept here.
    TForm1& main_;
};

// The main window as the frames window sees it.
class MainWindowFramesHost : public FramesWindowHost {
  public:
    explicit MainWindowFramesHost(TForm1& main) : main_(main) {}

    ink::EngineState& engine() override;
    ink::EffectHost& effects() override;
    const ink::Raster& sourcePicture() const override;
    // Reports the size at which the source panel currently shows the picture, which can differ
    // from the raster's own size.
    QSize shownSourceSize() const override;

  private:
    TForm1& main_;
};

// The main window as the add-text window sees it.
class MainWindowTextHost : public TextWindowHost {
  public:
    explicit MainWindowTextHost(TForm1& main) : main_(main) {}

    ink::EngineState& engine() override;
    ink::Raster& drawing() override;
    // Returned by value, so the text window gets a snapshot and cannot change the main state
    // through it.
    ink::TextPlacement placement() const override;
    void repaintDrawing() override;
    void recordDrawingStep() override;
    void setEditingShortcuts(bool on) override;
    QList<QAction*> mainWindowCommands() const override;

  private:
    // The same single reference the other hosts use, with the same lifetime rule.
    TForm1& main_;
};
