// TForm1's picture commands (open, save, paste, copy, wallpaper), undo and redo, the settings
// file, the window styles, online help and the update check.

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <cstring>

#include "U_About/about_window.h"
#include "U_Main/pipeline/picture_commands.h"
#include "U_Main/settings/version.h"
#include "U_Main/settings/window_theme.h"
#include "U_Main/windows/artwork_widgets.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/parameters_window.h"
#include "U_controls2/frames_window.h"
#include "U_languages/texts.h"
#include "U_text/text_window.h"

namespace {

// Looks up text n of the language now active and converts it, read as UTF-8, into a QString.
QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

// Converts a std::string, read as UTF-8, into a QString for the widgets.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// "Wait n ms" of the commands: the window keeps painting meanwhile.
void Wait(int ms) {
    // Each round handles pending events for at most the time still left, then sleeps 5 ms so the
    // loop does not spin; Wait(300) thus runs up to about sixty rounds before returning.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms - clock.elapsed());
        QThread::msleep(5);
    }
}

// The program's own dialog, whose patterns match whatever the case of the names.
const char* kOpenFilter = "Image files (*.bmp *.jpg *.jpeg *.png)";
// The three filters, kSaveExtensions and SaveFormat share one order: filter i adds extension i and
// gives format value i + 1.
const char* kSaveFilters[] = {"JPG Image files (*.jpg *.jpeg)", "PNG Image files (*.png)",
                              "BMP Image files (*.bmp)"};
const char* kSaveExtensions[] = {".jpg", ".png", ".bmp"};

// Both file dialogs: the detailed list, wide enough that its columns show whole.
void SetUpFileDialog(QFileDialog& dialog) {
    // The non-native dialog is required: the lookups below search its own child widgets by name,
    // which a platform dialog does not have.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(860, 520);
    // The places wide enough for their names; in the list the name takes the room left, size,
    // type and date each as wide as their contents.
    const auto arrange = [&dialog] {
        auto* list = dialog.findChild<QTreeView*>("treeView");
        if (!list) return false;
        if (auto* split = dialog.findChild<QSplitter*>("splitter")) split->setSizes({190, 670});
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        return true;
    };
    // When the list does not exist yet, the arrangement is tried once more after the event loop
    // has run; the timer is tied to the dialog, so it never fires after the dialog is gone, and a
    // second failure is left as is.
    if (!arrange()) QTimer::singleShot(0, &dialog, [arrange] { arrange(); });
}

ink::Raster FromClipboardImage(const QImage& image) {
    // BGR888 gives three bytes per pixel, so width times 3 bytes are copied per row; rows go one
    // by one because QImage pads each scan line to a multiple of 4 bytes, so a width of 5 copies
    // 15 bytes out of a 16-byte line.
    const QImage rgb = image.convertToFormat(QImage::Format_BGR888);
    ink::Raster raster(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(raster.scanLine(y), rgb.constScanLine(y), size_t(rgb.width()) * 3);
    return raster;
}

QImage ToImage(const ink::Raster& raster) {
    // The QImage first only wraps the raster's memory, with its stride; copy() gives it pixels of
    // its own, so it stays valid after the raster changes or is destroyed.
    return QImage(raster.bits(), raster.width(), raster.height(),
                  static_cast<qsizetype>(raster.stride()), QImage::Format_BGR888)
        .copy();
}

}  // namespace

// ---- dialogs (tests replace them) ----

