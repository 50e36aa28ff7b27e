// The main window's print command, its Help menu (online help, the user guide, the update
// check) and the information windows it opens.

#include "U_Main/windows/main_window_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "U_About/about_window.h"
#include "U_Main/settings/update_check.h"
#include "U_Main/settings/version.h"
#include "U_Main/windows/main_window.h"
#include "U_Paypal/donation_window.h"
#include "U_credits/credits_window.h"
#include "U_languages/texts.h"

namespace {

// Text n of the language now active, as a QString.
QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

// A text that names the host of `address`.
QString TextNaming(int n, const QString& address) {
    // Only the host part of address is put into text n.
    return QString::fromStdString(ink::TextWithHost(n, ink::HostOf(address).toStdString()));
}

}  // namespace

// ---- hosts ----

const ink::Raster& MainWindowPrintHost::drawing() const {
    return main_.state().drawing;
}

QSize MainWindowPrintHost::recordedDrawingSize() const {
    return {main_.state().DrawingWidth, main_.state().DrawingHeight};
}

QString MainWindowPrintHost::proposedPdfPath() const {
    QString name = QString::fromStdString(main_.state().ImageName);
    // Slashes and backslashes become underscores so the name stays one file in the documents
    // folder: "a/b" gives "a_b.pdf".
    name.replace('/', '_').replace('\\', '_');
    return QDir(main_.platform->documentsFolder()).filePath(name + ".pdf");
}

std::string MainWindowInfoHost::languageName() const {
    return main_.LanguageName;
}

const ink::WebAddresses& MainWindowInfoHost::webAddresses() const {
    return main_.WebAddresses;
}

void MainWindowInfoHost::openWebPage(const QString& address) {
    main_.OpenWebPage(address);
}

void MainWindowInfoHost::addressNotSet(const QString& what) {
    // The message names the missing address, the settings section it belongs under and the
    // settings file's path.
    main_.showMessage(
        QStringLiteral("No %1 is set in this copy of Inkmorphosis.\n\nIt can be set "
                       "under %2 in the settings file:\n%3")
            .arg(what, ink::kWebAddressesHeader, QDir::toNativeSeparators(main_.SettingsPath)));
}

// ---- commands ----

void TForm1::Imprimer1Click() {
    if (Busy || !Form6) return;
    // Centred over the main window only while hidden, so an open print window keeps its place;
    // with the main window centred at (800, 500), a 400 by 300 print window goes to (600, 350).
    if (!Form6->isVisible())
        Form6->move(geometry().center() - QPoint(Form6->width() / 2, Form6->height() / 2));
    Form6->show();
    Form6->raise();
    Form6->activateWindow();
}

bool TForm1::OpenWebPage(const QString& address) {
    // On failure the address is shown so it can be copied by hand, and false is returned.
    if (platform->openWebAddress(address)) return true;
    showMessage(QStringLiteral("No web browser could open this page:\n%1\n\nCopy the address "
                               "into your web browser, or choose a default web browser in your "
                               "desktop's settings.")
                    .arg(address));
    return false;
}

QString TForm1::UserGuideIndex() const {
    // UserGuideFolders, when set, replaces the default search list entirely.
    QStringList folders = UserGuideFolders;
    if (folders.isEmpty()) {
        // Beside the program in the build tree, then where an installation puts it.
        const QString program = QCoreApplication::applicationDirPath();
        folders << program + "/guide" << program + "/../share/inkmorphosis/guide";
        for (const QString& data :
             QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            folders << data + "/inkmorphosis/guide";
    }
    // The first folder holding index.html wins, returned as a canonical path; if none has it the
    // result is empty.
    for (const QString& folder : folders) {
        const QFileInfo index(QDir(folder).filePath("index.html"));
        if (index.isFile()) return index.canonicalFilePath();
    }
    return {};
}

void TForm1::UserGuide1Click() {
    const QString index = UserGuideIndex();
    if (index.isEmpty()) {
        showMessage(QStringLiteral("The Inkmorphosis user guide is not installed beside the "
                                   "program (%1)."
                                   "\n\nReinstall Inkmorphosis to get it back.")
                        .arg(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())));
        return;
    }
    // The guide opens in the browser through a file URL.
    OpenWebPage(QUrl::fromLocalFile(index).toString());
}

void TForm1::Aideenligne1Click() {
    if (Busy) return;
    const QString help = WebAddresses.help();
    // Without an online help the user guide installed with the program is the help.
    if (help.isEmpty()) {
        UserGuide1Click();
        return;
    }
    // Text 25 names the help host; the page opens only if the user agrees.
    if (askQuestion(TextNaming(25, help), QString())) OpenWebPage(help);
}

void TForm1::Check4Update() {
    const QString versionFile = WebAddresses.version();
    if (versionFile.isEmpty()) {
        showMessage(QStringLiteral("Inkmorphosis cannot check for a new version: no update "
                                   "address is set.\n\nSet the address of the version file, or "
                                   "of the web site, under %1 in the settings file:\n%2")
                        .arg(ink::kWebAddressesHeader, QDir::toNativeSeparators(SettingsPath)));
        return;
    }
    setWaitCursor(true);
    // The getter is always built; updateGetter, when set, is used instead.
    ink::QtHttpGetter getter(ink::UpdateCheckLimits());
    const ink::UpdateCheck check = ink::CheckForUpdate(
        updateGetter ? *updateGetter : getter, versionFile, QString::fromUtf8(ink::VersionText()));
    setWaitCursor(false);
    // Every outcome except NewVersion ends with its message.
    if (check.outcome != ink::UpdateCheck::Outcome::NewVersion) {
        showMessage(check.message);
        return;
    }
    const QString download = WebAddresses.download();
    // Without a download address, the new version is only announced.
    if (download.isEmpty()) {
        showMessage(QStringLiteral("Version %1 of Inkmorphosis is available.").arg(check.version));
        return;
    }
    const QString question = QString::fromStdString(
        ink::NewVersionQuestion(check.version.toStdString(), ink::HostOf(download).toStdString()));
    if (askQuestion(question, QString())) OpenWebPage(download);
}

void TForm1::About2Click() {
    if (Busy || !Form3) return;
    // exec shows the window modally and returns when it closes.
    Form3->exec();
}

void TForm1::Remerciements1Click() {
    if (Busy || !Form12) return;
    Form12->exec();
}

void TForm1::Unpetitcaf1Click() {
    if (Busy || !Form8) return;
    Form8->exec();
}
