// The interface languages over a real main window with every window it captions: the language menu,
// switching every open window at once, right to left for Arabic, Qt's own dialogs, fonts without
// missing glyphs, and the choice kept through the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include "U_About/about_window.h"
#include "U_Main/files/picture_files.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_info.h"
#include "U_Main/windows/main_window_parameters.h"
#include "U_Main/windows/main_window_source.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_Paypal/donation_window.h"
#include "U_credits/credits_window.h"
#include "U_languages/languages.h"
#include "U_manualbrush/brush_window.h"
#include "U_printpreview/print_window.h"
#include "U_resize/resize_window.h"
#include "U_retouch/modify_window.h"
#include "gui_test_loop.h"

namespace {

using ink::Raster;

// Builds the QString from the view's pointer and its explicit length, so a view that is not
// null-terminated converts only its own bytes.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Reports "Greek" as the user's language; a fresh main window given this platform takes its
// first-run language from it, whatever the process locale is.
class GreekPlatform : public ink::Platform {
  public:
    std::string_view userLanguage() const override { return "Greek"; }
};

// One real main window and all ten windows it captions. Each window is built over its own host on
// that main window, so one language switch can be checked everywhere at once.
class Languages : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings file lives in the temporary folder, so a language choice written by one
        // test never reaches another. The Form pointers are what the language step follows to
        // caption the other windows.
        win.SettingsPath = dir.path() + "/Inkmorphosis.ini";
        win.Form3 = &about;
        win.Form4 = &params;
        win.Form5 = &frames;
        win.Form6 = &print;
        win.Form8 = &donation;
        win.Form9 = &text;
        win.Form10 = &resize;
        win.Form11 = &modify;
        win.Form12 = &credits;
        win.Form13 = &brush;
        // A fixed size keeps the icon and panel positions the right-to-left test compares the same
        // from run to run.
        win.resize(1000, 700);
        win.show();
        // The short wait lets the first idle moment run; under the C locale set in main it chooses
        // English.
        QTest::qWait(10);
    }
    void TearDown() override {
        // Switching back to English first resets what a language changes for the whole
        // application, such as Qt's own button texts, before the next test. The window is declared
        // before the windows it captions, so it outlives them; clearing the pointers keeps it from
        // reaching a destroyed window.
        win.LanguageItem("English")->trigger();
        for (QWidget* window : windows()) window->hide();
        win.Form3 = nullptr;
        win.Form4 = nullptr;
        win.Form5 = nullptr;
        win.Form6 = nullptr;
        win.Form8 = nullptr;
        win.Form9 = nullptr;
        win.Form10 = nullptr;
        win.Form11 = nullptr;
        win.Form12 = nullptr;
        win.Form13 = nullptr;
    }
    // The windows the language step captions besides the main window.
    std::vector<QWidget*> windows() {
        // The main window itself is not in this list; tests that need it check it separately.
        return {&about, &params, &frames, &print,   &donation,
                &text,  &resize, &modify, &credits, &brush};
    }
    // Triggers the menu item as a user's click would, so the exclusive group's check marks and the
    // guard that refuses a switch while Busy both take part.
    void choose(std::string_view language) { win.LanguageItem(language)->trigger(); }
    // Only a visible label whose text matches exactly counts, so a caption left in a hidden label
    // does not pass.
    bool shows(const QWidget& window, const std::string& caption) {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible() && label->text() == Q(caption)) return true;
        return false;
    }

    // Declaration order is construction order: each host takes the main window by reference and
    // each window takes its host, so every member comes after what it refers to.
    QTemporaryDir dir;
    TForm1 win;
    MainWindowParametersHost paramsHost{win};
    TForm4 params{paramsHost};
    MainWindowFramesHost framesHost{win};
    TForm5 frames{framesHost};
    MainWindowTextHost textHost{win};
    TForm9 text{textHost};
    MainWindowInfoHost infoHost{win};
    TForm3 about{infoHost};
    TForm8 donation{infoHost};
    TForm12 credits{infoHost};
    MainWindowPrintHost printHost{win};
    TForm6 print{printHost};
    MainWindowResizeHost resizeHost{win};
    TForm10 resize{resizeHost};
    MainWindowModifyHost modifyHost{win};
    TForm11 modify{modifyHost};
    MainWindowBrushHost brushHost{win};
    TForm13 brush{brushHost};
};

