#pragma once
// TForm11, the modify-source-image window: brightness, contrast, saturation, blur or sharpen and
// a median simplification, shown live on a 150 x 150 part of the source and applied to the whole
// source on "Apply changes". The main window serves it through ModifyWindowHost.

#include <QTimer>
#include <QWidget>
#include <array>

#include "U_graphics/raster.h"
#include "U_retouch/source_adjustments.h"

class QLabel;
class QPushButton;
class QSlider;

namespace ink {
class EffectHost;
class PreviewBox;
struct MeanColour;
}  // namespace ink

// What the modify window needs of the main window.
class ModifyWindowHost {
  public:
    virtual ~ModifyWindowHost() = default;
    // Busy flag, cancel request, message runs.
    virtual ink::EffectHost& effects() = 0;
    virtual const ink::Raster& sourcePicture() const = 0;
    virtual const ink::MeanColour& meanColour() const = 0;
    // The corrections on the whole source image, shown at once.
    virtual void adjustSource(const ink::SourceAdjustments& adjustments) = 0;
    // The source image becomes a history step.
    virtual void recordSourceStep() = 0;
    virtual void armParametersPreview(int milliseconds) = 0;
};

class TForm11 : public QWidget {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm11(ModifyWindowHost& host, QWidget* parent = nullptr);

    // Sliders and buttons, named as the window's controls.
    std::array<QSlider*, 5> TrackBar{};  // 1 brightness, 2 contrast, 3 saturation, 4 blur, 5 median
    std::array<QLabel*, 5> Label{};
    ink::PreviewBox* Image1 = nullptr;
    QPushButton* Button1 = nullptr;  // Cancel
    QPushButton* Button2 = nullptr;  // Apply changes
    QPushButton* Button3 = nullptr;  // Reset values
    QTimer Timer1;                   // the preview, 200 ms after a change

    int PX = 0, PY = 0;  // the viewed part's origin in the source
    // 1 after a slider change, -1 after showing or applying.
    int Changed = -1;

    ink::SourceAdjustments adjustments() const;
    const ink::Raster& previewPicture() const { return preview_; }

    void Proceed();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void TrackBarChange(int n, bool buttonHeld);
    void applyTexts();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void CreateControls();
    void FormShow();
    void FormActivate();
    void ShowValue(int n);
    void PreviewPressed(QPoint at);
    void PreviewMoved(QPoint at);
    void PreviewReleased();

    ModifyWindowHost& host_;
    ink::Raster preview_;
    bool applySwitch_ = false;
    bool dragging_ = false;
    QPoint dragPoint_;
};
