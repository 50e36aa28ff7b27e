// Writes screenshots of the source-image windows over a real main window: the modify window with
// its live preview, the resize window, the retouch brush window, and a drawing retouched with the
// brush in two styles. Run under Xvfb (the shots grab the screen, so they show the windows as they
// stand):
//   Xvfb :16 -screen 0 1600x1000x24 &
//   DISPLAY=:16 build/tests/source_windows_screens tests/data/chelsea.png docs/screenshots

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/main_window_source.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_text/text_window.h"
#include "screens/screens_support.h"

using screens::Settle;

namespace {

// A stroke of the brush from `from` to `to` on the drawing, in steps of a few pixels.
void Stroke(TForm1& win, QPoint from, QPoint to) {
    win.CancelRequest = false;  // as the idle moment before a user's press leaves it
    win.RunningEffect = 0;
    QTest::mousePress(win.Image2, Qt::LeftButton, {}, from);
    const int steps = std::max(1, (to - from).manhattanLength() / 6);
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, at, win.Image2->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(win.Image2, &move);
    }
    QTest::mouseRelease(win.Image2, Qt::LeftButton, {}, to);
    win.ApplicationIdle();
    Settle(100);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        qWarning("usage: source_windows_screens PHOTO OUTPUT_FOLDER");
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]), out = QString::fromLocal8Bit(argv[2]);
    int programOnly = 1;
    QApplication app(programOnly, argv);
    const QTemporaryDir settings;
    ApplyWindowTheme(ink::WindowStyle::Charcoal);

    TForm1 win;
    MainWindowParametersHost parametersHost(win);
    TForm4 parameters(parametersHost);
    MainWindowTextHost textHost(win);
    TForm9 text(textHost);
    MainWindowModifyHost modifyHost(win);
    TForm11 modify(modifyHost);
    MainWindowResizeHost resizeHost(win);
    TForm10 resize(resizeHost);
    MainWindowBrushHost brushHost(win);
    TForm13 brush(brushHost);
    win.Form4 = &parameters;
    win.Form9 = &text;
    win.Form10 = &resize;
    win.Form11 = &modify;
    win.Form13 = &brush;
    screens::StartMainWindow(win, settings.filePath("Inkmorphosis.ini"));
    win.LoadImageFile(photo);
    win.FitZoom();
    Settle(100);

    // The modify window, its preview showing brighter, more saturated, simplified colours.
    modify.move(win.x() + 300, win.y() + 200);
    win.ModifySourceImage1Click();
    Settle(200);
    win.ApplicationIdle();
    modify.TrackBar[0]->setValue(15);
    modify.TrackBar[1]->setValue(30);
    modify.TrackBar[2]->setValue(40);
    modify.TrackBar[4]->setValue(2);
    Settle(1200);
    screens::GrabArea(win.frameGeometry(), out + "/modify_window.png");
    modify.close();

    // The resize window at half the size, the ratio kept.
    resize.move(win.x() + 380, win.y() + 260);
    resize.setModal(false);
    resize.show();
    Settle(100);
    resize.Edit3->setText("50");
    resize.Edit3->textEdited("50");
    Settle(200);
    screens::GrabArea(win.frameGeometry(), out + "/resize_window.png");
    resize.reject();
    win.ApplicationIdle();

    // A pencil drawing retouched with watercolour and with the cartoon.
    parameters.hide();
    win.engine().params.selectStyle(1);
    win.CancelRequest = false;
    win.RunningEffect = 0;
    win.conversion().Timer1Timer();
    win.ApplicationIdle();
    win.setZoom(100);
    win.CenterImages();
    Settle(100);
    parameters.show();
    parameters.Button4Click();  // "Manual brush"
    parameters.hide();
    brush.TrackBar1->setValue(60);
    Settle(200);
    const int w = win.Image2->width(), h = win.Image2->height();
    win.engine().params.selectStyle(8);  // watercolour
    Stroke(win, QPoint(w / 5, h / 3), QPoint(w / 2, h / 3));
    Stroke(win, QPoint(w / 5, h / 3 + 40), QPoint(w / 2, h / 3 + 40));
    win.engine().params.selectStyle(17);  // cartoon
    Stroke(win, QPoint(w / 2 + 40, 2 * h / 3), QPoint(4 * w / 5, 2 * h / 3));
    Stroke(win, QPoint(w / 2 + 40, 2 * h / 3 + 40), QPoint(4 * w / 5, 2 * h / 3 + 40));
    brush.move(win.x() + 25, win.y() + 140);
    Settle(300);
    screens::GrabArea(win.frameGeometry().united(brush.frameGeometry()), out + "/brush_window.png");
    RasterToImage(win.state().drawing).save(out + "/drawing_retouched_two_styles.png");
    return 0;
}
