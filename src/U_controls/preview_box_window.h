#pragma once
// The preview picture control (Image2): shows the 200 x 200 raster and reports mouse drags.

#include <QWidget>
#include <functional>

namespace ink {

class Raster;

class PreviewBox : public QWidget {
    Q_OBJECT

  public:
    PreviewBox(const Raster& picture, QWidget* parent);

    std::function<void(QPoint)> pressed;
    std::function<void(QPoint)> moved;
    std::function<void()> released;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    const Raster& picture_;
};

}  // namespace ink
