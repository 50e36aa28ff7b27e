/*
 * Builds the credits dialog with one label per translation credit, laid out in two columns.
 * applyTexts sets each label's text, colour, cursor and tooltip. It runs in the constructor and
 * again on every show, because it reads the host's current translator pages. A mouse release on a
 * label goes through the event filter to LabelClick, which asks the host to open that credit's
 * page when one exists.
 */
#include "U_credits/credits_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "U_languages/texts.h"

TForm12::TForm12(InfoWindowHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName("Form12");
    setModal(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(5);
    const auto credits = ink::TranslationCredits();
    // Each column holds half the credits, rounded up. With 23 credits, rows is 12: credit 12 lands
    // at row 0 of the second column and credit 22 at row 10, so the second column is one shorter.
    const int rows = static_cast<int>(credits.size() + 1) / 2;
    for (int n = 0; n < static_cast<int>(credits.size()); ++n) {
        auto* label = new QLabel(this);
        label->installEventFilter(this);
        grid->addWidget(label, n % rows, n / rows);
        // Labels[n] belongs to credit n, and applyTexts and the event filter both rely on this
        // order.
        Labels.push_back(label);
    }
    column->addLayout(grid);
    column->addSpacing(8);
    Button1 = new QPushButton("OK", this);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(Button1, 0, Qt::AlignRight);
    applyTexts();
}

void TForm12::applyTexts() {
    setWindowTitle(QString::fromStdString(ink::text(169)));
    const auto credits = ink::TranslationCredits();
    for (size_t n = 0; n < credits.size(); ++n) {
        QLabel* label = Labels[n];
        label->setText(QString::fromStdString(ink::CreditLine(credits[n])));
        const QString page = host_.webAddresses().translatorPage(credits[n].language);
        // A line is a link only when it has both a language key and a page for it. Otherwise it
        // keeps the plain colour, the arrow cursor and no tooltip.
        const bool linked = !credits[n].language.empty() && !page.isEmpty();
        label->setCursor(linked ? Qt::PointingHandCursor : Qt::ArrowCursor);
        label->setToolTip(linked && ink::ShowsAddressHint(credits[n]) ? page : QString());
        label->setStyleSheet(linked ? "color: #4a90d9;" : QString());
    }
}

void TForm12::showEvent(QShowEvent* event) {
    applyTexts();  // the addresses may have changed since
    QDialog::showEvent(event);
}

void TForm12::LabelClick(int n) {
    const auto credits = ink::TranslationCredits();
    // Out-of-range indices and lines without a language return early, so clicks on unlinked lines
    // do nothing.
    if (n < 0 || n >= static_cast<int>(credits.size()) || credits[n].language.empty()) return;
    const QString page = host_.webAddresses().translatorPage(credits[n].language);
    if (!page.isEmpty()) host_.openWebPage(page);
}

bool TForm12::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (size_t n = 0; n < Labels.size(); ++n)
            if (watched == Labels[n]) LabelClick(static_cast<int>(n));
    return QDialog::eventFilter(watched, event);
}
