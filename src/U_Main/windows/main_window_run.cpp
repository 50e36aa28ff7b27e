// The main window at work: render timer, progress and cancel, idle moments, the command line,
// dropped files and the events of its controls.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <filesystem>

#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/picture_commands.h"
#include "U_Main/settings/command_line.h"
#include "U_Main/windows/fetch_progress_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/panel_widgets.h"
#include "U_controls/parameter_file.h"
#include "U_controls/parameters_window.h"
#include "U_languages/texts.h"

namespace {

// Looks up the current language's text number n and converts it to a QString. AskStop uses it for
// the stop question (number 168).
QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

// Blocks the calling GUI thread. FadeIn therefore processes messages after each pause, so the
// window keeps painting during the fade.
void Pause(int ms) {
    QThread::msleep(ms);
}

}  // namespace

// ---- render timer ----

void TForm1::StartRenderTimer(int ms) {
    Timer1->start(ms);
}

bool TForm1::renderTimerActive() const {
    return Timer1->isActive();
}

void TForm1::Timer1Timer() {
    // The timer is stopped before the conversion so that its ticks do not come back inside the
    // conversion's message runs; a tick that may not start yet re-arms it.
    Timer1->stop();
    bool started = false;
    // The conversion reports whether it started. If it throws, Guarded shows the given message and
    // started stays false.
    Guarded([&] { started = conversion_.Timer1Timer(); }, "The drawing could not be made");
    // start() with no argument reuses the last interval. While Busy the timer stays stopped, so a
    // tick never queues up behind work that is already running.
    if (!started && !Busy) Timer1->start();
}

// ---- progress ----

void TForm1::ShowMenuBar(QMenuBar* bar) {
    // Exactly one of the two menu bars shows at a time: progressBegin switches to MainMenu2, while
    // progressEnd and restoreNormalWindow switch back to MainMenu1. Asking for the bar that
    // already shows does nothing.
    if (bar->isVisible()) return;
    (bar == MainMenu1 ? MainMenu2 : MainMenu1)->hide();
    bar->show();
    // Activating the layout recomputes the geometry at once, so the panels take up the swapped
    // bar's height before the next repaint.
    layout()->activate();
}

void TForm1::progressBegin() {
    Label1->hide();
    // The range matches the 0 to 100 percentages that progressUpdate is given.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Label4->hide();
    Label3->show();
    ShowMenuBar(MainMenu2);
    repaint();
}

void TForm1::progressUpdate(int percent) {
    ProgressBar1->setValue(percent);
    // The label reads back the bar's value instead of percent, because QProgressBar ignores values
    // outside its range. A call with 130 therefore leaves the label at the last valid value.
    Label3->setText(QString("%1%").arg(ProgressBar1->value()));
    // Effects report every row; the taskbar hears only of a new percentage.
    if (ProgressBar1->value() != taskbarPosition_) {
        // A value of -1 means nothing has reached the taskbar yet. Reports of 37, 37 and 38 per
        // row reach the platform only twice.
        taskbarPosition_ = ProgressBar1->value();
        platform->setTaskbarProgress(taskbarPosition_, 100);
    }
}

void TForm1::progressEnd() {
    // The taskbar is cleared only if some progress was actually sent to it.
    if (taskbarPosition_ >= 0) platform->setTaskbarProgress(0, 0);
    taskbarPosition_ = -1;
    ProgressBar1->hide();
    Label1->show();
    ShowMenuBar(MainMenu1);
    Label3->hide();
    Label4->show();
}

void TForm1::restoreNormalWindow() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    ShowMenuBar(MainMenu1);
}

void TForm1::showDrawingInProgress(const ink::Raster& drawing) {
    // While the parameters window shows, effects run as its preview: their raster is a 200 x 200
    // cut, never the drawing.
    if (parametersWindowVisible()) return;
    if (Busy) {
        // At natural size only what is on screen is converted: a large drawing shown every few
        // rows would otherwise cost more than drawing it.
        Image2->resize(std::max(drawing.width(), 1), std::max(drawing.height(), 1));
        Image2->setPictureShownPart(drawing);
    } else {
        Image2->setPicture(drawing);
    }
    Image2->repaint();
}

void TForm1::clearDrawingPanel() {
    if (parametersWindowVisible()) return;
    Image2->setImage({});
    ScrollBox2->repaint();
}

