#pragma once
// The start-up splash: borderless, on top, white, with the loading percentage and the version.

#include <QWidget>

class QLabel;

class TSplashForm : public QWidget {
  public:
    explicit TSplashForm(QWidget* parent = nullptr);
    void setPercentage(const QString& text);
    QString percentage() const;
    // The version label rises from near black to the splash's red while the main window starts.
    void AnimateVersionLabel();
    QLabel* Label1 = nullptr;  // percentage
    QLabel* Label2 = nullptr;  // version, hidden until animated

  protected:
    void paintEvent(QPaintEvent*) override;
};