TEST_F(Languages, MenuHoldsEveryLanguageAsARadioItem) {
    EXPECT_TRUE(win.Changelangage1->isEnabled());
    const QList<QAction*> items = win.Changelangage1->actions();
    // The count is asserted before the loop indexes up to 22, so a shorter menu stops the test
    // instead of reading past the list.
    ASSERT_EQ(items.size(), 22);
    const std::span<const ink::Language> languages = ink::Languages();
    for (int i = 0; i < 22; ++i) {
        // The menu keeps the order of ink::Languages(): item i carries the caption of language i.
        EXPECT_EQ(items[i]->text(), Q(languages[i].menuCaption));
        EXPECT_TRUE(items[i]->isCheckable());
        // The group is exclusive, so checking one item unchecks the rest; the Japanese and English
        // checks below rely on this.
        EXPECT_TRUE(items[i]->actionGroup()->isExclusive());
    }
    // The item's object name is the language name followed by "1".
    EXPECT_EQ(win.LanguageItem("Arab")->objectName(), "Arab1");

    choose("Japanese");
    EXPECT_EQ(win.LanguageName, "Japanese");
    EXPECT_TRUE(win.LanguageItem("Japanese")->isChecked());
    EXPECT_FALSE(win.LanguageItem("English")->isChecked());
    EXPECT_EQ(win.Carbon1->text(), "チャコール");
    EXPECT_EQ(win.Obsidian1->text(), "黒曜石");
    EXPECT_EQ(win.Slate1->text(), "スレート");
    choose("English");
    EXPECT_EQ(win.Carbon1->text(), "Charcoal");

    // While a conversion runs the language stays.
    win.Busy = true;
    // With Busy set the switch is refused: the name, the check mark and the menu captions all stay
    // English after Busy is cleared again.
    choose("German");
    win.Busy = false;
    EXPECT_EQ(win.LanguageName, "English");
    EXPECT_TRUE(win.LanguageItem("English")->isChecked());
    EXPECT_EQ(win.File1->title(), "File");
}

