// TForm1's interface language: the language menu, choosing the language from the user's locale,
// and applying a language's texts to every window, with the reading order, Qt's own
// translations of its standard dialogs and the fonts the language's script needs.

#include <QActionGroup>
#include <QApplication>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <memory>

#include "U_About/about_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_source.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_Paypal/donation_window.h"
#include "U_batch/batch_window.h"
#include "U_controls/parameters_window.h"
#include "U_controls2/frames_window.h"
#include "U_credits/credits_window.h"
#include "U_languages/languages.h"
#include "U_printpreview/print_window.h"
#include "U_script/script_window.h"
#include "U_text/text_window.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Qt's own translation of its dialogs and buttons, where Debian ships one for the language.
void SpeakInQtDialogs(std::string_view suffix) {
    // Qt's Arabic translation would turn every window right to left; only the main window does.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    if (suffix.empty()) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load("qtbase_" + Q(suffix),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

// `base` written first in the font of a script the default fonts cannot write (they write Latin,
// Greek, Cyrillic and Arabic). The script's face leads: under a Chinese or Japanese locale the
// default resolves to that script's fixed-width face, and digits and Latin letters in it look
// typed; the faces chosen for the scripts are proportional and write Latin too.
QFont ScriptFont(const QFont& base, std::string_view family) {
    if (family.empty()) return base;
    QFont font = base;
    font.setFamilies({Q(family), QFontInfo(base).family()});
    return font;
}

// The fonts the program started with, led by the font of the language's script; menus keep
// their own size.
void UseScriptFont(std::string_view family) {
    struct Base {
        const char* className;
        QFont font;
    };
    static const std::vector<Base> bases = {{nullptr, QApplication::font()},
                                            {"QMenuBar", QApplication::font("QMenuBar")},
                                            {"QMenu", QApplication::font("QMenu")}};
    // The application font first: setting it forgets the fonts of classes.
    for (const Base& base : bases)
        QApplication::setFont(ScriptFont(base.font, family), base.className);
    // Under the window style's style sheet, controls inside windows keep the font they were
    // polished with; polishing them again gives them the new one.
    if (!qApp->styleSheet().isEmpty()) qApp->setStyleSheet(qApp->styleSheet());
}

}  // namespace

void TForm1::CreateLanguageMenu() {
    auto* group = new QActionGroup(this);
    for (const ink::Language& language : ink::Languages()) {
        QAction* item = Changelangage1->addAction(Q(language.menuCaption));
        item->setObjectName(Q(language.name) + "1");
        item->setCheckable(true);
        // Each language's name in its own script's font, whatever language is in use.
        if (!language.fontFamily.empty())
            item->setFont(ScriptFont(Changelangage1->font(), language.fontFamily));
        group->addAction(item);
        const std::string name(language.name);
        QObject::connect(item, &QAction::triggered, this,
                         [this, name] { LanguageItemClick(name); });
    }
}

QAction* TForm1::LanguageItem(std::string_view language) const {
    return Changelangage1->findChild<QAction*>(Q(language) + "1", Qt::FindDirectChildrenOnly);
}

void TForm1::LanguageItemClick(const std::string& language) {
    if (Busy) {
        // The radio item checked itself; the language in use stays checked.
        if (QAction* current = LanguageItem(LanguageName)) current->setChecked(true);
        return;
    }
    LanguageName = language;
    ApplyLanguage(language);
    LanguageItem(language)->setChecked(true);
}

void TForm1::DetectLanguage() {
    LanguageName = std::string(platform->userLanguage());
}

void TForm1::ApplyStoredLanguage() {
    if (!ink::FindLanguage(LanguageName)) return;
    ApplyLanguage(LanguageName);
    LanguageItem(LanguageName)->setChecked(true);
}

