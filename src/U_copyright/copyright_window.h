#pragma once
// TCopyright: the freeware notice and disclaimer, in French for a French interface and in
// English otherwise. Nothing in it keeps the focus.

#include <QDialog>
#include <string>

#include "U_copyright/legal_notice.h"

class QPlainTextEdit;
class QPushButton;

class TCopyright : public QDialog {
  public:
    TCopyright(const std::string& languageName, QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;  // French
    QPlainTextEdit* Memo2 = nullptr;  // English
    QPushButton* Button1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DropFocus();
};
