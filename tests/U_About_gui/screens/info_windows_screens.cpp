// Writes screenshots of the print window (with its page preview) and of the about box, the
// credits window and the donation window, each over a real main window holding a drawing.
// Run under Xvfb:
//   Xvfb :19 -screen 0 1600x1000x24 &
//   DISPLAY=:19 build/tests/info_windows_screens tests/data/coffee.png docs/screenshots [LANGUAGE]
// A language (its English name, "Russian") shows the windows in it.

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "U_About/about_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_info.h"
#include "U_Paypal/donation_window.h"
#include "U_credits/credits_window.h"
#include "screens/screens_support.h"

using screens::Settle;

namespace {

// The window and a margin of what lies around it.
void Shoot(QWidget& window, const QString& file, int margin = 40) {
    Settle(400);
    screens::GrabArea(window.frameGeometry().adjusted(-margin, -margin, margin, margin), file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        qWarning("usage: info_windows_screens PHOTO OUTPUT_FOLDER [LANGUAGE]");
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]), out = QString::fromLocal8Bit(argv[2]);
    int programOnly = 1;  // the main window would read the other arguments as its command line
    QApplication app(programOnly, argv);
    const QTemporaryDir settings;
    ApplyWindowTheme(ink::WindowStyle::Charcoal);

    TForm1 win;
    MainWindowPrintHost printHost(win);
    MainWindowInfoHost infoHost(win);
    TForm6 print(printHost);
    TForm3 about(infoHost);
    TForm12 credits(infoHost);
    TForm8 donation(infoHost);
    win.Form6 = &print;
    win.Form3 = &about;
    win.Form12 = &credits;
    win.Form8 = &donation;
    screens::StartMainWindow(win, settings.filePath("Inkmorphosis.ini"));
    if (argc > 3) {
        QAction* language = win.LanguageItem(argv[3]);
        if (!language) {
            qWarning("no language named %s", argv[3]);
            return 2;
        }
        language->trigger();
    }
    win.LoadImageFile(photo);
    Settle(100);
    win.CancelRequest = false;
    win.engine().params.selectStyle(0);
    win.conversion().Timer1Timer();
    win.FitZoom();
    win.EnableWindowCommands();
    Settle(200);

    win.Imprimer1Click();
    print.move(win.x() + 380, win.y() + 220);
    Shoot(print, out + "/print_window.png");
    print.close();

    for (auto [window, name] : {std::pair<QDialog*, const char*>{&about, "about_box"},
                                {&credits, "credits_window"},
                                {&donation, "donation_window"}}) {
        window->show();
        window->move(win.x() + (win.width() - window->width()) / 2,
                     win.y() + (win.height() - window->height()) / 2);
        Shoot(*window, out + "/" + name + ".png");
        window->hide();
    }
    return 0;
}
