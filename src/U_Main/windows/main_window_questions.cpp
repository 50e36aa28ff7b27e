// TForm1's questions: message boxes owned by the main window, modal for the whole program and
// above every other window. The program's own stay-on-top windows step back while one shows.

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include "U_Main/windows/main_window.h"
#include "U_languages/texts.h"

namespace {

bool AskInBox(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QString& title,
              const QString& optionText = {}, bool* option = nullptr) {
    TopMostWindowsSteppedBack stepBack;
    QMessageBox box(icon, title, text, QMessageBox::Ok | QMessageBox::Cancel, owner);
    box.setLayoutDirection(owner->layoutDirection());  // reads as the main window does
    // The language's own word, also where Qt has no translation of its buttons.
    box.button(QMessageBox::Cancel)->setText(QString::fromStdString(ink::text(137)));
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);  // after the modality, which resets the flags
    if (option) box.setCheckBox(new QCheckBox(optionText));
    box.show();
    box.raise();
    box.activateWindow();
    const bool ok = box.exec() == QMessageBox::Ok;
    if (option) *option = box.checkBox()->isChecked();
    return ok;
}

}  // namespace

TopMostWindowsSteppedBack::TopMostWindowsSteppedBack() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isVisible() || !w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
            type == Qt::Popup || type == Qt::ToolTip)
            continue;
        windows_.emplace_back(w);
        // Changing a window's flags hides it.
        w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        w->show();
    }
}

TopMostWindowsSteppedBack::~TopMostWindowsSteppedBack() {
    for (const QPointer<QWidget>& w : windows_) {
        if (!w) continue;
        const bool visible = w->isVisible();
        w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (visible) w->show();
    }
}

void TForm1::InstallQuestionBoxes() {
    askQuestion = [this](const QString& text, const QString& title) {
        return AskInBox(this, QMessageBox::Question, text, title);
    };
    askWarning = [this](const QString& text, const QString& title) {
        return AskInBox(this, QMessageBox::Warning, text, title);
    };
    askWithOption = [this](const QString& text, const QString& optionText, bool& option) {
        return AskInBox(this, QMessageBox::Question, text, "?", optionText, &option);
    };
}
