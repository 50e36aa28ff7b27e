#pragma once
// TForm13, the retouch brush window: the brush's size and strength, and a picture of the brush as
// it will paint. The main window serves it through BrushWindowHost; the parameters window's
// "Manual brush" button opens and closes it with the retouch brush mode.

#include <QWidget>

#include "U_graphics/raster.h"

class QLabel;
class QPushButton;
class QSlider;

namespace ink {
class PreviewBox;
}

class BrushWindowHost {
  public:
    virtual ~BrushWindowHost() = default;
    virtual QRect mainWindowGeometry() const = 0;
    // Size or strength changed: the drawing's brush cursor is built again.
    virtual void brushChanged() = 0;
    // The window was closed by its own close box (or the mode's end closed it).
    virtual void brushWindowClosed() = 0;
};

class TForm13 : public QWidget {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm13(BrushWindowHost& host, QWidget* parent = nullptr);

    QSlider* TrackBar1 = nullptr;  // size 5..199
    QSlider* TrackBar2 = nullptr;  // strength 5..100
    ink::PreviewBox* Image1 = nullptr;
    QPushButton *FocusButton1 = nullptr, *FocusButton2 = nullptr;  // hidden focus targets

    int brushSize() const;
    int strength() const;
    // Image4: the brush shape, 200 x 200 grey levels, dark = full effect.
    const ink::Raster& brushShape() const { return Image4_; }
    const ink::Raster& previewPicture() const { return preview_; }

    void TrackBarChange();
    void WheelTurned(int delta);
    void applyTexts();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void CreateControls();
    void DrawPreview();

    BrushWindowHost& host_;
    ink::Raster Image4_;
    ink::Raster preview_;
    QLabel *sizeCaption_ = nullptr, *strengthCaption_ = nullptr;
    bool placed_ = false;
};
