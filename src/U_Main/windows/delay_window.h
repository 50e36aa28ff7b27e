#pragma once
// The delay window: a small "please wait" window with a running animation, shown on top while a
// long step keeps the main window from answering. ESC in it goes on to the main window.

#include <QWidget>
#include <functional>

class QTimer;

class TForm15 : public QWidget {
  public:
    explicit TForm15(QWidget* parent = nullptr);
    // Where ESC is forwarded (the main window's ESC handling).
    std::function<void()> onEscape;
    QTimer* Timer1 = nullptr;  // the animation tick

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

  private:
    int phase_ = 0;
};
