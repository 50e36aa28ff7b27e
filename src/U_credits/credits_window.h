#pragma once
// TForm12, the credits window: one line per translation with its translator; the lines of
// translators who have a page open it.

#include <QDialog>
#include <vector>

#include "U_About/info_window_host.h"
#include "U_credits/translation_credits.h"

class QLabel;
class QPushButton;

class TForm12 : public QDialog {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm12(InfoWindowHost& host, QWidget* parent = nullptr);
    void applyTexts();
    // A click on the line of credit n.
    void LabelClick(int n);

    std::vector<QLabel*> Labels;  // in the order of ink::TranslationCredits()
    QPushButton* Button1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    InfoWindowHost& host_;
};
