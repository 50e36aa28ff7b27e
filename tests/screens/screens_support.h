#pragma once
// Shared by the programs that take the windows' screenshots under Xvfb.

#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTimer>

namespace screens {

// Lets the window system draw what was just shown or changed.
inline void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void GrabArea(const QRect& area, const QString& file) {
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    if (!shot.save(file)) qWarning("cannot write %s", qPrintable(file));
}

// A main window that asks nothing and reports nothing, where every screenshot places it.
template <typename MainWindow>
void QuietMainWindow(MainWindow& win) {
    win.askQuestion = [](const QString&, const QString&) { return false; };
    win.showMessage = [](const QString&) {};
    win.setGeometry(40, 30, 1240, 780);
}

// Shows a quiet main window with its settings file at settingsPath and lets it take its first
// activation and idle step, as the program's start does.
template <typename MainWindow>
void StartMainWindow(MainWindow& win, const QString& settingsPath) {
    QuietMainWindow(win);
    win.SettingsPath = settingsPath;
    win.show();
    Settle(100);
    win.FormActivate();
    win.ApplicationIdle();
}

}  // namespace screens
