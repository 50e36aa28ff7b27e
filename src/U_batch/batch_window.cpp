/*
 * Runs a list of picture files through the main window's own conversion one at a time and writes
 * each drawing into the output folder. Button5Click drives a run. It opens files until one loads
 * and lets the user choose parameters once. Then, for each row, it calls OpenRow, ConvertLoaded
 * (which arms the host's render timer and spins WaitWhile until the busy flag clears) and
 * SaveImage. Fail records problems in failures_ and failedRows_. FinishRun keeps only the failed
 * rows and shows a summary, while StopRun clears the list and leaves closing to Timer1. running_,
 * stopRequested_ and the host's batch stop flag are shared by the buttons, closeEvent and the run
 * loop, so Cancel takes effect while the run sits inside WaitWhile.
 */
#include "U_batch/batch_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <new>

#include "U_Main/files/picture_files.h"
#include "U_batch/batch_output.h"
#include "U_graphics/effect_host.h"
#include "U_languages/texts.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

// The four extensions HasWrittenFormatExtension recognises, each listed in lower and upper case.
const char* const kAddFilesFilter =
    "All Image Files (*.jpg *.jpeg *.png *.bmp *.JPG *.JPEG *.PNG *.BMP);;"
    "PNG Image Files (*.png *.PNG);;BMP Image Files (*.bmp *.BMP);;"
    "JPEG Image Files (*.jpg *.jpeg *.JPG *.JPEG)";

// The folder of a file, ending in a separator as the output folder does.
QString FolderOf(const QString& file) {
    // For example "/pics/a.png" gives "/pics/", with separators converted to the platform's own.
    return QDir::toNativeSeparators(QFileInfo(file).absolutePath() + "/");
}

QString ErrorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

// The real Qt dialogs; tests replace these members with functions that answer at once. openFiles
// passes an empty caption, so the dialog shows its default title.
ink::BatchDialogs ink::BatchDialogs::Standard() {
    BatchDialogs d;
    d.openFiles = [](QWidget* parent, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileNames(parent, QString(), folder, filter);
    };
    d.chooseFolder = [](QWidget* parent, const QString& title, const QString& folder) {
        return QFileDialog::getExistingDirectory(parent, title, folder);
    };
    d.message = [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box.exec();
    };
    return d;
}

// Timer1 is single-shot because Button4Click and StopRun each start it for one delayed close. The
// cancel request starts cleared, as showEvent and closeEvent also leave it.
TForm2::TForm2(ink::BatchWindowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), host_(host) {
    setObjectName("Form2");
    CreateControls();
    Timer1.setSingleShot(true);
    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    host_.effects().setCancelRequested(false);
    applyTexts();
}

