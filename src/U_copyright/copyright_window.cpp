/*
 * Shows the legal notice in a dialog. The French and English texts each get a read-only editor,
 * and only the one that matches the interface language is made visible. A filter on each editor's
 * viewport and the show handler both defer DropFocus to the next event-loop pass. Whatever focus
 * Qt gives during a click or on showing is therefore cleared once that handling ends.
 */
#include "U_copyright/copyright_window.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TCopyright::TCopyright(const std::string& languageName, QWidget* parent) : QDialog(parent) {
    setObjectName("Copyright");
    const bool french = languageName == "French";
    setWindowTitle(QString::fromUtf8(ink::LegalNoticeTitle(french)));
    auto* column = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(QString::fromStdString(ink::LegalNoticeFrench()), this);
    Memo2 = new QPlainTextEdit(QString::fromStdString(ink::LegalNoticeEnglish()), this);
    for (QPlainTextEdit* memo : {Memo1, Memo2}) {
        memo->setReadOnly(true);
        memo->setFocusPolicy(Qt::NoFocus);
        memo->setTextInteractionFlags(Qt::NoTextInteraction);
        // The filter goes on the viewport because the viewport, not the editor itself, receives
        // the mouse presses.
        memo->viewport()->installEventFilter(this);
        column->addWidget(memo);
    }
    Memo1->setVisible(french);
    Memo2->setVisible(!french);
    Button1 = new QPushButton("OK", this);
    Button1->setFocusPolicy(Qt::NoFocus);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(Button1, 0, Qt::AlignRight);
    resize(520, 360);
}

void TCopyright::DropFocus() {
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void TCopyright::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The zero timer runs DropFocus after Qt has given the newly shown dialog its initial focus.
    QTimer::singleShot(0, this, [this] { DropFocus(); });
}

bool TCopyright::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] { DropFocus(); });
    return QDialog::eventFilter(watched, event);
}
