#pragma once
// Driving the window system from window tests: running its loop, answering modal windows.

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <functional>

// Runs the window system's loop (idle moments included) until `done` or the time-out.
inline bool RunUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(10);
    loop.exec();
    return done();
}

// Answers the next modal window the program opens, as the user would.
template <class Window>
void AnswerNextModal(std::function<void(Window*)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window) return;
        poll->stop();
        poll->deleteLater();
        answer(window);
    });
    poll->start(10);
}

// Answers a file dialog as the user does: the folder, the name typed into the name box, then the
// Open or Save button. (QFileDialog::selectFile leaves a name box that has the focus alone, so
// whether it took the name would depend on when the dialog's window became active.)
inline void EnterFileName(QFileDialog* dialog, const QString& path) {
    dialog->setDirectory(QFileInfo(path).absolutePath());
    auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
    nameBox->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();  // as the Open or Save button does
}
