// Writes the screenshots of the automation windows over a real main window: the batch window in
// the middle of a run, and the script window docked beside the parameters window with a
// three-row script. Run under Xvfb (the shots grab the screen):
//   Xvfb :82 -screen 0 1600x1000x24 &
//   DISPLAY=:82 build/tests/automation_screens tests/data docs/screenshots

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "U_Main/windows/delay_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_automation.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_controls/parameters_window.h"
#include "screens/screens_support.h"

using screens::Settle;

namespace {

// The smallest rectangle holding the windows' frames, with a small border.
QRect Around(std::initializer_list<const QWidget*> windows) {
    QRect area;
    for (const QWidget* w : windows) area = area.united(w->frameGeometry());
    return area.adjusted(-8, -8, 8, 8).intersected(QGuiApplication::primaryScreen()->geometry());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        qWarning("usage: automation_screens PHOTO_FOLDER OUTPUT_FOLDER");
        return 2;
    }
    const QString photos = QString::fromLocal8Bit(argv[1]), out = QString::fromLocal8Bit(argv[2]);
    int programOnly = 1;  // the main window would read the other arguments as its command line
    QApplication app(programOnly, argv);
    const QTemporaryDir work;
    ApplyWindowTheme(ink::WindowStyle::Charcoal);

    TForm1 win;
    MainWindowParametersHost parametersHost(win);
    TForm4 parameters(parametersHost);
    MainWindowBatchHost batchHost(win);
    TForm2 batch(batchHost);
    MainWindowScriptHost scriptHost(win);
    TForm14 script(scriptHost);
    TForm15 delay;
    win.Form4 = &parameters;
    win.Form2 = &batch;
    win.Form14 = &script;
    win.Form15 = &delay;
    screens::StartMainWindow(win, work.filePath("Inkmorphosis.ini"));

    // The batch window converting eight photographs with brushstrokes, shot during the third.
    QStringList files;
    const char* names[] = {"chelsea.png", "coffee.png", "astronaut.png"};
    for (int i = 0; i < 8; ++i) {
        const QString copy = work.filePath(QString("holiday_%1.png").arg(i + 1, 2, 10, QChar('0')));
        QFile::copy(photos + "/" + names[i % 3], copy);
        files << copy;
    }
    QDir().mkpath(work.filePath("drawings"));
    win.engine().params.selectStyle(15);
    batch.addFiles(files);
    batch.Edit1->setText(work.filePath("drawings") + "/");
    batch.move(win.x() + 60, win.y() + 250);
    batch.show();
    Settle(200);
    // The parameters step: "Draw!" once the window has been seen.
    QTimer::singleShot(1500, &parameters, [&] { parameters.SpeedButton1Click(); });
    QTimer shot;
    QObject::connect(&shot, &QTimer::timeout, [&] {
        if (batch.ProgressBar1->value() == 2 && win.ProgressBar1->isVisible() &&
            win.ProgressBar1->value() >= 40) {
            shot.stop();
            screens::GrabArea(Around({&win, &batch}), out + "/batch_window_running.png");
        }
    });
    shot.start(50);
    bool over = false;
    QTimer::singleShot(0, &batch, [&] {
        batch.Button5Click();
        over = true;
    });
    while (!over) Settle(100);

    // The script window beside the parameters window, three rows filled from the row menu.
    parameters.move(win.x() + 700, win.y() + 120);
    win.Script1Click();
    ink::ParameterStore& p = win.engine().params;
    p.selectStyle(0);
    script.setCurrentRow(1);
    script.AddCurrentEffect();
    script.AddOperation(ink::kStoreLeft);
    script.setCurrentRow(3);
    parameters.chooseRow(ink::RowOfStyle(15));
    script.AddCurrentEffect();
    script.setCurrentRow(3);
    Settle(1500);
    screens::GrabArea(Around({&script, &parameters}), out + "/script_window_docked.png");
    return 0;
}