// ---- cancel ----

bool TForm1::AskStop(const QString& title) {
    // Returns true only when the user answers Ok to the stop question.
    return askQuestion(Text(168), title);
}

void TForm1::Canceloperation1Click() {
    // During a batch this command does nothing; the batch window is left to handle stopping.
    if (batchWindowVisible()) return;
    if (!AskStop(Canceloperation1->text())) return;
    CancelRequest = true;
    // This command stops a batch as well, while Escape sets only CancelRequest.
    BatchStop = true;
    if (Form4 && TForm4::kBuilt) Form4->show();
}

void TForm1::EscapePressed() {
    // Escape asks to stop only while work is running.
    if (!Busy || batchWindowVisible()) return;
    if (!AskStop(Canceloperation1->text())) return;
    CancelRequest = true;
    if (Form4 && TForm4::kBuilt) Form4->show();
}

// ---- idle and activation ----

void TForm1::ApplicationIdle() {
    // Each idle moment clears the work flags. A cancel request therefore lasts only until the
    // outer message loop runs dry, and the next command starts clean.
    if (isVisible()) {
        CancelRequest = false;
        RunningEffect = 0;
        Busy = false;
        FrameRendering = false;
        // Once brush mode has ended, its mask is freed at the next idle moment.
        if (!RetouchBrushMode && !RetouchMask.empty()) RetouchMask.release();
    }
    // This runs only on the first idle moment after the window is visible, because firstIdle_ is
    // cleared at once.
    if (firstIdle_ && isVisible()) {
        firstIdle_ = false;
        // Without a window manager the window may never become active; its settings still
        // come before the language and the window style of this first idle moment.
        FormActivate();
        // The fade lets messages run, so it starts after this idle moment.
        QTimer::singleShot(0, this, [this] { FadeIn(); });
    }
    // The request to reopen the parameters window is honoured once and then cleared. It waits
    // until the main window is active and no batch window shows.
    if (isActiveWindow() && !batchWindowVisible() && state_.ReopenParameters && Form4 &&
        TForm4::kBuilt) {
        Form4->show();
        state_.ReopenParameters = false;
    }
    // Hides the icon highlight whenever the pointer is outside Panel1, which covers pointer exits
    // that Leave events miss.
    if (!Panel1->rect().contains(Panel1->mapFromGlobal(QCursor::pos()))) highlight->hide();
}

void TForm1::FadeIn() {
    // The language name "void" triggers language detection before the stored language is applied.
    if (LanguageName == "void") DetectLanguage();
    processMessages();
    ApplyStoredLanguage();
    if (const auto style = ink::StyleOfSkinNumber(SkinNumber)) SelectWindowStyle(*style);
    ScrollBox1->repaint();
    ScrollBox2->repaint();
    processMessages();
    // Shrinking by one pixel and growing back forces a resize pass while keeping the window's
    // final size unchanged.
    resize(width() - 1, height());
    resize(width() + 1, height());
    // There are 26 steps, taking the opacity from 0 to 250/255 at 5 ms each. After that the
    // opacity is set to exactly 1.0.
    for (int i = 0; i <= 25; ++i) {
        setWindowOpacity(i * 10 / 255.0);
        Pause(5);
        processMessages();
    }
    setWindowOpacity(1.0);
}

void TForm1::FormActivate() {
    // This runs once. The texture, frame colour and frame style defaults are set before the
    // settings are read, so values from the settings file replace them.
    if (!firstActivation_) return;
    firstActivation_ = false;
    engine_.params.finishing.TextureIndex = -1;
    engine_.params.finishing.TextureStrength = -1;
    engine_.frame.FrameFillColor = ink::RgbColour(0, 0, 0);
    engine_.frame.FrameLineColor = ink::RgbColour(255, 255, 255);
    engine_.frame.style = 1;
    // If the settings cannot be read, the status line is left as it was.
    if (!ReadSettingsFile()) return;
    SetStatusLine(QString::fromStdString(state_.ImageName));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    // The icons are repainted for a new palette only when icon[17] is set.
    if (event->type() == QEvent::PaletteChange && icon[17]) PaintIcons();
    QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Setup happens only on the first show; later shows just pass the event on.
    if (shown_) return;
    shown_ = true;
    // Idle moments: whenever the outermost message loop finds its queue empty.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            // Only the outermost loop counts as idle. Nested loops, such as a modal box's exec(),
            // do not reset the work flags halfway through.
            if (QThread::currentThread()->loopLevel() <= 1) ApplicationIdle();
        });
    FormResize();
    activateWindow();
    // Command line arguments are handled after the window is shown and laid out, so a picture they
    // load fits the final panel sizes.
    if (!CommandLine.isEmpty()) EvaluateCommandLine(CommandLine);
}