void TForm2::CreateControls() {
    auto* column = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setMinimumSize(460, 220);
    ListBox1->setAcceptDrops(true);
    ListBox1->viewport()->setAcceptDrops(true);
    // Drag and drop events arrive at the scroll area's viewport, but key presses go to the list
    // itself, so both are filtered; Edit1 is filtered for its focus-out.
    ListBox1->viewport()->installEventFilter(this);
    ListBox1->installEventFilter(this);
    Label1->setBuddy(ListBox1);
    column->addWidget(Label1);
    column->addWidget(ListBox1, 1);

    Label2 = new QLabel(this);
    column->addWidget(Label2);
    auto* folderRow = new QHBoxLayout;
    Edit1 = new QLineEdit(this);
    Edit1->installEventFilter(this);
    Label2->setBuddy(Edit1);
    Button2 = new QPushButton("...", this);
    Button2->setFixedWidth(32);
    folderRow->addWidget(Edit1, 1);
    folderRow->addWidget(Button2);
    column->addLayout(folderRow);

    CheckBox1 = new QCheckBox(this);
    column->addWidget(CheckBox1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(true);
    ProgressBar1->setFormat("%v / %m");
    ProgressBar1->hide();
    StatusLabel = new QLabel(this);
    StatusLabel->setWordWrap(true);
    StatusLabel->hide();
    column->addWidget(ProgressBar1);
    column->addWidget(StatusLabel);

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(this);
    Button4 = new QPushButton(this);
    Button5 = new QPushButton(this);
    Button5->setDefault(true);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(Button4);
    buttons->addWidget(Button5);
    column->addLayout(buttons);

    QObject::connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    QObject::connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    QObject::connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    QObject::connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    resize(540, 420);
}

void TForm2::applyTexts() {
    setWindowTitle(Text(36));
    Label1->setText(Text(33));
    Label2->setText(Text(34));
    CheckBox1->setText(Text(35));
    Button1->setText(Text(37));
    Button4->setText(Text(38));
    Button5->setText(Text(39));
}

QStringList TForm2::files() const {
    QStringList list;
    for (int i = 0; i < ListBox1->count(); ++i) list << ListBox1->item(i)->text();
    return list;
}

void TForm2::addFiles(const QStringList& paths) {
    for (const QString& path : paths) ListBox1->addItem(path);
}

// ---- list editing ----

void TForm2::Button1Click() {
    // Refused while the main window converts or a run is on. lastFolder_ makes the next dialog
    // open where the last chosen file lies, and the output folder is filled in only when it is
    // still empty.
    if (host_.effects().busy() || running_) return;
    const QStringList chosen = dialogs.openFiles(this, lastFolder_, kAddFilesFilter);
    if (chosen.isEmpty()) return;
    addFiles(chosen);
    lastFolder_ = QFileInfo(chosen.last()).absolutePath();
    if (Edit1->text().isEmpty()) Edit1->setText(FolderOf(chosen.last()));
}

void TForm2::Button2Click() {
    if (host_.effects().busy() || running_) return;
    const QString folder = dialogs.chooseFolder(this, "Select a directory", Edit1->text());
    if (folder.isEmpty()) return;
    // cleanPath drops any trailing separator, so exactly one is added back: "/out/" and "/out"
    // both give "/out/".
    Edit1->setText(QDir::toNativeSeparators(QDir::cleanPath(folder) + "/"));
}

void TForm2::Edit1Exit() {
    // A typed path that is not an existing folder is cleared when focus leaves. Button5Click
    // checks again, since the folder can disappear later.
    if (!QFileInfo(Edit1->text()).isDir()) Edit1->clear();
}

void TForm2::FilesDropped(const QStringList& paths) {
    if (running_ || paths.isEmpty()) return;
    addFiles(paths);
    // The default output folder comes from row 0 of the list, which is the first dropped file only
    // when the list was empty before.
    if (Edit1->text().isEmpty()) Edit1->setText(FolderOf(ListBox1->item(0)->text()));
}

void TForm2::ListBox1KeyDelete() {
    if (running_) return;
    // Deleting a QListWidgetItem takes it out of the list.
    for (QListWidgetItem* item : ListBox1->selectedItems()) delete item;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == ListBox1->viewport() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove)) {
        auto* drag = static_cast<QDropEvent*>(event);
        // Drag enter and move are consumed even when refused, so the list's own drag handling
        // never runs; only URL drags outside a run are accepted.
        if (drag->mimeData()->hasUrls() && !running_) drag->acceptProposedAction();
        return true;
    }
    if (watched == ListBox1->viewport() && type == QEvent::Drop) {
        QStringList paths;
        for (const QUrl& url : static_cast<QDropEvent*>(event)->mimeData()->urls())
            if (url.isLocalFile()) paths << url.toLocalFile();
        FilesDropped(paths);
        return true;
    }
    if (watched == ListBox1 && type == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        ListBox1KeyDelete();
        return true;
    }
    // Focus-out is not consumed, so the line edit still handles it after Edit1Exit.
    if (watched == Edit1 && type == QEvent::FocusOut) Edit1Exit();
    return QWidget::eventFilter(watched, event);
}

// ---- window events ----

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Activating this window clears any batch stop left set and turns off the main window's
        // rotate shortcuts; closeEvent turns them back on.
        host_.setBatchStop(false);
        host_.setRotateShortcuts(false);
    }
    QWidget::changeEvent(event);
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    host_.effects().setCancelRequested(false);
    raise();
}

void TForm2::closeEvent(QCloseEvent* event) {
    if (running_) {
        // Closing during a run is the Cancel button; the close timer closes once it has stopped.
        Button4Click();
        event->ignore();
        return;
    }
    host_.effects().setCancelRequested(false);
    host_.effects().setBusy(false);
    host_.setRotateShortcuts(true);
    event->accept();
    // Set by StopRun, so a stopped run's failures are reported only after the window has closed.
    if (summaryPending_) {
        summaryPending_ = false;
        ShowSummary();
    }
}

