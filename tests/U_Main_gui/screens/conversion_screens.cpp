// Writes the screenshot of a watercolour conversion under way over a real main window: the
// drawing panel with the walk passes done so far and the progress bar. Run under Xvfb (the shot
// grabs the screen), on a large photo so that the passes take long enough to be seen:
//   Xvfb :82 -screen 0 1600x1000x24 &
//   DISPLAY=:82 build/tests/conversion_screens PHOTO docs/screenshots [SERIES_FOLDER]
// With a series folder it also writes a shot every half second, for looking at the whole run.

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_controls/parameters_window.h"
#include "screens/screens_support.h"

using screens::Settle;

int main(int argc, char** argv) {
    if (argc < 3) {
        qWarning("usage: conversion_screens PHOTO OUTPUT_FOLDER [SERIES_FOLDER]");
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]), out = QString::fromLocal8Bit(argv[2]);
    const QString series = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    int programOnly = 1;  // the main window would read the other arguments as its command line
    QApplication app(programOnly, argv);
    const QTemporaryDir work;
    ApplyWindowTheme(ink::WindowStyle::Charcoal);

    TForm1 win;
    MainWindowParametersHost parametersHost(win);
    TForm4 parameters(parametersHost);
    win.Form4 = &parameters;
    screens::StartMainWindow(win, work.filePath("Inkmorphosis.ini"));
    win.LoadImageFile(photo);
    win.engine().params.selectStyle(4);
    parameters.show();
    Settle(500);

    // The shot once the walk has painted a third of its passes into the drawing panel.
    int frame = 0;
    bool taken = false;
    QTimer shot;
    QObject::connect(&shot, &QTimer::timeout, [&] {
        const bool running = win.ProgressBar1->isVisible();
        if (!series.isEmpty() && running)
            screens::GrabArea(win.frameGeometry(), series + QString("/%1_%2.png")
                                                                .arg(frame++, 3, 10, QChar('0'))
                                                                .arg(win.ProgressBar1->value()));
        if (!taken && running && win.ProgressBar1->value() >= 92) {
            taken = true;
            screens::GrabArea(win.frameGeometry(), out + "/style4_progress.png");
        }
    });
    shot.start(series.isEmpty() ? 50 : 500);
    parameters.SpeedButton1Click();
    while (win.renderTimerActive() || win.Busy || win.ProgressBar1->isVisible()) Settle(100);
    Settle(300);
    return taken ? 0 : 1;
}