// ---- pictures from outside ----

void TForm1::LoadImageFile(const QString& fileName) {
    CancelRequest = true;
    CloseBrushWindow();
    // If loading fails, nothing else changes: the folder, the dialog file and the panels keep
    // their old values.
    if (!ink::LoadImageFile(state_, history_, fileName)) return;
    openDialogFile_ = fileName;
    PictureFolder = QFileInfo(fileName).absolutePath();
    ShowLoadedPicture();
}

void TForm1::DownloadPicture(const QString& url) {
    CancelRequest = true;
    CloseBrushWindow();
    setZoom(100);
    ink::Raster picture;
    {
        // The window stays responsive while the fetch runs; Busy keeps its commands idle.
        FetchProgressWindow progress(this, url);
        FetchProgressScope reporting(*httpGetter, progress);
        // Busy is restored on every way out: normal return, cancellation and rethrown errors.
        const bool wasBusy = Busy;
        Busy = true;
        try {
            picture = ink::DownloadImage(url.toStdString(), std::nullopt, *httpGetter);
        } catch (const ink::FetchCancelled&) {
            Busy = wasBusy;
            // The picture and the image name stay untouched, so a cancelled download leaves the
            // old picture in place.
            return;  // the user's choice: nothing to report, nothing changed
        } catch (...) {
            Busy = wasBusy;
            throw;
        }
        Busy = wasBusy;
    }
    // A downloaded picture takes the default image name rather than anything derived from the URL.
    state_.ImageName = ink::kDefaultImageName;
    ink::LoadSourcePicture(state_, history_, std::move(picture));
    ShowLoadedPicture();
}

void TForm1::ShowLoadedPicture() {
    DrawingUnsaved = false;              // the drawing is a plain copy of the new picture
    engine_.textOverlay.markNotShown();  // the backup belongs to the old drawing
    Label4->clear();
    // The zoom is reset and messages are processed before the status line and the pictures
    // refresh, so fitting works on the settled panel sizes.
    setZoom(100);
    processMessages();
    SetStatusLine(QString::fromStdString(state_.ImageName));
    RefreshPictures();
    FitOpenedPicture();
    ResetPreview();
}

void TForm1::EvaluateCommandLine(const QStringList& arguments) {
    // value(0) returns an empty string when there are no arguments, and that string is then
    // classified like any other.
    const QString first = arguments.value(0);
    Guarded([&] {
        switch (ink::ClassifyCommandLine(first.toStdString())) {
            case ink::CommandLineAction::WebPicture:
                DownloadPicture(first);
                break;
            case ink::CommandLineAction::Picture:
                LoadImageFile(first);
                break;
            case ink::CommandLineAction::ParameterFile: {
                // A parameter file that does not exist is reported instead of being loaded.
                if (!QFileInfo::exists(first)) {
                    showMessage("File not found");
                    break;
                }
                const ink::ParameterFileReport report = ink::LoadParameterFile(
                    std::filesystem::path(first.toStdString()), engine_.params);
                // The file's values are still applied when lines are missing; the message only
                // lists the missing lines.
                if (!report.complete())
                    showMessage(QString::fromStdString(report.missingLinesText()));
                break;
            }
            default:  // "-silent" never reaches a window: main() runs it headless
                break;
        }
    });
}

void TForm1::ScrollBox1FilesDropped(const QStringList& files) {
    // Drops are ignored while work runs. Only the first dropped file is opened.
    if (Busy || files.isEmpty()) return;
    Guarded([&] {
        // The current source is saved to history before it is replaced by the new file.
        history_.SaveToHistory(ink::HistoryKind::Source, state_.source, state_.ImageName);
        LoadImageFile(files.first());
    });
}

