#pragma once
// TForm8, the donation window: a greeting, the amounts, and a donate picture (euro for a French
// interface, dollar otherwise) that opens the payment page in the web browser.

#include <QDialog>

#include "U_About/info_window_host.h"
#include "U_Paypal/donation_address.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm8 : public QDialog {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm8(InfoWindowHost& host, QWidget* parent = nullptr);
    void FormCreate();
    void FormShow();
    void Image1Click();  // dollar
    void Image2Click();  // euro
    void applyTexts();
    // The selected amount's item, -1 for none.
    int selectedItem() const;

    QLabel* Label1 = nullptr;  // "Choose the amount you wish to donate:"
    QPlainTextEdit* Memo2 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* Button1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Donate(ink::DonationCurrency currency);
    InfoWindowHost& host_;
};
