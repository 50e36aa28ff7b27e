#pragma once
// TForm1, the main window: the source image (left panel) and the drawing (right panel) side by
// side, the icon bar, the status strip with the progress display, the menus, and the render
// timer that runs conversions through the one pipeline. It is the ConversionHost of the program.

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "U_Main/files/download.h"
#include "U_Main/files/save_drawing.h"
#include "U_Main/pipeline/conversion.h"
#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/history.h"
#include "U_Main/pipeline/main_state.h"
#include "U_Main/pipeline/source_commands.h"
#include "U_Main/settings/platform.h"
#include "U_Main/settings/settings_file.h"
#include "U_Main/settings/update_check.h"
#include "U_Main/settings/window_styles.h"
#include "U_Main/windows/view_geometry.h"
#include "U_graphics/retouch_brush.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QSlider;
class QTimer;
class TPictureImage;
class TWaitingPicture;
class TScrollPanel;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TRepository;

class TForm1 : public QWidget, public ink::ConversionHost {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The other windows as the start-up creates them; nullptr where a creation failed.
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
    TForm9* Form9 = nullptr;
    TForm10* Form10 = nullptr;
    TForm11* Form11 = nullptr;
    TForm12* Form12 = nullptr;
    TForm13* Form13 = nullptr;
    TForm14* Form14 = nullptr;
    TForm15* Form15 = nullptr;
    TRepository* Repository = nullptr;
    // Enables each command whose window exists and is built.
    void EnableWindowCommands();
    // The menu commands with their keys; the tool windows take them so the keys work there.
    QList<QAction*> Commands() const;
    // The icon bar's pictures for the commands' states and the window style's bar.
    void PaintIcons();

    ink::EngineState& engine() { return engine_; }
    ink::MainState& state() { return state_; }
    ink::History& history() { return history_; }
    ink::Conversion& conversion() { return conversion_; }

    // Flags the whole program tests (the cancel request and the batch stop flag are kept here
    // for the batch window, which reads them through the main window).
    bool Busy = false;
    bool CancelRequest = false;
    bool BatchStop = false;
    int RunningEffect = 0;
    bool FrameRendering = false;
    bool RetouchBrushMode = false;
    std::string LanguageName = "void";
    int SplitterOffset = 0;
    bool CropMode = false, Selecting = false, Panning = false, TextDragging = false;
    bool DoubleClickGuard = false, ShowDrawingHint = true;
    int SelStartX = 0, SelStartY = 0;
    ink::ZoomDirection ZoomDirection = ink::ZoomDirection::None;
    int PanVelocityX = 0, PanVelocityY = 0;

    // Arms the render timer: "Draw!" uses 400 ms, the batch 100 ms, the command line 50 ms.
    void StartRenderTimer(int ms);
    bool renderTimerActive() const;

    // Start-up and idle.
    void ApplicationIdle();
    void FormActivate();
    void EvaluateCommandLine(const QStringList& arguments);
    // The arguments after the program's name, evaluated when the window first shows.
    QStringList CommandLine;
    void LoadImageFile(const QString& fileName);
    // The batch window's OpenImage: the file as the source, its copy as the drawing, the current
    // picture. Throws for a file that cannot be read, changing nothing.
    void OpenBatchPicture(const QString& path);
    // "Batch processing...": the parameters window closes, the batch window opens.
    void Batchprocessing1Click();
    // "Script": the parameters window with the script window docked to its left.
    void Script1Click();
    void ShowScriptWindow();
    // After a script's panel operation: the pictures as they now are, at 100 %, centred.
    void ScriptPicturesChanged(bool sourceResized);
    void ShowWaitingPicture(bool on);
    void ScrollBox1FilesDropped(const QStringList& files);
    void DownloadPicture(const QString& url);
    // The window's part of a load: status line, the picture fitted, a fresh preview.
    void ShowLoadedPicture();
    // An opened picture is fitted to its panel, never enlarged.
    void FitOpenedPicture();
    // The folder of the picture last loaded from a file. The open and save dialogs start there
    // until the user has opened or saved somewhere; without one, in the documents folder.
    QString PictureFolder;
    QString OpenDialogFolder() const;
    QString SaveDialogFolder() const;
    // The fade-in of the first idle moment.
    void FadeIn();

    // Interface language (main_window_language.cpp). LanguageName from the user's locale.
    void DetectLanguage();
    // Applies the language LanguageName names and checks its menu item; nothing for a name
    // that is no language.
    void ApplyStoredLanguage();
    // The language's texts into every window, its reading order, Qt's translation of the
    // standard dialogs and its script's font.
    void ApplyLanguage(std::string_view language);
    // A language menu item (English1, French1, ... Japanese1).
    void LanguageItemClick(const std::string& language);
    QAction* LanguageItem(std::string_view language) const;