// ---- events ----

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Key events on the window handle drive KeyDown and KeyUp. Returning false lets them still
    // reach their normal targets.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && windowHandle() &&
        watched == windowHandle()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress)
            KeyDown(key);
        else
            KeyUp(key);
        return false;
    }
    if (watched == Client && type == QEvent::Resize) {
        FormResize();
        return false;
    }
    // In brush mode, Image2's mouse events go to RetouchEvent first. Other event types come back
    // false and fall through to ImageEvent.
    if (watched == Image2 && RetouchBrushMode && !CropMode && !DoubleClickGuard &&
        RetouchEvent(event))
        return true;
    if (watched == Image1 || watched == Image2)
        return ImageEvent(static_cast<TPictureImage*>(watched), event);
    if (watched == ResizeImage) return SplitterEvent(event);
    if (watched == Panel1) return IconBarEvent(event);
    // Clicking the zoom label swaps it for an edit box holding the current zoom, with the text
    // selected for typing.
    if (watched == Label2 && type == QEvent::MouseButtonPress) {
        SkinEdit1->setText(QString::number(zoom()));
        Label2->hide();
        SkinEdit1->show();
        SkinEdit1->setFocus();
        SkinEdit1->selectAll();
        return true;
    }
    if (watched == SkinEdit1 && type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bool ok = false;
            // Text that is not a whole number, or a number outside kZoomMin to kZoomMax, is
            // dropped. For example, "abc" leaves ok false and the slider unchanged.
            const int z = SkinEdit1->text().trimmed().toInt(&ok);
            if (ok && z >= ink::kZoomMin && z <= ink::kZoomMax) TrackBar3->setValue(z);
            HideZoomBox();
            return true;
        }
        if (key == Qt::Key_Escape) {
            HideZoomBox();
            return true;
        }
    }
    if (watched == ScrollBox1 || watched == ScrollBox2) {
        // Move and Enter events still pass on after hiding the zoom box.
        if (type == QEvent::MouseMove || type == QEvent::Enter) HideZoomBox();
        if (type == QEvent::Wheel) {
            WheelTurned(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        }
        if (watched == ScrollBox1 && type == QEvent::DragEnter) {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            // A drag is accepted only if it carries URLs. The drop handler then keeps only the
            // local files.
            if (drag->mimeData()->hasUrls()) drag->acceptProposedAction();
            return true;
        }
        if (watched == ScrollBox1 && type == QEvent::Drop) {
            QStringList files;
            for (const QUrl& url : static_cast<QDropEvent*>(event)->mimeData()->urls())
                if (url.isLocalFile()) files << url.toLocalFile();
            ScrollBox1FilesDropped(files);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm1::ImageEvent(TPictureImage* image, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            // While DoubleClickGuard is set, presses are swallowed without any action.
            if (DoubleClickGuard) return true;
            if (image == Image2 && ShowDrawingHint) {
                ShowDrawingHint = false;
                Image2->setToolTip({});
            }
            if (m->button() == Qt::RightButton) {
                PopupMenu(image, m->globalPosition().toPoint());
            } else if (m->button() == Qt::LeftButton) {
                const QPoint at = m->position().toPoint();
                // The left button chooses in this order: crop, then dragging text on Image2, then
                // panning. In brush mode a press on Image2 starts nothing here.
                if (CropMode)
                    CropPress(image, at);
                else if (image == Image2 && OverText(at) && !RetouchBrushMode)
                    TextDragPress();
                else if (!(image == Image2 && RetouchBrushMode))
                    PanPress(image, m->globalPosition().toPoint());
            }
            return true;
        }
        case QEvent::MouseMove: {
            // While a frame renders, pointer moves are consumed without updating the hover cursor.
            if (FrameRendering) return true;
            HideZoomBox();
            auto* m = static_cast<QMouseEvent*>(event);
            const QPoint at = m->position().toPoint();
            if (Selecting)
                CropMove(image, at);
            else if (TextDragging)
                TextDragMove(at);
            else if (Panning)
                PanMove(m->globalPosition().toPoint());
            else if (image == Image2 && !CropMode && !RetouchBrushMode)
                ShowHoverCursor(at);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            // Only the left button ends a crop, a text drag or a pan.
            if (m->button() != Qt::LeftButton) return true;
            if (Selecting)
                CropRelease(image, m->position().toPoint());
            else if (TextDragging)
                TextDragging = false;
            else if (Panning)
                PanRelease(image);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // A double click opens the full-screen preview, except in crop mode.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !CropMode)
                FullScreenPreview(image);
            return true;
        case QEvent::Wheel:
            WheelTurned(static_cast<QWheelEvent*>(event)->angleDelta().y());
            return true;
        default:
            return false;
    }
}

bool TForm1::SplitterEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return false;
    auto* m = static_cast<QMouseEvent*>(event);
    const int x = m->position().toPoint().x();
    if (type == QEvent::MouseButtonDblClick) {
        // A double click marks the offset as reset-pending. The release that follows then sets it
        // to 0 instead of measuring.
        SplitterOffset = ink::kSplitterResetPending;
    } else if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        splitterDragging_ = true;
    } else if (type == QEvent::MouseMove && splitterDragging_) {
        // A negative x means the pointer is left of the splitter, so the guide shows in ScrollBox1
        // at its width plus x; otherwise it shows in ScrollBox2 at x - 8. A guide of -1 hides it.
        ScrollBox1->setGuide(x < 0 ? ScrollBox1->width() + x : -1);
        ScrollBox2->setGuide(x < 0 ? -1 : x - 8);
    } else if (type == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
        splitterDragging_ = false;
        ScrollBox1->setGuide(-1);
        ScrollBox2->setGuide(-1);
        if (SplitterOffset == ink::kSplitterResetPending)
            SplitterOffset = 0;
        else
            SplitterOffset = Client->width() / 2 - ResizeImage->x() - x;
        FormResize();
    }
    // Every mouse event on the splitter is consumed here.
    return true;
}

