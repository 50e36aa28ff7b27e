#pragma once
// Image6, the main window's small animated waiting picture, shown on the drawing while a script
// runs.

#include <QImage>
#include <QTimer>
#include <QWidget>

class TWaitingPicture : public QWidget {
  public:
    explicit TWaitingPicture(QWidget* parent);
    void start();
    void stop();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QImage strip_;  // the frames side by side
    int frame_ = 0;
    QTimer timer_;
};