    // View.
    void FormResize();
    const ink::MainLayout& layoutNow() const { return layout_; }
    QSize clientSize() const;
    void CenterImages();
    void BoundImages();
    void TrackBar3Change();
    void writezoomvalue();
    void WheelTurned(int delta);
    void IconPressed(int n, Qt::MouseButton button);
    // The menu command behind icon n (1..17), or nullptr for the icons with their own action.
    QAction* IconCommand(int n) const;
    void IconReleased(int n, Qt::MouseButton button);
    // Zoom + and zoom - (icons, keypad, View menu): one step now; held, a step per interval
    // after the repeat delay, until released.
    void StartZoomRepeat(ink::ZoomDirection direction);
    void StopZoomRepeat();
    void ZoomRepeatTick();
    void StepZoom(ink::ZoomDirection direction);
    void FitZoom();
    // The View menu's "Actual size": 100 %, centred.
    void ActualSize();
    void CropStart();
    void CropPress(TPictureImage* image, QPoint at);
    void CropMove(TPictureImage* image, QPoint at);
    void CropRelease(TPictureImage* image, QPoint at);
    // Dragging the add-text window's text on the drawing; `at` is in the drawing control.
    bool OverText(QPoint at);
    void TextDragPress();
    void TextDragMove(QPoint at);
    void PanPress(TPictureImage* image, QPoint globalPos);
    void PanMove(QPoint globalPos);
    void PanRelease(TPictureImage* image);
    void InertiaTick();
    bool inertiaRunning() const;
    void FullScreenPreview(TPictureImage* image);
    void Swap1Click();
    void SetStatusLine(const QString& name);

    // The add-text window: shown by Ctrl+T and icon 10, not while busy.
    void Ajoutdetexte1Click();
    // The drawing as it now is, with its text, becomes a history step.
    void RecordDrawingStep();
    // Undo and redo, commands and icons, follow the history.
    void UpdateUndoCommands();
    // Paste, copy and the rotations give up their keys while the add-text window is open.
    void SetEditingShortcuts(bool on);

    // Picture commands, undo and redo (main_window_files.cpp).
    void Openpicture1Click();
    void Savepicture1Click();
    void Saveinprogress1Click();
    void Colleruneimagedepuislepressepapier1Click();
    void Copierledessindanslepressepapier1Click();
    void EnregistrerenfonddcranWindows1Click();
    void Annuler1Click();
    void Rtablir1Click();
    // Settings file: read at the first activation (false when a header did not match), written
    // at closing.
    bool ReadSettingsFile();
    void WriteSettingsFile();
    ink::ProgramSettings CurrentSettings() const;
    // The settings file this run reads and writes, and the one an older build left beside the
    // executable, read while the first does not exist yet.
    QString SettingsPath, LegacySettingsPath;
    // Closing with a drawing made since the last save asks first, unless turned off.
    bool AskBeforeQuitting = true;
    bool DrawingUnsaved = false;
    bool ConfirmQuit();
    // Reads and writes exactly `path` (tests, a second window).
    void UseSettingsFile(const QString& path);
    int SkinNumber = 0;
    std::string OpenDirectory, SaveDirectory, BrushDirectory;
    // Window styles: the menu items, the style shown, the Insert key's cycle.
    void SelectWindowStyle(ink::WindowStyle style);
    void CycleWindowStyle();
    void CaptionWindowStyles();
    ink::WindowStyle WindowStyle = ink::WindowStyle::Charcoal;
    QAction *Carbon1 = nullptr, *Obsidian1 = nullptr, *Slate1 = nullptr;
    // Print, help, update check and the information windows (main_window_info.cpp).
    void Imprimer1Click();
    void Aideenligne1Click();
    void UserGuide1Click();
    void Check4Update();
    void About2Click();
    void Remerciements1Click();
    void Unpetitcaf1Click();
    // Opens a page in the desktop's browser; says so in a message box when none could.
    bool OpenWebPage(const QString& address);
    // The user guide's first page where it is installed beside the program; empty for none.
    QString UserGuideIndex() const;
    QStringList UserGuideFolders;             // where the guide is looked for, first found wins
    ink::WebAddresses WebAddresses;           // from the settings file
    ink::HttpGetter* updateGetter = nullptr;  // tests answer from memory
    ink::Platform* platform = &ink::SystemPlatform();
    // The file dialogs; tests choose without a dialog. The save dialog sets the chosen filter.
    std::function<QString(const QString& folder)> chooseOpenFile;
    std::function<QString(const QString& folder, const QString& proposed, ink::SaveFormat& format)>
        chooseSaveFile;

