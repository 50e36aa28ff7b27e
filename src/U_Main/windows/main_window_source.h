/*
 * Three adapters give the modify, resize and brush windows their view of the main window through
 * the host interfaces those windows declare. Each adapter keeps the TForm1 reference it was built
 * with and forwards every override to it. The reference is not owned, so the TForm1 must outlive
 * the adapter, and the adapter needs no state of its own.
 */
#pragma once
// The main window as the source-image windows see it: modify, resize and the retouch brush.

#include "U_manualbrush/brush_window.h"
#include "U_resize/resize_window.h"
#include "U_retouch/modify_window.h"

// A forward declaration is enough here because the adapters hold only references; the full TForm1
// definition is needed only where the overrides are defined.
class TForm1;

class MainWindowModifyHost : public ModifyWindowHost {
  public:
    explicit MainWindowModifyHost(TForm1& main) : main_(main) {}
    ink::EffectHost& effects() override;
    const ink::Raster& sourcePicture() const override;
    const ink::MeanColour& meanColour() const override;
    void adjustSource(const ink::SourceAdjustments& adjustments) override;
    void recordSourceStep() override;
    void armParametersPreview(int milliseconds) override;

  private:
    TForm1& main_;
};

class MainWindowResizeHost : public ResizeWindowHost {
  public:
    explicit MainWindowResizeHost(TForm1& main) : main_(main) {}
    ink::EffectHost& effects() override;
    QSize recordedSourceSize() const override;
    QSize desktopSize() const override;
    void closeSourceWindows() override;
    void resizeSource(int width, int height) override;
    void showParametersWindow() override;

  private:
    TForm1& main_;
};

class MainWindowBrushHost : public BrushWindowHost {
  public:
    explicit MainWindowBrushHost(TForm1& main) : main_(main) {}
    QRect mainWindowGeometry() const override;
    void brushChanged() override;
    void brushWindowClosed() override;

  private:
    TForm1& main_;
};