TEST_F(Languages, SwitchingUpdatesEveryOpenWindowAndTheSliderCaptions) {
    // The windows that stay open beside the main window; the others are modal.
    for (QWidget* window :
         std::initializer_list<QWidget*>{&params, &frames, &text, &print, &modify, &brush})
        window->show();
    // The English caption is shown before the switch, so the check that it is gone after French
    // proves the label was rewritten.
    ASSERT_TRUE(shows(params, "Edge threshold"));
    // Each window's caption, by text number.
    const std::vector<std::pair<QWidget*, int>> captions = {
        {&about, 23}, {&params, 42},  {&frames, 115}, {&print, 126},   {&donation, 135},
        {&text, 138}, {&resize, 153}, {&modify, 158}, {&credits, 169}, {&brush, 203}};

    choose("French");
    EXPECT_EQ(win.File1->title(), "Fichier");
    EXPECT_EQ(win.Openpicture1->text(), "Ouvrir une image");
    EXPECT_EQ(win.PopupOpen->text(), "Ouvrir une image");
    EXPECT_EQ(win.Image2->toolTip(), Q(ink::text(26)));
    EXPECT_EQ(win.Changelangage1->title(), "Changer de langue…");
    EXPECT_EQ(params.windowTitle(), "Paramètres du dessin");
    EXPECT_TRUE(params.isVisible());
    EXPECT_TRUE(shows(params, "Seuil des contours"));
    EXPECT_FALSE(shows(params, "Edge threshold"));
    // The parameters window's slider captions are a table of its own, rewritten by the same switch
    // as the labels.
    EXPECT_EQ(params.params().SliderCaptions[13][1], "Multiplication");
    EXPECT_EQ(params.params().SliderCaptions[20][4], "Niveau de détail");
    EXPECT_EQ(params.styleBoxText(), "Croquis au crayon 1");
    EXPECT_EQ(frames.windowTitle(), "Paramètres du cadre");
    EXPECT_EQ(frames.ComboBox1->itemText(0), "Cadre simple ");
    EXPECT_EQ(text.windowTitle(), "Ajouter du texte");
    EXPECT_EQ(text.ComboBox1->itemText(1), "En haut à gauche");
    // Each title must equal the current language's text n and differ from the English text n, both
    // trimmed of padding; a window whose title was not rewritten therefore fails, not just one
    // with a wrong text.
    for (const auto& [window, n] : captions) {
        EXPECT_EQ(window->windowTitle().trimmed(), Q(ink::text(n)).trimmed()) << n;
        EXPECT_NE(window->windowTitle().trimmed(), Q((*ink::LanguageTexts("English"))[n]).trimmed())
            << n;
    }
    EXPECT_EQ(donation.ListBox2->item(0)->text(), "$1.50 - un bon café");

    // A second switch, from French rather than from English, must rewrite the same captions again.
    choose("German");
    EXPECT_EQ(win.File1->title(), "Datei");
    EXPECT_TRUE(shows(params, "Kantenschwellenwert"));
    EXPECT_EQ(text.windowTitle(), "Text hinzufügen");
}