    // Source-image commands (main_window_source.cpp).
    void Rotateleft1Click();
    void Rotateright1Click();
    void Automaticcontrast1Click();
    void ModifySourceImage1Click();
    void Redimensionnerlimagesource1Click();
    // Resamples both pictures to width x height (nothing for a side of 1 or less); the text
    // window, if open, comes back with its positions at 0. The callers record the history.
    void resizesource(int width, int height);

    // The retouch brush (main_window_retouch.cpp): the mode, its mask and the drawing's mouse.
    void RetouchBrushOn(const QCursor& cursor);
    void RetouchBrushOff();
    // The brush window's own close box ends the mode and brings the parameters window back.
    void BrushWindowClosed();
    void CloseBrushWindow();
    void RebuildBrushCursor();
    int BrushSize() const;
    ink::RetouchMask RetouchMask;

    // Progress and cancel.
    void Canceloperation1Click();
    void EscapePressed();

    // Questions (OK and Cancel) and messages; tests answer them without a dialog. A warning is
    // a question with the warning icon, as the overwrite question is.
    std::function<bool(const QString& text, const QString& title)> askQuestion;
    std::function<bool(const QString& text, const QString& title)> askWarning;
    // A question with a check box for "do not ask again"; `option` receives its state.
    std::function<bool(const QString& text, const QString& optionText, bool& option)> askWithOption;
    std::function<void(const QString& text)> showMessage;
    // The error a command ended with.
    std::function<void(const QString& text)> showError;
    // The web fetch; tests serve pictures from memory.
    ink::HttpGetter* httpGetter = nullptr;

    // Controls (design names).
    QMenuBar* MainMenu1 = nullptr;
    QMenuBar* MainMenu2 = nullptr;
    QWidget* Client = nullptr;
    QWidget* Panel1 = nullptr;
    TPictureImage* icon[18] = {};  // 1..17
    QWidget* highlight = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* SkinEdit1 = nullptr;
    TScrollPanel* ScrollBox1 = nullptr;
    TScrollPanel* ScrollBox2 = nullptr;
    TPictureImage* Image1 = nullptr;
    TPictureImage* Image2 = nullptr;
    QWidget* ResizeImage = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QSlider* TrackBar3 = nullptr;
    QWidget* Shape[4] = {};
    QTimer* Timer1 = nullptr;        // render timer
    QTimer* ZoomTimer = nullptr;     // continuous zoom
    QTimer* InertiaTimer = nullptr;  // pan inertia
    // The small animated waiting picture on the drawing, made on first use.
    TWaitingPicture* Image6 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction *Openpicture1 = nullptr, *Savepicture1 = nullptr, *Imprimer1 = nullptr,
            *Quit1 = nullptr;
    QAction *Annuler1 = nullptr, *Rtablir1 = nullptr, *Copierledessindanslepressepapier1 = nullptr,
            *Colleruneimagedepuislepressepapier1 = nullptr, *Swap1 = nullptr,
            *EnregistrerenfonddcranWindows1 = nullptr, *ModifySourceImage1 = nullptr,
            *Redimensionnerlimagesource1 = nullptr, *Rotateright1 = nullptr, *Rotateleft1 = nullptr,
            *Automaticcontrast1 = nullptr, *Sketchit1 = nullptr, *Ajoutdetexte1 = nullptr,
            *Batchprocessing1 = nullptr, *Script1 = nullptr;
    QAction *Aideenligne1 = nullptr, *UserGuide1 = nullptr, *Checkforupdate = nullptr,
            *Remerciements1 = nullptr, *About2 = nullptr, *Unpetitcaf1 = nullptr;
    QMenu *File1 = nullptr, *Edit1 = nullptr, *Help1 = nullptr, *Changelangage1 = nullptr,
          *Changewindowstyle1 = nullptr;
    QMenu* View1 = nullptr;
    QAction *ZoomIn1 = nullptr, *ZoomOut1 = nullptr, *ActualSize1 = nullptr,
            *FitToWindow1 = nullptr;
    QAction *Canceloperation1 = nullptr, *Saveinprogress1 = nullptr;
    QAction *PopupOpen = nullptr, *PopupPaste = nullptr, *PopupSave = nullptr, *PopupCopy = nullptr,
            *PopupSwap = nullptr;

