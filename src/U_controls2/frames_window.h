#pragma once
// TForm5, the frames window: the frame style and its settings, with a 200 x 200 preview of the
// framed drawing's top-left corner. Shown modally from the parameters window.

#include <QColor>
#include <QWidget>
#include <functional>

#include "U_graphics/raster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;

namespace ink {
struct EngineState;
class EffectHost;
}  // namespace ink

// The main window as the frames window sees it.
class FramesWindowHost {
  public:
    virtual ~FramesWindowHost() = default;
    virtual ink::EngineState& engine() = 0;
    virtual ink::EffectHost& effects() = 0;
    virtual const ink::Raster& sourcePicture() const = 0;
    // The size at which the main window shows the source now (the triptych's proportions).
    virtual QSize shownSourceSize() const = 0;
};

// Up and down arrows over a clamped position; the edit box beside it shows the position.
class TUpDown : public QWidget {
  public:
    TUpDown(int min, int max, QWidget* parent);
    int position() const { return position_; }
    void setPosition(int v);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void step(int delta);             // as one click on an arrow
    std::function<void()> onChange;   // position changed by an arrow
    std::function<void()> onRelease;  // an arrow released

  private:
    int min_, max_, position_;
};

class TForm5 : public QWidget {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm5(FramesWindowHost& host, QWidget* parent = nullptr);

    // Shows the window and returns when it closes.
    void ShowModal();
    // The colour dialog; tests answer without one. Returns an invalid colour when cancelled.
    std::function<QColor(const QColor& current, QWidget* parent)> chooseColour;

    void FormActivate();
    void ComboBox1Change();
    void Shape1MouseDown();  // fill colour
    void Shape2MouseDown();  // line colour
    void Image2Click();      // swap the two colours
    void Timer1Timer();      // renders the preview
    void applyTexts();
    // Shows only the controls the style uses.
    void applyVisibility();
    void armPreview(int milliseconds);
    int pendingPreviewInterval() const;
    const ink::Raster& previewPicture() const { return preview_; }

    QComboBox* ComboBox1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    TUpDown *UpDown1 = nullptr, *UpDown2 = nullptr, *UpDown3 = nullptr, *UpDown4 = nullptr,
            *UpDown5 = nullptr;
    QSlider *TrackBar1 = nullptr, *TrackBar2 = nullptr, *TrackBar3 = nullptr;
    QLabel *RedMark = nullptr, *GreenMark = nullptr, *BlueMark = nullptr;
    QLabel *Shape1 = nullptr, *Shape2 = nullptr, *Image2 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void EditChange(QLineEdit* edit, TUpDown* upDown);
    void NumberReleased();
    void OffsetChange();
    void ShowSwatches();
    void ShowPreview();

    FramesWindowHost& host_;
    ink::Raster preview_;
};
