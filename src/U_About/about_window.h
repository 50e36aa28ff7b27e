#pragma once
// TForm3, the about box: the program's logo turning on a cylinder, the web site's label and the
// legal notice's label. Its first close request is refused so that the turning can end; the
// box closes 300 ms later with the result OK.

#include <QDialog>
#include <functional>

#include "U_About/cylinder.h"
#include "U_About/info_window_host.h"

class QLabel;
class QTimer;

class TForm3 : public QDialog {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm3(InfoWindowHost& host, QWidget* parent = nullptr);

    void FormCreate();      // the logo strip
    void FormActivate();    // a fresh picture, and the logo starts turning
    void RotateCylinder();  // one turning step
    void Label1Click();     // the web site
    void Label3Click();     // the legal notice
    void Timer1Timer();
    void applyTexts();

    bool ClosingFlag = false;
    bool turning() const;
    int turningPosition() const { return position_; }
    const ink::Raster& logoStrip() const { return strip_; }
    const ink::Raster& picture() const { return picture_; }
    // Shows the copyright window modally; tests answer it.
    std::function<void()> showCopyright;

    QWidget* Panel1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;  // the web site's host
    QLabel* Label3 = nullptr;  // "NOTE LEGALE ET COPYRIGHT"
    QLabel* Label4 = nullptr;  // its English twin
    QTimer* Timer1 = nullptr;
    QTimer* TurnTimer = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // ESC closes as the window's close button does.
    void reject() override;

  private:
    void ShowPicture();
    void EndTurning();

    InfoWindowHost& host_;
    ink::Raster strip_;
    ink::Raster picture_;
    ink::CylinderTable cylinder_;
    int position_ = 0;
    bool closeAccepted_ = false;
};