void TForm2::Button4Click() {
    host_.effects().setCancelRequested(true);
    host_.setBatchStop(true);
    if (running_) stopRequested_ = true;
    // Outside a run the window closes one second later through Timer1Timer; during a run, StopRun
    // restarts the timer.
    Timer1.start(1000);
}

void TForm2::Timer1Timer() {
    Timer1.stop();
    // stopRequested_ keeps a Cancel in force for the run after the host flag is cleared here.
    host_.setBatchStop(false);
    if (running_) return;  // the run closes the window itself once it has stopped
    close();
}

// ---- the run ----

bool TForm2::stopping() const {
    // stopRequested_ covers Cancel in this window and lasts until the next run; batchStop covers a
    // stop set from the main window.
    return stopRequested_ || host_.batchStop();
}

void TForm2::WaitWhile(const std::function<bool()>& keepWaiting) {
    // Messages run without ever waiting for one: the main window's idle moment comes only when
    // its loop waits, and it would clear the busy flag the run is waiting on.
    while (keepWaiting()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The condition is checked again after the events, so no sleep follows once the wait is
        // over; the 2 ms sleep keeps the loop from spinning the CPU.
        if (keepWaiting()) QThread::msleep(2);
    }
}

// The list's add and delete paths refuse while running_, so the row indices kept in failedRows_
// stay valid until FinishRun uses them.
void TForm2::Fail(int row, const QString& reason) {
    QListWidgetItem* item = ListBox1->item(row);
    failures_.push_back({item->text(), reason});
    failedRows_.push_back(row);
    item->setForeground(QColor(200, 40, 40));
    item->setToolTip(reason);
    StatusLabel->setText(QString("%1: %2").arg(QFileInfo(item->text()).fileName(), reason));
    StatusLabel->show();
}

bool TForm2::OpenRow(int row) {
    const QString file = ListBox1->item(row)->text();
    // bad_alloc is caught first because it derives from std::exception and gets its own message;
    // exceptions of other types pass on to the caller.
    try {
        host_.openImage(file);
    } catch (const std::bad_alloc&) {
        Fail(row, "There is not enough memory to open this picture.");
        return false;
    } catch (const std::exception& e) {
        Fail(row, ErrorText(e));
        return false;
    }
    // Loading stops a running preview with the cancel request; the run's conversions must start.
    host_.effects().setCancelRequested(false);
    return true;
}

TForm2::Outcome TForm2::ConvertLoaded(int row) {
    ink::EffectHost& fx = host_.effects();
    host_.armRenderTimer(100);
    // Busy is set before the wait so the wait condition holds until the conversion clears it. A
    // finished conversion leaves busy false, and the wait ends with Converted.
    fx.setBusy(true);
    // The conversion runs inside this wait, started by the render timer, and clears the busy
    // flag when drawing, frame and text are done. The timer is disarmed from its tick on, so
    // busy with no timer armed means the conversion broke off with an error.
    WaitWhile([&] { return fx.busy() && host_.renderTimerArmed() && !stopping(); });
    // Stopping is checked first, so a stop wins even over a conversion that has just finished.
    if (stopping()) {
        // A stop before the conversion started, or one it has not obeyed: nothing is saved.
        host_.disarmRenderTimer();
        fx.setBusy(false);
        return Outcome::Stopped;
    }
    if (fx.busy()) {
        fx.setBusy(false);
        Fail(row, "The conversion did not finish.");
        return Outcome::Failed;
    }
    return Outcome::Converted;
}

// For example folder "/out/" and input "/in/a.png" give "/out/Inkmorphosis - a.png", written as
// PNG.
void TForm2::SaveImage(int row) {
    const QString input = ListBox1->item(row)->text();
    const std::string output =
        ink::BatchOutputName(Edit1->text().toStdString(), input.toStdString());
    host_.effects().processMessages();
    // An existing file is kept unless CheckBox1 is checked; that skip is not recorded as a
    // failure.
    if (QFileInfo::exists(QString::fromStdString(output)) && !CheckBox1->isChecked()) return;
    try {
        ink::WriteFileAtomically(
            output, ink::EncodeBatchOutput(host_.drawing(), ink::BatchOutputFormat(output)));
    } catch (const std::exception& e) {
        // A failed write is recorded, and the run goes on with the next row.
        Fail(row, ErrorText(e));
    }
}

