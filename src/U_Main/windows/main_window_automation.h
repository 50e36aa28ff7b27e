/*
 * Two adapters expose the main window to the batch window and the script window through their host
 * interfaces, each keeping a reference to one TForm1 and overriding that interface's calls. The
 * batch host covers effects, the stop flag, opening an image, the drawing, the render timer, the
 * parameters window and the rotate shortcuts; the script host adds engine, state and history
 * access, drawing, pauses, rotation and swapping. The main window must outlive both hosts.
 */
#pragma once
// The main window as the batch and script windows see it.

#include "U_batch/batch_window.h"
#include "U_script/script_window.h"

class TForm1;

class MainWindowBatchHost : public ink::BatchWindowHost {
  public:
    explicit MainWindowBatchHost(TForm1& main) : main_(main) {}

    ink::EffectHost& effects() override;
    bool batchStop() const override;
    void setBatchStop(bool on) override;
    void openImage(const QString& path) override;
    const ink::Raster& drawing() const override;
    void armRenderTimer(int milliseconds) override;
    void disarmRenderTimer() override;
    bool renderTimerArmed() const override;
    void hideParametersWindow() override;
    void chooseParameters() override;
    void setRotateShortcuts(bool on) override;

  private:
    // Not owned; bound once at construction and never reseated.
    TForm1& main_;
};

class MainWindowScriptHost : public ink::ScriptWindowHost {
  public:
    explicit MainWindowScriptHost(TForm1& main) : main_(main) {}

    ink::EffectHost& effects() override;
    ink::EngineState& engine() override;
    ink::MainState& state() override;
    ink::History& history() override;
    void picturesChanged(bool sourceResized) override;
    void chooseStyleRow(int row) override;
    void draw() override;
    QWidget* parametersWindow() override;
    void expandParametersWindow() override;
    bool renderTimerArmed() const override;
    void disarmRenderTimer() override;
    void pause(int ms) override;
    void rotateLeft() override;
    void rotateRight() override;
    void swapPictures() override;
    void setSaveInProgressEnabled(bool on) override;
    void showWaitingPicture(bool on) override;
    void focusMainWindow() override;

  private:
    TForm1& main_;
};
