// Writes screenshots of the parameters window in the three window styles: the style list open,
// and previews of a pencil, a painting and a mosaic style on a photo. Run under Xvfb:
//   xvfb-run build/tests/params_window_screens tests/data/chelsea.png docs/screenshots

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QStyleFactory>
#include <QtTest>

#include "U_Main/files/picture_files.h"
#include "U_Repository/artwork_loader.h"
#include "U_controls/parameters_window.h"
#include "U_controls/style_list_window.h"
#include "U_controls_gui/fake_main_window.h"
#include "U_graphics/texture_tables.h"
#include "screens/screens_support.h"

using screens::Settle;

namespace {

// One palette's colours and the charcoal flag that is passed to the fake host.
struct WindowStyle {
    const char* name;
    QColor window, base, text, button, highlight;
    bool charcoal;
};

// The first two styles are dark, and slate is the light one.
const WindowStyle kStyles[] = {
    {"charcoal", {43, 45, 49}, {30, 31, 34}, {222, 224, 228}, {54, 57, 62}, {86, 128, 176}, true},
    {"obsidian", {27, 29, 36}, {17, 19, 24}, {216, 219, 226}, {38, 41, 52}, {51, 153, 255}, false},
    {"slate",
     {233, 236, 239},
     {255, 255, 255},
     {27, 30, 34},
     {244, 245, 247},
     {102, 187, 255},
     false},
};

void ApplyStyle(const WindowStyle& s) {
    QPalette p;
    p.setColor(QPalette::Window, s.window);
    p.setColor(QPalette::WindowText, s.text);
    p.setColor(QPalette::Base, s.base);
    // AlternateBase reuses the window colour, and highlighted text is always white.
    p.setColor(QPalette::AlternateBase, s.window);
    p.setColor(QPalette::Text, s.text);
    p.setColor(QPalette::Button, s.button);
    p.setColor(QPalette::ButtonText, s.text);
    p.setColor(QPalette::Highlight, s.highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(p);
}

}  // namespace

// Returns 2 when arguments are missing and 1 when the photo does not load.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        qWarning("usage: params_window_screens PHOTO OUTPUT_FOLDER");
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const QString out = QString::fromLocal8Bit(argv[2]);

    ink::FakeMainWindow host;
    host.state.art = ink::LoadArtwork();
    ink::LoadTextureTables(host.state.art, host.state.tables, host.fx);
    auto photo = ink::LoadPictureByExtension(argv[1]);
    if (!photo) return 1;
    host.source = *photo;
    host.drawing = host.source;

    for (const WindowStyle& style : kStyles) {
        ApplyStyle(style);
        host.charcoal = style.charcoal;
        // A new form for each style, so it is built under the palette and charcoal flag just set.
        TForm4 form(host);
        // Must point at this form's preview before any preview is drawn.
        host.fx.preview = &form.previewPicture();
        form.params().finishing.texture = false;
        form.show();
        form.FormActivate();
        // Selects the style, lets events settle, draws the preview directly through the timer
        // handler, settles again, then saves a grab of the window.
        const auto shoot = [&](int styleNumber, const char* what) {
            form.params().selectStyle(styleNumber);
            Settle(50);
            form.Timer1Timer();
            Settle(50);
            form.grab().save(out + "/params_window_" + style.name + "_" + what + ".png");
        };
        shoot(0, "pencil");
        shoot(4, "painting");
        shoot(10, "mosaic");
        // Clicking the line edit opens the style list for the last shot.
        QTest::mouseClick(form.findChild<QLineEdit*>(), Qt::LeftButton);
        Settle(50);
        form.grab().save(out + "/params_window_" + style.name + "_list.png");
    }
    return 0;
}