TEST_F(Languages, ArabReadsRightToLeftWithoutMirroringThePictures) {
    // Red left half, blue right half in the blue-green-red order of ink::Bgr, so a mirrored
    // picture would show up at the sampled points.
    Raster halves(80, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            halves.setPixel(x, y, x < 40 ? ink::Bgr{0, 0, 255} : ink::Bgr{255, 0, 0});
    const QString photo = dir.path() + "/halves.png";
    ink::WriteFileAtomically(photo.toStdString(), ink::EncodePng(halves, 6));
    win.LoadImageFile(photo);
    // Positions recorded before the switch; right to left must not move the two picture panels.
    const int sourceLeft = win.ScrollBox1->x(), drawingLeft = win.ScrollBox2->x();

    choose("Arab");
    EXPECT_EQ(win.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(win.MainMenu1->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(win.File1->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(win.PopupMenu1->layoutDirection(), Qt::RightToLeft);
    // Only the main window and its menus turn right to left; the parameters window and the
    // application's own direction stay left to right.
    EXPECT_EQ(params.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(win.File1->title(), "ملف");

    // The source stays in the left panel, its red half on the left.
    EXPECT_EQ(win.ScrollBox1->x(), sourceLeft);
    EXPECT_EQ(win.ScrollBox2->x(), drawingLeft);
    EXPECT_LT(sourceLeft, drawingLeft);
    // The window is rendered to an image and Image1 points five pixels in from each edge, on row
    // 20 of the 40-row picture, are mapped into it.
    const QImage shot = win.grab().toImage();
    const QPoint left = win.Image1->mapTo(&win, QPoint(5, 20));
    const QPoint right = win.Image1->mapTo(&win, QPoint(win.Image1->width() - 5, 20));
    EXPECT_EQ(QColor(shot.pixel(left)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(right)), QColor(0, 0, 255));

    // The icon bar and the status strip read from the right: the open icon first, the zoom
    // icons last; the picture's name on the right, the style on the left.
    EXPECT_GT(win.icon[1]->x(), win.icon[2]->x());
    EXPECT_GT(win.icon[14]->x(), win.icon[15]->x());
    EXPECT_LT(win.icon[17]->x(), win.icon[15]->x());
    // The first icon is mirrored: its right edge sits as far from the panel's right side as it
    // sits from the left side in left to right. With a 1000-pixel panel and a left offset of 6,
    // its last column is 1000 - 1 - 6 = 993.
    EXPECT_EQ(win.icon[1]->geometry().right(), win.Panel1->width() - 1 - ink::IconLeft(1));
    EXPECT_LT(win.Label2->x(), win.icon[14]->x());
    EXPECT_GT(win.Label1->x(), win.Label4->x());
    EXPECT_TRUE(win.Label1->alignment() & Qt::AlignRight);
    // A click goes to the icon under the pointer: zoom out steps the zoom down.
    const QPoint zoomOut = win.icon[15]->geometry().center();
    // The move before the press lets the panel find the icon under the pointer; the press and
    // release then go to zoom out, which from 100 takes one step down.
    QTest::mouseMove(win.Panel1, zoomOut);
    QTest::mousePress(win.Panel1, Qt::RightButton, {}, zoomOut);
    QTest::mouseRelease(win.Panel1, Qt::RightButton, {}, zoomOut);
    EXPECT_EQ(win.zoom(), ink::StepZoomOut(100));

    // Back in English the direction, the first icon's left offset and the order of the status
    // labels return.
    choose("English");
    EXPECT_EQ(win.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(win.File1->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(win.icon[1]->x(), ink::IconLeft(1));
    EXPECT_LT(win.Label1->x(), win.Label4->x());
}

TEST_F(Languages, StandardDialogsSpeakTheLanguage) {
    // A button box is made fresh after each switch, so its Cancel text comes from the translation
    // then in force.
    choose("German");
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
              "Abbrechen");
    choose("Japanese");
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
              "キャンセル");
    choose("English");
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
              "Cancel");
}

// Every text of every language is laid out in the font the language applies; no character may
// fall to the missing-glyph box. A script's own face writes the whole caption, digits and Latin
// letters too: the locale's default for the script may be a fixed-width face.
TEST_F(Languages, EveryTextHasItsGlyphs) {
    for (const ink::Language& language : ink::Languages()) {
        choose(language.name);
        // The font the switch applied to menus is the one every text is laid out in.
        const QFont font = QApplication::font("QMenu");
        if (!language.fontFamily.empty()) {
            // Both sides go through QFontInfo, so the family that was actually resolved is
            // compared, with any substitution applied the same way.
            EXPECT_EQ(QFontInfo(font).family(), QFontInfo(QFont(Q(language.fontFamily))).family());
        }
        // Each text is laid out on one line; glyph index 0 is a font's missing-glyph box, so any
        // zero means a character fell to it. ASSERT stops at the first one so one bad font does
        // not flood the output.
        for (int n = 0; n < ink::kTextCount; ++n) {
            QTextLayout layout(Q(ink::text(n)), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns())
                for (quint32 glyph : run.glyphIndexes())
                    ASSERT_NE(glyph, 0u) << language.name << " text " << n << " in "
                                         << run.rawFont().familyName().toStdString();
        }
    }
}

// The captions the language step writes into controls of a fixed size that cannot show them
// whole: labels, buttons, check boxes, radio buttons, group boxes, list boxes and menu bars.
QStringList Clipped(QWidget& window) {
    QStringList clipped;
    // A caption is measured by its widest line, so multi-line captions count only their longest
    // line. Hidden controls and blank captions are skipped. room is the control's width less an
    // allowance for its frame or indicator: a check box 120 pixels wide leaves 100 for its text.
    const auto check = [&](const QWidget* w, const QString& text, int room) {
        if (!w->isVisibleTo(&window)) return;
        int widest = 0;
        for (const QString& line : text.split('\n'))
            widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
        if (!text.trimmed().isEmpty() && widest > room)
            clipped << QString("%1 \"%2\" needs %3, has %4")
                           .arg(w->objectName(), text)
                           .arg(widest)
                           .arg(room);
    };
    // Word-wrapped labels and picture labels are left out: neither has a single line of text whose
    // width could overflow.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->wordWrap() && label->pixmap().isNull())
            check(label, label->text(), label->contentsRect().width());
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        // An icon takes its width plus 4 pixels, and & is dropped because the mnemonic mark is not
        // drawn: a 100-pixel button with a 16-pixel icon leaves 100 - 10 - 20 = 70 for the text.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        check(button, QString(button->text()).remove('&'), button->width() - 10 - icon);
    }
    for (const QCheckBox* box : window.findChildren<QCheckBox*>())
        check(box, box->text(), box->width() - 20);
    for (const QRadioButton* button : window.findChildren<QRadioButton*>())
        check(button, button->text(), button->width() - 20);
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        check(box, box->title(), box->width() - 16);
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i) check(box, box->itemText(i), box->width() - 28);
    // A menu bar is judged as a whole: every item's text width plus 16 are summed and compared
    // with the bar's width, and only a bar visible in the window counts.
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        int needed = 0;
        for (const QAction* a : bar->actions())
            needed += bar->fontMetrics().horizontalAdvance(QString(a->text()).remove('&')) + 16;
        if (bar->isVisibleTo(&window) && needed > bar->width())
            clipped << QString("menu bar needs %1, has %2").arg(needed).arg(bar->width());
    }
    return clipped;
}

TEST_F(Languages, EveryCaptionFitsItsControl) {
    // For each language the main window is checked, then each other window is shown, its events
    // processed so its layout settles, checked and hidden again.
    for (const ink::Language& language : ink::Languages()) {
        choose(language.name);
        // Comparing the joined list with an empty string makes a failure print every clipped
        // caption, each with its needed and available width.
        EXPECT_EQ(Clipped(win).join("; ").toStdString(), "") << language.name;
        for (QWidget* window : windows()) {
            window->show();
            QCoreApplication::processEvents();
            EXPECT_EQ(Clipped(*window).join("; ").toStdString(), "")
                << language.name << " in " << window->objectName().toStdString();
            window->hide();
        }
    }
}

TEST_F(Languages, ChoiceSurvivesARestart) {
    choose("Swedish");
    // The settings are written explicitly; the second window reads the same path.
    win.WriteSettingsFile();

    TForm1 next;
    next.SettingsPath = win.SettingsPath;
    next.show();
    // The stored language is applied in the new window's first idle moment, so the test waits for
    // the Swedish File menu caption instead of checking at once.
    ASSERT_TRUE(RunUntil([&] { return next.File1->title() == "Arkiv"; }));
    EXPECT_EQ(next.LanguageName, "Swedish");
    EXPECT_TRUE(next.LanguageItem("Swedish")->isChecked());
}

TEST_F(Languages, FirstRunTakesTheLanguageOfTheLocale) {
    GreekPlatform greek;
    TForm1 next;
    // A settings path with no file behind it, so the window starts as on a first run.
    next.SettingsPath = dir.path() + "/none.ini";
    next.platform = &greek;
    next.show();
    // The wait ends when LanguageName leaves its "void" value, that is once a language has been
    // taken from the platform.
    ASSERT_TRUE(RunUntil([&] { return next.LanguageName != "void"; }));
    EXPECT_EQ(next.LanguageName, "Greek");
    EXPECT_EQ(next.File1->title(), "Αρχείο");
    EXPECT_TRUE(next.LanguageItem("Greek")->isChecked());

    // A stored name that is no language applies nothing.
    next.LanguageName = "Klingon";
    // "Klingon" is no entry of the language list, so applying it leaves the Greek captions in
    // place.
    next.ApplyStoredLanguage();
    EXPECT_EQ(next.File1->title(), "Αρχείο");
}

}  // namespace