    // EffectHost.
    bool parametersWindowVisible() const override;
    void progressBegin() override;
    void progressUpdate(int percent) override;
    void progressEnd() override;
    void processMessages() override;
    bool cancelRequested() const override { return CancelRequest; }
    void setCancelRequested(bool on) override { CancelRequest = on; }
    bool busy() const override { return Busy; }
    void setBusy(bool on) override { Busy = on; }
    int runningEffect() const override { return RunningEffect; }
    void setRunningEffect(int effect) override { RunningEffect = effect; }
    bool retouchBrushMode() const override { return RetouchBrushMode; }
    bool frameRendering() const override { return FrameRendering; }
    void setFrameRendering(bool on) override { FrameRendering = on; }
    void showDrawingInProgress(const ink::Raster& drawing) override;
    void clearDrawingPanel() override;
    ink::Raster* previewPicture() override;
    void centreImages() override { CenterImages(); }
    void setWaitCursor(bool on) override;
    // ConversionHost.
    int zoom() const override;
    void setZoom(int percent) override;
    void setPopupMenusEnabled(bool on) override { popupsEnabled_ = on; }
    void repaintPanels() override;
    void setStyleLabel(const std::string& text) override;
    bool batchWindowVisible() const override;
    void refreshFrameSettings() override {}
    void restoreNormalWindow() override;
    void textWritten(const ink::Raster&) override {}
    void conversionOver() override;
    void recollapseParameters() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void CreateControls();
    void InstallFileDialogs();
    void InstallQuestionBoxes();
    void ShowPictures();
    void ResetPreview();
    void AfterHistoryStep();
    bool AskOverwrite(const QString& path);
    void SaveTo(const QString& chosen, ink::SaveFormat format, bool closeParameters);
    void CreateMenus();
    void CreateLanguageMenu();
    void CaptionMainWindow();
    void SetReadingOrder(Qt::LayoutDirection direction);
    void Timer1Timer();
    void ShowMenuBar(QMenuBar* bar);
    bool AskStop(const QString& title);
    void RecordPictures();
    void RefreshPictures();
    void SizePictures();
    void MovePictures(int dx, int dy);
    // Scrolls both pictures by 4 pixels when the pointer nears a panel edge the picture reaches
    // beyond.
    void ScrollNearPanelEdge(TPictureImage* image, QPoint at);
    QPoint PicturePoint(QPoint at) const;
    void ShowHoverCursor(QPoint at);
    void MoveHighlight(int x);
    void HideZoomBox();

    void PopupMenu(TPictureImage* image, QPoint globalPos);
    bool ImageEvent(TPictureImage* image, QEvent* event);
    bool SplitterEvent(QEvent* event);
    bool IconBarEvent(QEvent* event);
    void KeyDown(QKeyEvent* event);
    void KeyUp(QKeyEvent* event);
    void RotateCommand(ink::RotateDirection direction);
    bool RetouchEvent(QEvent* event);
    void RetouchPress();
    void RetouchPaint(QPoint at);
    void RetouchRelease(QPoint at);
    void ScrollNearBrushEdge(QPoint at);
    // Runs a command, showing any error it raises in a message box.
    // Runs a command, showing the error it ends with; running out of memory names the cause and
    // `what` could not be done.
    void Guarded(const std::function<void()>& command,
                 const char* what = "The command could not be completed");
    ink::Raster& pictureOf(TPictureImage* image);

    ink::EngineState engine_;
    ink::MainState state_;
    ink::History history_;
    ink::Conversion conversion_;
    std::unique_ptr<ink::HttpGetter> defaultGetter_;
    ink::MainLayout layout_;
    bool popupsEnabled_ = true;
    bool firstActivation_ = true, firstIdle_ = true, shown_ = false;
    bool splitterDragging_ = false;
    QPoint lastPos_;
    int pressedIcon_ = 0;
    int taskbarPosition_ = -1;  // -1: no progress on the taskbar
    QString openDialogFile_;
    ink::Raster retouchClean_;  // the drawing before the brush tinted it
};

// While it lives, the program's visible stay-on-top windows are ordinary windows, so that a
// question or a file dialog comes over them; afterwards they stay on top again.
class TopMostWindowsSteppedBack {
  public:
    TopMostWindowsSteppedBack();
    ~TopMostWindowsSteppedBack();
    TopMostWindowsSteppedBack(const TopMostWindowsSteppedBack&) = delete;
    TopMostWindowsSteppedBack& operator=(const TopMostWindowsSteppedBack&) = delete;

  private:
    std::vector<QPointer<QWidget>> windows_;
};

// Applies a window style's palette and style sheet to the whole program.
void ApplyWindowTheme(ink::WindowStyle style);
