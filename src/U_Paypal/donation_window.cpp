/*
 * Modal donation dialog. The constructor builds the widgets, fills their texts from the text table
 * and preselects amount item 1. Each show refills the greeting for the host's language and shows
 * only one donate picture: euro for French, dollar otherwise. A mouse release on a picture, caught
 * by this dialog's event filter, calls Donate. Donate checks that the host has both a donation
 * page and an account. If either is missing it reports that through the host and stops; otherwise
 * it opens the built address with the selected item.
 */
#include "U_Paypal/donation_window.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "U_Repository/artwork_loader.h"
#include "U_languages/languages.h"
#include "U_languages/texts.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

QLabel* DonatePicture(const char* name, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap(QString::fromStdString(ink::PictureResource(name))));
    picture->setCursor(Qt::PointingHandCursor);
    return picture;
}

}  // namespace

TForm8::TForm8(InfoWindowHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName("Form8");
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setReadOnly(true);
    // The greeting is read, not edited: no caret, no selection.
    Memo2->setTextInteractionFlags(Qt::NoTextInteraction);
    Memo2->setFocusPolicy(Qt::NoFocus);
    Memo2->setMinimumHeight(130);
    column->addWidget(Memo2);
    Label1 = new QLabel(this);
    column->addWidget(Label1);
    ListBox2 = new QListWidget(this);
    // This adds seven empty rows, one for each of texts 183 to 189. applyTexts fills them by
    // index, so the row count must equal kDonationItems.
    for (int n = 183; n <= 189; ++n) ListBox2->addItem(QString());
    // Sized for all seven rows plus 6 pixels, so the list needs no scroll bar.
    ListBox2->setFixedHeight(ListBox2->sizeHintForRow(0) * ink::kDonationItems + 6);
    column->addWidget(ListBox2);
    auto* row = new QHBoxLayout;
    Image1 = DonatePicture("donate_dollar", this);
    Image2 = DonatePicture("donate_euro", this);
    Button1 = new QPushButton(this);
    for (QLabel* picture : {Image1, Image2}) {
        picture->installEventFilter(this);
        row->addWidget(picture);
    }
    row->addStretch(1);
    row->addWidget(Button1, 0, Qt::AlignBottom);
    column->addLayout(row);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    resize(440, 430);
    applyTexts();
    FormCreate();
}

void TForm8::FormCreate() {
    // Row 1 is the same item that DonationAmount falls back to when nothing is selected.
    ListBox2->setCurrentRow(1);
}

void TForm8::applyTexts() {
    setWindowTitle(Text(135));
    Label1->setText(Text(136));
    for (int n = 0; n < ink::kDonationItems; ++n) ListBox2->item(n)->setText(Text(183 + n));
    Button1->setText(Text(137));
}

void TForm8::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TForm8::FormShow() {
    const std::string language = host_.languageName();
    QStringList lines;
    for (const std::string& line : ink::DonationGreeting(language))
        lines << QString::fromStdString(line);
    Memo2->setPlainText(lines.join('\n'));
    // Only the exact language name "French" switches to the euro picture.
    const bool french = language == "French";
    Image2->setVisible(french);
    Image1->setVisible(!french);
}

int TForm8::selectedItem() const {
    const QList<QListWidgetItem*> selected = ListBox2->selectedItems();
    return selected.isEmpty() ? -1 : ListBox2->row(selected.first());
}

void TForm8::Image1Click() {
    Donate(ink::DonationCurrency::Dollar);
}

void TForm8::Image2Click() {
    Donate(ink::DonationCurrency::Euro);
}

void TForm8::Donate(ink::DonationCurrency currency) {
    const ink::WebAddresses& web = host_.webAddresses();
    const QString account = web.donationAccount.trimmed();
    // The page is checked before the account, so with both missing only the page is reported.
    // Nothing opens in either case.
    if (web.donation().isEmpty()) {
        host_.addressNotSet("donation page");
        return;
    }
    if (account.isEmpty()) {
        host_.addressNotSet("donation account");
        return;
    }
    host_.openWebPage(QString::fromStdString(ink::DonationAddress(
        web.donation().toStdString(), account.toStdString(), currency, selectedItem())));
}

bool TForm8::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image1) Image1Click();
        if (watched == Image2) Image2Click();
    }
    // The release is passed on to the base filter rather than consumed here.
    return QDialog::eventFilter(watched, event);
}
