// The windowed program body: splash, the windows in their order, the fades and the message loop.

#include <cxxabi.h>

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "U_About/about_window.h"
#include "U_Main/settings/version.h"
#include "U_Main/windows/delay_window.h"
#include "U_Main/windows/fullscreen_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_automation.h"
#include "U_Main/windows/main_window_info.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/main_window_source.h"
#include "U_Main/windows/splash_window.h"
#include "U_Main/windows/view_geometry.h"
#include "U_Paypal/donation_window.h"
#include "U_Repository/repository_window.h"
#include "U_batch/batch_window.h"
#include "U_controls/parameters_window.h"
#include "U_controls2/frames_window.h"
#include "U_credits/credits_window.h"
#include "U_manualbrush/brush_window.h"
#include "U_printpreview/print_window.h"
#include "U_resize/resize_window.h"
#include "U_retouch/modify_window.h"
#include "U_script/script_window.h"
#include "U_text/text_window.h"

namespace {

// Demangles the exception's type name through the C++ ABI. If demangling fails, it returns the raw
// name. The buffer from __cxa_demangle is released with free.
QString ClassName(const std::exception& e) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    const QString result = status == 0 && name ? QString(name) : QString(typeid(e).name());
    std::free(name);
    return result;
}

// The program's windows, freed when the event loop ends. Never destroyed by exit(): Qt calls it
// when the display goes away, and a window closing then talks to a dead connection.
std::vector<std::unique_ptr<QWidget>>& windows = *new std::vector<std::unique_ptr<QWidget>>;

// Creates one window; a failure is reported in three boxes and start-up goes on without it.
template <class Form, class... Args>
Form* CreateForm(const QString& name, Args&... args) {
    // Ownership passes to the windows list as soon as construction returns. Only std::exception is
    // caught, so any other exception passes on. The arguments are taken as lvalue references,
    // which is how the static hosts are passed.
    try {
        auto* form = new Form(args...);
        windows.emplace_back(form);
        return form;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, ink::kApplicationName, "Error creating " + name);
        QMessageBox::critical(nullptr, ink::kApplicationName,
                              "Exception class name = " + ClassName(e));
        QMessageBox::critical(nullptr, ink::kApplicationName,
                              "Exception message = " + QString::fromUtf8(e.what()));
        return nullptr;
    }
}

void SetMenuFont() {
    // The point size of the menu bar and menu fonts is derived from the primary screen's logical
    // DPI through MenuFontPoints.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    for (const char* cls : {"QMenuBar", "QMenu"}) {
        QFont font = QApplication::font(cls);
        font.setPointSize(ink::MenuFontPoints(dpi));
        QApplication::setFont(font, cls);
    }
}

void FadeOut(QWidget* splash) {
    // After 200 ms the opacity falls from 250/255 to 100/255 in steps of 10, with pauses from 50
    // down to 35 ms. It then falls from 100/255 to 10/255, with pauses from 35 down to 26 ms.
    // Events are processed at each step so every change is shown.
    QThread::msleep(200);
    for (int n = 25; n >= 10; --n) {
        splash->setWindowOpacity(n * 10 / 255.0);
        QCoreApplication::processEvents();
        QThread::msleep(n + 25);
    }
    QCoreApplication::processEvents();
    for (int n = 10; n >= 1; --n) {
        splash->setWindowOpacity(n * 10 / 255.0);
        QCoreApplication::processEvents();
        QThread::msleep(n + 25);
    }
    splash->hide();
}

}  // namespace

int RunWindowedProgram(int argc, char** argv) {
    // The splash is shown first and its percentage advances as each window is built. Only a
    // failure to create Form1 ends the program, with status 1; any other window that fails is left
    // as a null pointer on Form1.
    QApplication app(argc, argv);
    QApplication::setApplicationName(ink::kApplicationName);
    // The desktop ties the windows, the taskbar progress and the icon to the .desktop file.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ink::ApplicationId()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/inkmorphosis.svg")));

    auto splash = std::make_unique<TSplashForm>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    splash->move(screen.center() - splash->rect().center());
    splash->show();
    splash->setPercentage("0 %");
    QCoreApplication::processEvents();
    SetMenuFont();

    TForm1* Form1 = CreateForm<TForm1>("Form1");
    if (!Form1) return 1;
    Form1->setWindowOpacity(1 / 255.0);  // invisible until the first idle moment fades it in
    Form1->move(screen.center() - Form1->rect().center());
    splash->AnimateVersionLabel();
    // The hosts are static, so they outlive the windows that are cleared after the event loop. The
    // same info host serves Form12, Form8 and Form3.
    static MainWindowInfoHost infoHost(*Form1);
    Form1->Form12 = CreateForm<TForm12>("Form12", infoHost);
    static MainWindowBrushHost brushHost(*Form1);
    Form1->Form13 = CreateForm<TForm13>("Form13", brushHost);
    splash->setPercentage("10 %");
    static MainWindowResizeHost resizeHost(*Form1);
    Form1->Form10 = CreateForm<TForm10>("Form10", resizeHost);
    splash->setPercentage("20 %");
    static MainWindowModifyHost modifyHost(*Form1);
    Form1->Form11 = CreateForm<TForm11>("Form11", modifyHost);
    splash->setPercentage("30 %");
    static MainWindowTextHost textHost(*Form1);
    Form1->Form9 = CreateForm<TForm9>("Form9", textHost);
    splash->setPercentage("40 %");
    Form1->Form8 = CreateForm<TForm8>("Form8", infoHost);
    splash->setPercentage("50 %");
    static MainWindowBatchHost batchHost(*Form1);
    Form1->Form2 = CreateForm<TForm2>("Form2", batchHost);
    splash->setPercentage("60 %");
    Form1->Form3 = CreateForm<TForm3>("Form3", infoHost);
    splash->setPercentage("70 %");
    static MainWindowParametersHost parametersHost(*Form1);
    Form1->Form4 = CreateForm<TForm4>("Form4", parametersHost);
    splash->setPercentage("80 %");
    static MainWindowFramesHost framesHost(*Form1);
    Form1->Form5 = CreateForm<TForm5>("Form5", framesHost);
    splash->setPercentage("90 %");
    static MainWindowPrintHost printHost(*Form1);
    Form1->Form6 = CreateForm<TForm6>("Form6", printHost);
    splash->setPercentage("100 %");
    Form1->Form7 = CreateForm<TForm7>("Form7");
    splash->repaint();
    Form1->Repository = CreateForm<TRepository>("Repository");
    static MainWindowScriptHost scriptHost(*Form1);
    Form1->Form14 = CreateForm<TForm14>("Form14", scriptHost);
    Form1->Form15 = CreateForm<TForm15>("Form15");
    // When Form15 exists, its Escape key is passed on to Form1.
    if (Form1->Form15) Form1->Form15->onEscape = [Form1] { Form1->EscapePressed(); };
    Form1->EnableWindowCommands();

    FadeOut(splash.get());
    ApplyWindowTheme(ink::WindowStyle::Charcoal);
    QCoreApplication::processEvents();
    // The splash is destroyed only after it has faded out and the theme has been applied.
    splash.reset();

    if (TForm7* preview = Form1->Form7) {
        preview->setGeometry(QGuiApplication::primaryScreen()->geometry());
        preview->show();
        preview->hide();
    }
    Form1->show();
    const int status = app.exec();
    // The windows are destroyed here, after the event loop ends and while the QApplication still
    // exists.
    windows.clear();
    return status;
}
