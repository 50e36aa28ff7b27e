#pragma once
// TForm10, the resize-source-image window: a new pixel size for the source image, by pixels or by
// percent, keeping the aspect ratio or taking the desktop's size. Shown modally; OK resamples the
// source and the drawing through the main window's resizesource.

#include <QDialog>

#include "U_resize/resize_fields.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace ink {
class EffectHost;
}

// What the resize window needs of the main window.
class ResizeWindowHost {
  public:
    virtual ~ResizeWindowHost() = default;
    virtual ink::EffectHost& effects() = 0;
    // SourceWidth x SourceHeight as recorded.
    virtual QSize recordedSourceSize() const = 0;
    virtual QSize desktopSize() const = 0;
    // The modify-source and parameters windows close while this one is open.
    virtual void closeSourceWindows() = 0;
    // OK: zoom 100 %, resizesource, the parameters' preview reset, the status line and the two
    // history steps.
    virtual void resizeSource(int width, int height) = 0;
    // Closing either way shows the parameters window again.
    virtual void showParametersWindow() = 0;
};

class TForm10 : public QDialog {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm10(ResizeWindowHost& host, QWidget* parent = nullptr);

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;  // width, height in pixels
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr;  // width, height in percent
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // keep image ratio
    QCheckBox* CheckBox2 = nullptr;  // desktop size
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    const ink::ResizeFields& fields() const { return fields_; }

    void FormActivate();
    void Button1Click();  // OK
    void applyTexts();

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    void CreateControls();
    void BoxEdited(QLineEdit* box);
    void ScrollBarMoved(QScrollBar* bar);
    // The controls take the fields' values without reporting changes of their own.
    void ShowFields();
    void ExplainCorrection(QLineEdit* box, ink::ResizeCorrection correction);

    ResizeWindowHost& host_;
    ink::ResizeFields fields_;
    QLabel *widthCaption_ = nullptr, *heightCaption_ = nullptr;
    bool showing_ = false;
};
