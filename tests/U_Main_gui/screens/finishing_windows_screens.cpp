// Writes screenshots of the finishing windows over a real main window: the frames window with a
// realistic frame in its preview, the add-text window with its text drawn live on the drawing,
// and a converted photo with a frame and a signature. Run under Xvfb (the add-text shot grabs
// the screen, so it shows both windows as they stand):
//   Xvfb :82 -screen 0 1600x1000x24 &
//   DISPLAY=:82 build/tests/finishing_windows_screens tests/data/chelsea.png docs/screenshots

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls2/frames_window.h"
#include "U_text/text_window.h"
#include "screens/screens_support.h"

using screens::Settle;

namespace {

void Convert(TForm1& win, int style) {
    win.engine().params.selectStyle(style);
    win.engine().textOverlay.markNotShown();
    win.conversion().Timer1Timer();
    win.FitZoom();
    Settle(100);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        qWarning("usage: finishing_windows_screens PHOTO OUTPUT_FOLDER");
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]), out = QString::fromLocal8Bit(argv[2]);
    int programOnly = 1;  // the main window would read the other arguments as its command line
    QApplication app(programOnly, argv);
    const QTemporaryDir settings;
    ApplyWindowTheme(ink::WindowStyle::Charcoal);

    TForm1 win;
    MainWindowFramesHost framesHost(win);
    MainWindowTextHost textHost(win);
    TForm5 frames(framesHost);
    TForm9 text(textHost);
    win.Form5 = &frames;
    win.Form9 = &text;
    win.askQuestion = [](const QString&, const QString&) { return false; };
    win.showMessage = [](const QString&) {};
    win.UseSettingsFile(settings.filePath("Inkmorphosis.ini"));
    win.setGeometry(40, 30, 1240, 780);
    win.show();
    Settle(100);
    win.FormActivate();  // the first activation's defaults, before the settings below
    win.ApplicationIdle();
    win.LoadImageFile(photo);
    Settle(100);

    ink::FrameSettings& frame = win.engine().frame;
    frame.style = 2;  // realistic
    frame.realisticNumber = 3;
    frame.margin = 60;
    ink::TextSettings& signature = win.engine().text;
    signature.text = "Inkmorphosis";
    signature.font = {"DejaVu Serif", 20, true, true, false, false, ink::RgbColour(250, 246, 230)};
    signature.shadow = true;
    signature.position = ink::kBottomRight;

    // The frames window over the main window, its preview showing the chosen frame.
    frames.move(win.x() + 120, win.y() + 140);
    frames.show();
    frames.Timer1Timer();
    Settle(200);
    frames.grab().save(out + "/frames_window.png");
    frames.close();

    // A drawing with its frame and signature.
    ink::FinishingOptions& finishing = win.engine().params.finishing;
    finishing.addFrame = true;
    finishing.addText = true;
    Convert(win, 0);
    RasterToImage(win.state().drawing).save(out + "/framed_drawing_with_signature.png");

    // The add-text window over a plain drawing, its text live on the drawing.
    finishing.addFrame = false;
    finishing.addText = false;
    Convert(win, 0);
    signature.position = 8;  // bottom middle
    text.move(win.x() + 60, win.y() + win.height() - 300);
    text.show();
    Settle(300);
    const QRect area = win.frameGeometry().united(text.frameGeometry());
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(out + "/text_window.png");
    text.close();
    return 0;
}
