#pragma once
// The full-screen preview: borderless, on top, covering the primary monitor; a click or any key
// closes it.

#include <QDialog>
#include <QImage>

class TForm7 : public QDialog {
  public:
    explicit TForm7(QWidget* parent = nullptr);
    // The resampled picture and where it sits on the screen.
    void setPicture(const QImage& picture, const QRect& placement);
    // Image10, drawn centred instead of the plain background when it covers the window.
    void setBackground(const QImage& background) { background_ = background; }
    const QRect& placement() const { return placement_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

  private:
    QImage picture_;
    QImage background_;
    QRect placement_;
};