bool TForm1::IconBarEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            MoveHighlight(p.x());
            // The zoom box hides once the pointer moves more than half its width plus 10 pixels
            // away from its centre.
            if (SkinEdit1->isVisible() &&
                std::abs(p.x() - SkinEdit1->geometry().center().x()) > SkinEdit1->width() / 2 + 10)
                HideZoomBox();
            return false;
        }
        case QEvent::Leave:
            highlight->hide();
            highlight->setProperty("icon", 0);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            // Press and release act only while the highlight shows, that is, while the pointer is
            // over an icon.
            if (!highlight->isVisible()) return false;
            auto* m = static_cast<QMouseEvent*>(event);
            // The icon numbers follow the design's left-to-right positions.
            int px = m->position().toPoint().x();
            // In right-to-left layouts the position is mirrored, so icon numbers keep their
            // left-to-right meaning.
            if (layoutDirection() == Qt::RightToLeft) px = Panel1->width() - 1 - px;
            const int x = Panel1->mapTo(Client, QPoint(px, 0)).x();
            const int n = ink::IconAt(x, layout_.icon15Left);
            if (event->type() == QEvent::MouseButtonPress) {
                pressedIcon_ = n;
                Guarded([&] { IconPressed(n, m->button()); });
            } else {
                // The release goes to the icon that was pressed, even if the pointer has since
                // moved to another icon.
                IconReleased(pressedIcon_, m->button());
                pressedIcon_ = 0;
            }
            return true;
        }
        default:
            return false;
    }
}

void TForm1::KeyDown(QKeyEvent* event) {
    const int key = event->key();
    // Escape typed in the zoom box is left for that box's own key handling.
    if (key == Qt::Key_Escape && !SkinEdit1->hasFocus()) {
        EscapePressed();
        return;
    }
    // Insert changes the window style once per key press; auto-repeats are ignored.
    if (key == Qt::Key_Insert && !event->isAutoRepeat()) {
        CycleWindowStyle();
        return;
    }
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (keypad && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        // Zoom repeat starts once per key press and is skipped while work runs or repeat is
        // already active. KeyUp stops it when the key is released.
        if (Busy || event->isAutoRepeat() || ZoomTimer->isActive()) return;
        StartZoomRepeat(key == Qt::Key_Plus ? ink::ZoomDirection::In : ink::ZoomDirection::Out);
    }
}

void TForm1::KeyUp(QKeyEvent* event) {
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (keypad && (key == Qt::Key_Plus || key == Qt::Key_Minus) && !event->isAutoRepeat())
        StopZoomRepeat();
}