void TForm1::InstallFileDialogs() {
    // Returns the chosen path, or an empty string when the dialog is cancelled or nothing was
    // selected; callers take empty as no choice.
    chooseOpenFile = [this](const QString& folder) {
        QFileDialog dialog(this, QString(), folder, kOpenFilter);
        dialog.setLayoutDirection(layoutDirection());
        dialog.setFileMode(QFileDialog::ExistingFile);
        SetUpFileDialog(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    chooseSaveFile = [this](const QString& folder, const QString& proposed,
                            ink::SaveFormat& format) {
        // Opening on the folder joined with the proposed name fills that name in.
        QFileDialog dialog(this, QString(), QDir(folder).filePath(proposed));
        dialog.setLayoutDirection(layoutDirection());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        SetUpFileDialog(dialog);
        dialog.setNameFilters({kSaveFilters[0], kSaveFilters[1], kSaveFilters[2]});
        dialog.selectNameFilter(kSaveFilters[0]);
        // The program asks its own overwrite question after adding the extension.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        // indexOf gives -1 if the selected filter is none of the three, and the clamp turns that
        // into 0, the JPG filter; the PNG filter, at index 1, yields format value 2.
        const int index = QStringList{kSaveFilters[0], kSaveFilters[1], kSaveFilters[2]}.indexOf(
            dialog.selectedNameFilter());
        format = static_cast<ink::SaveFormat>(std::max(index, 0) + 1);
        // A name typed without extension takes the chosen type's, not always "jpg": a BMP
        // must not land in a file named .jpg.
        QString name = dialog.selectedFiles().first();
        // "photo" saved under the PNG filter becomes "photo.png", while "photo.jpg" keeps its
        // suffix whatever filter is chosen.
        if (QFileInfo(name).suffix().isEmpty()) name += kSaveExtensions[std::max(index, 0)];
        return name;
    };
}

// ---- status and undo state ----

void TForm1::ShowPictures() {
    // The zoom goes back to 100 before the pictures are refreshed and centred, so the new picture
    // is placed at actual size.
    setZoom(100);
    RefreshPictures();
    SetStatusLine(Q(state_.ImageName));
    CenterImages();
}

void TForm1::UpdateUndoCommands() {
    // Called after each history change so Undo and Redo match what the history can still do.
    Annuler1->setEnabled(history_.canUndo());
    Rtablir1->setEnabled(history_.canRedo());
    EnableWindowCommands();  // icons 5 and 6 show their greyed twins when disabled
}

void TForm1::ResetPreview() {
    // Does nothing when the parameters window does not exist.
    if (Form4) Form4->resetPreview();
}

// ---- open ----

void TForm1::Openpicture1Click() {
    // While Busy the command does nothing at all.
    if (Busy) return;
    CloseBrushWindow();
    // The resolution goes back to 72 before the dialog opens, so even a cancelled open leaves it
    // at 72.
    state_.Dpi = 72;
    setWaitCursor(true);
    // Raising CancelRequest and closing the parameters window ends its work; events keep being
    // handled for a second before the dialog appears.
    if (parametersWindowVisible()) {
        CancelRequest = true;
        Form4->close();
        Wait(1000);  // a running preview stops
    }
    if (Form9 && Form9->isVisible()) Form9->close();
    setZoom(100);
    // The wait cursor is off only while the user chooses, so the dialog shows the normal pointer.
    setWaitCursor(false);
    const QString chosen = chooseOpenFile(OpenDialogFolder());
    setWaitCursor(true);
    // openDialogFile_ keeps the last file chosen; a cancel leaves it as it was, and OpenPicture
    // receives both the new choice, possibly empty, and that remembered file.
    if (!chosen.isEmpty()) openDialogFile_ = chosen;
    // OpenPicture may change this copy through the pointer; it is written back to OpenDirectory
    // even after a cancel.
    std::string folder = OpenDirectory;
    try {
        const bool named = ink::OpenPicture(state_, history_, chosen, openDialogFile_, &folder);
        // Only a real choice marks the drawing as saved and moves PictureFolder.
        if (!chosen.isEmpty()) {
            DrawingUnsaved = false;
            PictureFolder = Q(folder);
        }
        OpenDirectory = folder;
        Label4->clear();
        if (named) SetStatusLine(Q(state_.ImageName));
    } catch (...) {
        setWaitCursor(false);
        throw;
    }
    RefreshPictures();
    if (Form4) Form4->recentrePreview();
    FitOpenedPicture();
    setWaitCursor(false);
    // The parameters window reappears only when the batch window is hidden and the parameters
    // window has been built.
    if (!batchWindowVisible() && Form4 && TForm4::kBuilt) {
        Form4->show();
        processMessages();
    }
}

// FitZoom picks the zoom that fits the window; above 100 the slider is set back to 100 so a small
// picture is not enlarged, e.g. a fit of 250 shows it at 100, centred.
void TForm1::FitOpenedPicture() {
    FitZoom();
    if (zoom() > 100) {
        TrackBar3->setValue(100);
        CenterImages();
    }
}

// ---- save ----

namespace {

// Returns the first non-empty of the remembered folder, the picture folder and the platform's
// documents folder.
QString FirstFolder(const std::string& remembered, const QString& pictureFolder,
                    const ink::Platform& platform) {
    if (!remembered.empty()) return QString::fromStdString(remembered);
    if (!pictureFolder.isEmpty()) return pictureFolder;
    return platform.documentsFolder();
}

}  // namespace

QString TForm1::OpenDialogFolder() const {
    return FirstFolder(OpenDirectory, PictureFolder, *platform);
}

QString TForm1::SaveDialogFolder() const {
    return FirstFolder(SaveDirectory, PictureFolder, *platform);
}

// Returns true without asking when the path does not exist; otherwise the answer to warning text
// 166.
bool TForm1::AskOverwrite(const QString& path) {
    if (!QFileInfo::exists(path)) return true;
    return askWarning(Text(166), "?");
}

void TForm1::SaveTo(const QString& chosen, ink::SaveFormat format, bool closeParameters) {
    // The path checked and written is the one NameForFormat derives for the chosen format, not the
    // raw name from the dialog.
    const QString path = ink::NameForFormat(chosen, format);
    // Only the Save command (closeParameters true) closes a visible parameters window, and only
    // for a JPEG that would replace an existing file; this happens before the overwrite question,
    // so the window stays closed even if the user declines.
    if (QFileInfo::exists(path) && closeParameters && format == ink::SaveFormat::Jpeg &&
        parametersWindowVisible())
        Form4->close();
    if (!AskOverwrite(path)) return;
    // DrawingUnsaved clears only once SaveDrawing has returned; a declined overwrite leaves it
    // set.
    ink::SaveDrawing(state_.drawing, path, format, state_.Dpi);
    DrawingUnsaved = false;
}

void TForm1::Savepicture1Click() {
    // Pending events are handled first, even when Busy makes the command do nothing else.
    processMessages();
    QString chosen;
    if (!Busy) {
        setZoom(100);
        ink::SaveFormat format = ink::SaveFormat::Jpeg;
        chosen =
            chooseSaveFile(SaveDialogFolder(), ink::ProposedSaveName(Q(state_.ImageName)), format);
        if (!chosen.isEmpty()) SaveTo(chosen, format, true);
    }
    // The folder is remembered whenever a name was chosen, even if the overwrite was then
    // declined.
    if (!chosen.isEmpty()) SaveDirectory = QFileInfo(chosen).absolutePath().toStdString();
}

void TForm1::Saveinprogress1Click() {
    // The guard lives for the whole command, the dialog included.
    const TopMostWindowsSteppedBack stepBack;
    ink::SaveFormat format = ink::SaveFormat::Jpeg;
    const QString chosen =
        chooseSaveFile(SaveDialogFolder(),
                       ink::InProgressSaveName(Q(state_.ImageName), ProgressBar1->value()), format);
    if (chosen.isEmpty()) return;
    SaveDirectory = QFileInfo(chosen).absolutePath().toStdString();
    // closeParameters false keeps the parameters window open whatever the format and whether the
    // file exists.
    SaveTo(chosen, format, false);
}

// ---- clipboard ----

void TForm1::Colleruneimagedepuislepressepapier1Click() {
    if (Busy || (Form9 && Form9->isVisible())) return;
    // Stays empty when the clipboard holds no image; PastePicture then receives no picture.
    std::optional<ink::Raster> pasted;
    const QImage image = QGuiApplication::clipboard()->image();
    if (!image.isNull()) {
        // The size is checked before any pixels are copied.
        ink::CheckPictureSize(image.width(), image.height());
        pasted = FromClipboardImage(image);
    }
    // Events are handled between waits totalling 500 ms, so the window keeps repainting after the
    // clipboard read.
    processMessages();
    Wait(300);
    processMessages();
    Wait(200);
    processMessages();
    // The style name is read from Label4, trimmed, before the paste.
    const std::string styleName = Label4->text().trimmed().toStdString();
    ink::PastePicture(state_, history_, std::move(pasted), styleName);
    // When the paste made a new source, the style label is cleared and the drawing counts as
    // saved.
    if (state_.SourceJustLoaded) {
        Label4->clear();
        DrawingUnsaved = false;
    }
    ShowPictures();
    if (!batchWindowVisible() && Form4 && TForm4::kBuilt) Form4->show();
    ResetPreview();
}

void TForm1::Copierledessindanslepressepapier1Click() {
    if (Busy || (Form9 && Form9->isVisible())) return;
    setZoom(100);
    Wait(200);
    // ToImage hands the clipboard its own copy of the pixels; the waits before and after keep the
    // window painting.
    QGuiApplication::clipboard()->setImage(ToImage(state_.drawing));
    Wait(500);
}

// ---- wallpaper ----

void TForm1::EnregistrerenfonddcranWindows1Click() {
    // Always the same BMP file in the documents folder, written again at each use.
    const QString path = QDir(platform->documentsFolder()).filePath("Inkmorphosis.bmp");
    ink::SaveDrawing(state_.drawing, path, ink::SaveFormat::Bmp, state_.Dpi);
    processMessages();
    Wait(500);
    const ink::WallpaperResult result = platform->setWallpaper(path);
    // Any outcome other than Set shows the platform's message.
    if (result.outcome != ink::WallpaperOutcome::Set) showMessage(result.message);
}

// ---- undo and redo ----

void TForm1::AfterHistoryStep() {
    // After undo or redo the style label is rebuilt from the restored state, then the pictures,
    // status line, centring and preview follow.
    Label4->setText(Q(ink::StyleLabelText(state_)));
    RefreshPictures();
    SetStatusLine(Q(state_.ImageName));
    CenterImages();
    ResetPreview();
}

void TForm1::Annuler1Click() {
    if (Busy) return;
    // CancelRequest is raised even when there is nothing to undo; a false step leaves the window
    // untouched.
    CancelRequest = true;
    if (!ink::UndoStep(state_, history_)) return;
    AfterHistoryStep();
}

void TForm1::Rtablir1Click() {
    if (Busy) return;
    // Same order as Annuler1Click, with RedoStep in place of UndoStep.
    CancelRequest = true;
    if (!ink::RedoStep(state_, history_)) return;
    AfterHistoryStep();
}

// ---- settings ----

ink::ProgramSettings TForm1::CurrentSettings() const {
    ink::ProgramSettings s;
    s.SkinNumber = ink::SkinNumberOf(WindowStyle);
    s.window.maximised = isMaximized();
    // When maximised, normalGeometry gives the restored rectangle, so the file keeps the
    // unmaximised place and size; otherwise the position comes from x() and y() while the size
    // comes from geometry().
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    s.window.left = isMaximized() ? normal.x() : x();
    s.window.top = isMaximized() ? normal.y() : y();
    s.window.width = normal.width();
    s.window.height = normal.height();
    s.LanguageName = LanguageName;
    s.OpenDirectory = OpenDirectory;
    s.BrushDirectory = BrushDirectory;
    s.frame = engine_.frame;
    s.frameChecked = engine_.params.finishing.addFrame;
    s.text = ink::RememberText(engine_.text);
    s.TextureIndex = engine_.params.finishing.TextureIndex;
    s.TextureStrength = engine_.params.finishing.TextureStrength;
    s.askBeforeQuitting = AskBeforeQuitting;
    s.web = WebAddresses;
    return s;
}

bool TForm1::ReadSettingsFile() {
    // The reader starts from the current settings, with maximised cleared, and from the desktop's
    // available size.
    ink::ProgramSettings s = CurrentSettings();
    s.window.maximised = false;
    // Without a screen, a 1920 by 1080 desktop is used.
    const QRect desktop = screen() ? screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    const ink::SettingsReadEnd end =
        ink::LoadSettingsFile(ink::SettingsFileToRead(SettingsPath, LegacySettingsPath), s,
                              {desktop.width(), desktop.height()});
    // With no settings file nothing changes and the read counts as successful.
    if (end == ink::SettingsReadEnd::NoFile) return true;
    SkinNumber = s.SkinNumber;
    if (s.window.maximised) {
        showMaximized();
    } else {
        move(s.window.left, s.window.top);
        resize(s.window.width, s.window.height);
    }
    LanguageName = s.LanguageName;
    OpenDirectory = s.OpenDirectory;
    BrushDirectory = s.BrushDirectory;
    engine_.frame = s.frame;
    ink::ApplyRememberedText(s.text, engine_.text);
    engine_.params.finishing.TextureIndex = s.TextureIndex;
    engine_.params.finishing.TextureStrength = s.TextureStrength;
    AskBeforeQuitting = s.askBeforeQuitting;
    WebAddresses = s.web;
    // The web site's host is handed to SetWebSiteHost once the addresses are read.
    ink::SetWebSiteHost(ink::HostOf(WebAddresses.site()).toStdString());
    // A header mismatch still applies every value read but returns false.
    return end != ink::SettingsReadEnd::HeaderMismatch;
}

void TForm1::UseSettingsFile(const QString& path) {
    SettingsPath = path;
    // The legacy path is cleared, so SettingsFileToRead receives only the new one.
    LegacySettingsPath.clear();
}

void TForm1::WriteSettingsFile() {
    // CancelRequest is raised before the current settings are written.
    CancelRequest = true;
    ink::SaveSettingsFile(SettingsPath, CurrentSettings());
}

bool TForm1::ConfirmQuit() {
    // No question when the drawing is saved or asking was turned off.
    if (!DrawingUnsaved || !AskBeforeQuitting) return true;
    bool doNotAskAgain = false;
    const bool quit =
        askWithOption(Text(ink::kTextQuitUnsaved), Text(ink::kTextDoNotAskAgain), doNotAskAgain);
    // "Do not ask again" only takes effect when the user chooses to quit.
    if (quit && doNotAskAgain) AskBeforeQuitting = false;
    return quit;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!ConfirmQuit()) {
        event->ignore();
        return;
    }
    WriteSettingsFile();
    // Form9, Form5 and Form3 are closed in that order; null ones are skipped.
    const std::initializer_list<QWidget*> windows = {Form9, Form5, Form3};
    for (QWidget* window : windows)
        if (window) window->close();
    QWidget::closeEvent(event);
    // The program ends with its main window, whatever other windows are still open (the
    // parameters window usually is).
    QCoreApplication::quit();
}

// ---- window styles ----

void TForm1::SelectWindowStyle(ink::WindowStyle style) {
    WindowStyle = style;
    ApplyWindowTheme(style);
    const ink::WindowTheme theme = ink::ThemeFor(style);
    // Slate panels take Image11 as background, the other styles Image10.
    const QImage background = PanelBackground(theme.slatePanels ? "Image11" : "Image10");
    for (TScrollPanel* box : {ScrollBox1, ScrollBox2}) box->setBackground(background);
    processMessages();
    // All three items are unchecked, then one is checked: any style other than Charcoal or
    // Obsidian checks Slate1.
    for (QAction* item : {Carbon1, Obsidian1, Slate1}) item->setChecked(false);
    (style == ink::WindowStyle::Charcoal   ? Carbon1
     : style == ink::WindowStyle::Obsidian ? Obsidian1
                                           : Slate1)
        ->setChecked(true);
    FormResize();
    ScrollBox1->repaint();
    ScrollBox2->repaint();
}

void TForm1::CycleWindowStyle() {
    if (Busy) return;
    // The window is almost transparent while restyled; shrinking by one pixel and growing back
    // forces a relayout at the same size before full opacity returns.
    setWindowOpacity(1 / 255.0);
    SelectWindowStyle(ink::NextWindowStyle(WindowStyle));
    resize(width() - 1, height());
    resize(width() + 1, height());
    setWindowOpacity(1.0);
}

void TForm1::CaptionWindowStyles() {
    Carbon1->setText(
        Q(std::string(ink::WindowStyleCaption(ink::WindowStyle::Charcoal, LanguageName))));
    Obsidian1->setText(
        Q(std::string(ink::WindowStyleCaption(ink::WindowStyle::Obsidian, LanguageName))));
    Slate1->setText(Q(std::string(ink::WindowStyleCaption(ink::WindowStyle::Slate, LanguageName))));
}

void ApplyWindowTheme(ink::WindowStyle style) {
    const ink::WindowTheme theme = ink::ThemeFor(style);
    // Fusion is installed only when another style is active, so a repeated call does not replace
    // the style object again.
    if (QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(theme.palette);
    qApp->setStyleSheet(theme.styleSheet);
}

// ---- the add-text window ----

void TForm1::Ajoutdetexte1Click() {
    // The text window must exist and be built.
    if (Busy || !Form9 || !TForm9::kBuilt) return;
    Form9->show();
    Form9->raise();
    Form9->activateWindow();
}

void TForm1::RecordDrawingStep() {
    // Records the current drawing and style note as a Drawing step and marks the drawing unsaved.
    history_.SaveToHistory(ink::HistoryKind::Drawing, state_.drawing, state_.StyleNote);
    DrawingUnsaved = true;
}

void TForm1::SetEditingShortcuts(bool on) {
    // With on false the four shortcuts are removed; true restores Ctrl+V, Ctrl+C, L and R.
    Colleruneimagedepuislepressepapier1->setShortcut(on ? QKeySequence("Ctrl+V") : QKeySequence());
    Copierledessindanslepressepapier1->setShortcut(on ? QKeySequence("Ctrl+C") : QKeySequence());
    Rotateleft1->setShortcut(on ? QKeySequence("L") : QKeySequence());
    Rotateright1->setShortcut(on ? QKeySequence("R") : QKeySequence());
}