void TForm1::ApplyLanguage(std::string_view language) {
    const ink::Language* found = ink::FindLanguage(language);
    if (!found || !ink::ActivateLanguageTexts(language)) return;
    SetReadingOrder(ink::IsRightToLeft(LanguageName) ? Qt::RightToLeft : Qt::LeftToRight);
    SpeakInQtDialogs(found->qtTranslation);
    UseScriptFont(found->fontFamily);
    CaptionMainWindow();
    if (Form4) Form4->applyTexts();
    if (Form5) Form5->applyTexts();
    if (Form9) Form9->applyTexts();
    if (Form3) Form3->applyTexts();
    if (Form6) Form6->applyTexts();
    if (Form8) Form8->applyTexts();
    if (Form12) Form12->applyTexts();
    if (Form10) Form10->applyTexts();
    if (Form11) Form11->applyTexts();
    if (Form13) Form13->applyTexts();
    if (Form2) Form2->applyTexts();
    if (Form14) Form14->applyTexts();
    if (Form4 && Form4->isVisible()) {
        // Shown again, it lays itself out for the new texts.
        Form4->hide();
        Form4->show();
    }
}

void TForm1::SetReadingOrder(Qt::LayoutDirection direction) {
    // The pictures are painted, not laid out: they read the same in either order.
    setLayoutDirection(direction);
    for (QMenu* menu : findChildren<QMenu*>()) menu->setLayoutDirection(direction);
    FormResize();  // the icon bar and status strip are placed by hand
}

void TForm1::CaptionMainWindow() {
    File1->setTitle(Text(0));
    Openpicture1->setText(Text(1));
    Savepicture1->setText(Text(2));
    Imprimer1->setText(Text(4));
    Quit1->setText(Text(5));
    Edit1->setTitle(Text(7));
    Annuler1->setText(Text(12));
    Rtablir1->setText(Text(13));
    Copierledessindanslepressepapier1->setText(Text(14));
    Colleruneimagedepuislepressepapier1->setText(Text(15));
    Swap1->setText(Text(217));
    EnregistrerenfonddcranWindows1->setText(Text(3));
    ModifySourceImage1->setText(Text(16));
    Redimensionnerlimagesource1->setText(Text(9));
    Rotateright1->setText(Text(10));
    Rotateleft1->setText(Text(11));
    Automaticcontrast1->setText(Text(17));
    Sketchit1->setText(Text(20));
    Ajoutdetexte1->setText(Text(21));
    Batchprocessing1->setText(Text(19));
    Script1->setText(Text(208));
    View1->setTitle(Text(ink::kTextView));
    ZoomIn1->setText(Text(ink::kTextZoomIn));
    ZoomOut1->setText(Text(ink::kTextZoomOut));
    ActualSize1->setText(Text(ink::kTextActualSize));
    FitToWindow1->setText(Text(ink::kTextFitToWindow));
    Help1->setTitle(Text(22));
    Aideenligne1->setText(Text(24));
    UserGuide1->setText(QStringLiteral("User guide"));
    Checkforupdate->setText(Text(180));
    Changelangage1->setTitle(Text(6));
    Changewindowstyle1->setTitle(Text(8));
    Remerciements1->setText(Text(169));
    About2->setText(Text(23));
    Unpetitcaf1->setText(Text(29));
    Canceloperation1->setText(Text(18));
    Saveinprogress1->setText(Text(2));
    PopupOpen->setText(Text(1));
    PopupPaste->setText(Text(15));
    PopupSave->setText(Text(2));
    PopupCopy->setText(Text(14));
    PopupSwap->setText(Text(217));
    Image2->setToolTip(ShowDrawingHint ? Text(26) : QString());

    // Icon hints: the menu captions, or texts 28 .. 32.
    const int hints[18] = {0, 1, 2, 14, 15, 12, 13, 28, 16, 20, 21, 4, 23, 24, 29, 30, 31, 32};
    for (int n = 1; n <= 17; ++n) icon[n]->setToolTip(Text(hints[n]));
    CaptionWindowStyles();
}