void TForm2::ShowProgress(int finished, int total) {
    // The range is set on every call; with the "%v / %m" format, 3 of 10 shows as "3 / 10".
    ProgressBar1->setRange(0, total);
    ProgressBar1->setValue(finished);
    ProgressBar1->show();
}

void TForm2::Button5Click() {
    ink::EffectHost& fx = host_.effects();
    if (fx.busy() || running_) return;
    const int count = ListBox1->count();
    // An empty list just closes the window.
    if (count == 0) {
        close();
        return;
    }
    if (!QFileInfo(Edit1->text()).isDir()) {
        // Nothing would be written: better said now than after the parameters are chosen.
        dialogs.message(
            this, Text(36),
            Edit1->text().isEmpty()
                ? QString("Choose the output directory first.")
                : QString("The output directory does not exist:\n%1").arg(Edit1->text()));
        return;
    }
    SetRunning(true);
    stopRequested_ = false;
    failures_.clear();
    failedRows_.clear();
    StatusLabel->clear();
    StatusLabel->hide();
    // An empty QBrush puts back the default colour of rows that failed in an earlier run.
    for (int i = 0; i < count; ++i) ListBox1->item(i)->setForeground(QBrush());
    fx.setCancelRequested(false);
    host_.hideParametersWindow();

    // The parameters are chosen on the first file that opens.
    int first = 0;
    while (first < count && !OpenRow(first)) ++first;
    // With the timer disarmed, no conversion tick runs before the parameters are chosen.
    host_.disarmRenderTimer();
    ShowProgress(first, count);
    // Every file failed to open: FinishRun keeps them all and shows the summary.
    if (first == count) {
        FinishRun();
        return;
    }
    host_.chooseParameters();
    host_.hideParametersWindow();

    for (int i = first; i < count; ++i) {
        ListBox1->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        ListBox1->scrollToItem(ListBox1->item(i));
        if (stopping()) return StopRun();
        // Row `first` is already loaded, so it is not opened again. A row that fails to open still
        // counts toward the progress.
        if (i > first && !OpenRow(i)) {
            ShowProgress(i + 1, count);
            continue;
        }
        const Outcome outcome = ConvertLoaded(i);
        if (outcome == Outcome::Stopped) return StopRun();
        // A Failed outcome saves nothing, and the run moves on.
        if (outcome == Outcome::Converted) SaveImage(i);
        if (stopping()) return StopRun();
        ShowProgress(i + 1, count);
    }
    FinishRun();
}

void TForm2::SetRunning(bool on) {
    running_ = on;
    // While files are converted the list and its settings stay as they are; Cancel stays.
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, Button5, Edit1, CheckBox1})
        w->setEnabled(!on);
}

void TForm2::FinishRun() {
    SetRunning(false);
    host_.hideParametersWindow();
    ProgressBar1->hide();
    if (failures_.empty()) {
        ListBox1->clear();
        StatusLabel->hide();
        close();
        return;
    }
    // What could not be converted stays in the list, to be tried again.
    for (int i = ListBox1->count() - 1; i >= 0; --i)
        if (std::find(failedRows_.begin(), failedRows_.end(), i) == failedRows_.end())
            delete ListBox1->takeItem(i);
    ShowSummary();
}

void TForm2::StopRun() {
    SetRunning(false);
    // A stopped run clears every row, failed ones included; only failures_ keeps them, for the
    // summary that closeEvent shows.
    ListBox1->clear();
    ProgressBar1->hide();
    StatusLabel->hide();
    summaryPending_ = !failures_.empty();
    Timer1.start(1000);
}

void TForm2::ShowSummary() {
    // Each failure shows its file on one line and its reason indented on the next.
    QString text = QString("%1 of the files could not be converted:\n").arg(failures_.size());
    for (const ink::BatchFailure& f : failures_) text += "\n" + f.file + "\n    " + f.reason;
    dialogs.message(this, Text(36), text);
}
