/*
 * Runs the script window. A QTableWidget shows the ScriptGrid's rows from 1 on (grid row 0 is the
 * header), and the hidden column 6 holds each row's code. Rows are filled from the row menu,
 * either with the current style and its visible slider values or with a panel operation. Single
 * values are edited through the dialogs hooks, and scripts are loaded and saved as *.ikr files.
 * The run button or Enter starts ScriptTimer, and RunScript then plays each row that has a code,
 * in order, on the main window through ScriptWindowHost. It waits for each style row's drawing,
 * then restores the original source and the windows in EndRun.
 */
#include "U_script/script_window.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <stdexcept>

#include "U_Main/files/picture_files.h"
#include "U_Main/pipeline/engine_state.h"
#include "U_Main/pipeline/source_commands.h"
#include "U_controls/style_catalogue.h"
#include "U_graphics/effect_host.h"
#include "U_languages/texts.h"

namespace {

QString Text(int n) {
    return QString::fromStdString(ink::text(n));
}

std::string Std(const QString& s) {
    return s.toStdString();
}

const char* const kScriptFilter = "Inkmorphosis script file (*.ikr)";

// The operations of the row menu, in its order; the two rotations are there but hidden.
constexpr int kMenuOperations[] = {ink::kStoreLeft,     ink::kStoreRight,  ink::kRetrieveLeft,
                                   ink::kRetrieveRight, ink::kSwap,        ink::kRestoreSource,
                                   ink::kResizeLeft,    ink::kResizeRight, ink::kAutomaticContrast,
                                   ink::kRotateRight,   ink::kRotateLeft};

// A menu caption without its accelerator mark.
QString Caption(int textNumber) {
    QString caption = Text(textNumber);
    // The '&' would otherwise show literally in the grid cell.
    caption.remove('&');
    return caption;
}

// A script row the run cannot read: the run ends with the usual restoration.
struct ScriptRowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Script files are UTF-8 when written here; older ones are in a Windows ANSI code page, which for
// the Latin scripts Latin-1 reads closely enough (captions are only informative).
QString DecodeScriptText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence makes the whole file read as Latin-1, one character per byte.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

}  // namespace

// Each hook the window uses for its dialogs wraps Qt's standard dialog; an empty string or nullopt
// means the user cancelled.
ink::ScriptDialogs ink::ScriptDialogs::Standard() {
    ScriptDialogs d;
    d.input = [](QWidget* parent, const QString& title, const QString& label,
                 const QString& value) -> std::optional<QString> {
        bool ok = false;
        const QString text =
            QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    d.confirm = [](QWidget* parent, const QString& text) {
        // Anything but Ok, including Cancel, gives false.
        return QMessageBox::question(parent, "?", text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    };
    d.openFile = [](QWidget* parent, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
    };
    d.saveFile = [](QWidget* parent, const QString& filter) {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(filter);
        // The .ikr suffix is added when the typed name has none.
        dialog.setDefaultSuffix("ikr");
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    };
    d.error = [](QWidget* parent, const QString& text) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(), text);
    };
    // popup returns at once; the chosen action runs later through its own connection.
    d.popup = [](QMenu* menu, QPoint at) { menu->popup(at); };
    return d;
}

TForm14::TForm14(ink::ScriptWindowHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), host_(host) {
    setObjectName("Form14");
    CreateControls();
    CreateRowMenu();
    ClickGuard.setSingleShot(true);
    // Mouse releases on the grid are ignored for the first second after the window is made.
    ClickGuard.start(1000);
    ScriptTimer.setSingleShot(true);
    QObject::connect(&ScriptTimer, &QTimer::timeout, this, [this] { RunScript(); });
    applyTexts();
}

void TForm14::CreateControls() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 4, 4);
    MainMenu1 = new QMenuBar(this);
    Newscript1 = MainMenu1->addAction(QString());
    Loadscript1 = MainMenu1->addAction(QString());
    Savescript1 = MainMenu1->addAction(QString());
    QObject::connect(Newscript1, &QAction::triggered, this, [this] { NewScript(); });
    QObject::connect(Loadscript1, &QAction::triggered, this, [this] { LoadScript(); });
    QObject::connect(Savescript1, &QAction::triggered, this, [this] { SaveScript(); });
    column->setMenuBar(MainMenu1);

    StringGrid1 = new QTableWidget(this);
    StringGrid1->setColumnCount(ink::kScriptColumns);
    // No in-place editing: cells change only through the row menu and the value dialog.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->verticalHeader()->setDefaultSectionSize(19);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->horizontalHeader()->setHighlightSections(false);
    StringGrid1->setColumnHidden(ink::kScriptCodeColumn, true);
    // Widths are counted in the font's 'A' advance, so they follow the font size.
    const int a = QFontMetrics(font()).horizontalAdvance('A');
    StringGrid1->setColumnWidth(0, 40 * a);
    for (int c = 1; c <= 5; ++c) StringGrid1->setColumnWidth(c, 4 * a);
    // Releases on the table's viewport are caught in eventFilter, which opens the row menu or the
    // value dialog.
    StringGrid1->viewport()->installEventFilter(this);
    column->addWidget(StringGrid1, 1);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setDefault(true);
    QObject::connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    column->addWidget(SpeedButton1);
    resize(40 * a + 20 * a + 60, 476);
}

void TForm14::CreateRowMenu() {
    PopupMenu1 = new QMenu(this);
    // applyTexts relies on this order: the add-effect action first, the operations between two
    // separators, then Delete and Insert last.
    PopupMenu1->addAction(QString(), this, [this] { AddCurrentEffect(); });
    PopupMenu1->addSeparator();
    int i = 0;
    for (int code : kMenuOperations) {
        QAction* action =
            PopupMenu1->addAction(QString(), this, [this, code] { AddOperation(code); });
        action->setVisible(code != ink::kRotateLeft && code != ink::kRotateRight);
        // Kept apart from actions() because the separators count as actions there.
        operationActions_[i++] = action;
    }
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QString(), this, [this] { DeleteLine(); });
    PopupMenu1->addAction(QString(), this, [this] { InsertLine(); });
}

void TForm14::applyTexts() {
    setWindowTitle(Text(208));
    Newscript1->setText(Text(209));
    Loadscript1->setText(Text(210));
    Savescript1->setText(Text(211));
    SpeedButton1->setText(Text(227));
    const QList<QAction*> actions = PopupMenu1->actions();
    actions.first()->setText(Text(212));
    for (size_t i = 0; i < std::size(kMenuOperations); ++i)
        operationActions_[i]->setText(Text(ink::ActionCaptionText(kMenuOperations[i])));
    // actions() includes the separators, so these two are the Delete and Insert actions added
    // last.
    actions[actions.size() - 2]->setText(Text(223));
    actions.last()->setText(Text(224));
    // The header caption follows the language, so grid row 0 is rewritten before ShowGrid.
    grid_.setHeader(Std(Text(226)));
    ShowGrid();
}

// ---- the grid ----

void TForm14::ShowGrid() {
    const int rows = grid_.rowCount() - 1;  // grid row 0 is the header
    StringGrid1->setRowCount(rows);
    for (int c = 0; c < grid_.columnCount(); ++c) {
        StringGrid1->setHorizontalHeaderItem(
            c, new QTableWidgetItem(QString::fromStdString(grid_.cell(c, 0))));
        for (int r = 1; r <= rows; ++r) {
            const QString text = QString::fromStdString(grid_.cell(c, r));
            QTableWidgetItem* item = StringGrid1->item(r - 1, c);
            // Items are made once and reused, and their text is set only when it differs.
            if (!item) StringGrid1->setItem(r - 1, c, item = new QTableWidgetItem);
            if (item->text() != text) item->setText(text);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
    }
    // Grid row n is table row n - 1.
    StringGrid1->setCurrentCell(currentRow_ - 1, 0);
}

void TForm14::setCurrentRow(int row) {
    // With 50 grid rows, the current row stays within 1..49, the rows below the header.
    currentRow_ = std::clamp(row, 1, grid_.rowCount() - 1);
    StringGrid1->setCurrentCell(currentRow_ - 1, 0);
}

int TForm14::CellValue(int column, int row) const {
    int value = 0;
    // Thrown as ScriptRowError, which RunScript catches to end the run with this message.
    if (!ink::CellInteger(grid_.cell(column, row), value))
        throw ScriptRowError("Row " + std::to_string(row) + " of the script: '" +
                             grid_.cell(column, row) + "' is not a whole number.");
    return value;
}

void TForm14::AddCurrentEffect() {
    const ink::ParameterStore& p = host_.engine().params;
    const auto lookup = [](int n) { return ink::text(n); };
    // Column 0 gets the caption of the selected style row; column 6 below gets the style number
    // that RunRow reads back.
    grid_.setCell(0, currentRow_, ink::StyleRowText(p.selectedRow(), lookup));
    for (int n = 1; n <= ink::kSliderCount; ++n)
        grid_.setCell(n, currentRow_,
                      ink::CatalogueSlider(p.CurrentStyle, n).visible ? std::to_string(p.slider(n))
                                                                      : std::string());
    grid_.setCell(ink::kScriptCodeColumn, currentRow_, std::to_string(p.CurrentStyle));
    // The next row becomes current, so repeated adds fill consecutive rows; at the last row it
    // stays.
    currentRow_ = std::min(currentRow_ + 1, grid_.rowCount() - 1);
    ShowGrid();
}

void TForm14::AddOperation(int code) {
    std::string width, height;
    // Only the two resize operations take values, x and y; for either panel the defaults offered
    // are the current source size.
    if (code == ink::kResizeLeft || code == ink::kResizeRight) {
        const ink::Raster& source = host_.state().source;
        const QString title = "Resize image";
        const auto x = dialogs.input(this, title, "x = ", QString::number(source.width()));
        if (!x) return;
        const auto y = dialogs.input(this, title, "y = ", QString::number(source.height()));
        if (!y) return;
        bool okX = false, okY = false;
        const int w = x->trimmed().toInt(&okX), h = y->trimmed().toInt(&okY);
        // Cancelling either dialog, a non-number, or a size of 0 or less leaves the row unchanged.
        if (!okX || !okY || w <= 0 || h <= 0) return;
        width = std::to_string(w);
        height = std::to_string(h);
    }
    // The row is cleared first so slider values left from an earlier style row do not remain in
    // columns 3..5.
    grid_.clearRow(currentRow_);
    grid_.setCell(0, currentRow_, Std(Caption(ink::ActionCaptionText(code))));
    grid_.setCell(1, currentRow_, width);
    grid_.setCell(2, currentRow_, height);
    grid_.setCell(ink::kScriptCodeColumn, currentRow_, std::to_string(code));
    ShowGrid();
}

void TForm14::InsertLine() {
    // The grid grows by one row and the current row is emptied; DeleteLine below keeps the count
    // and empties the last row instead.
    grid_.insertLine(currentRow_);
    ShowGrid();
}

void TForm14::DeleteLine() {
    grid_.deleteLine(currentRow_);
    ShowGrid();
}

void TForm14::NewScript() {
    if (!dialogs.confirm(this, Text(225))) return;
    // The header and the row count are kept.
    grid_.clearBody();
    currentRow_ = 1;
    ShowGrid();
}

void TForm14::LoadScript() {
    const QString file = dialogs.openFile(this, kScriptFilter);
    if (file.isEmpty()) return;
    try {
        const ink::Bytes bytes = ink::ReadWholeFile(Std(file));
        const QString text = DecodeScriptText(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        // Read whole before anything changes: a broken file leaves the script as it was.
        ink::ScriptGrid loaded = ink::LoadStringGrid(text.toStdString());
        grid_ = std::move(loaded);
        // A loaded script with fewer rows pulls the current row up to its last row.
        currentRow_ = std::min(currentRow_, grid_.rowCount() - 1);
        ShowGrid();
    } catch (const std::exception& e) {
        // Read and format errors end here, with the file name shown and the grid untouched.
        dialogs.error(this, file + ":\n" + QString::fromUtf8(e.what()));
    }
    // Guards the grid against the mouse release that closes the dialog; a cancelled dialog returns
    // before this line.
    ClickGuard.start(500);
}

void TForm14::SaveScript() {
    const QString file = dialogs.saveFile(this, kScriptFilter);
    if (file.isEmpty()) return;
    // The grid's text is UTF-8, which DecodeScriptText reads back first.
    const std::string text = ink::SaveStringGrid(grid_);
    try {
        ink::WriteFileAtomically(Std(file), ink::Bytes(text.begin(), text.end()));
    } catch (const std::exception& e) {
        // A failed write is reported, and the script in the window stays as it is.
        dialogs.error(this, QString::fromUtf8(e.what()));
    }
}

bool TForm14::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QModelIndex at = StringGrid1->indexAt(m->position().toPoint());
        // Table row r is grid row r + 1.
        if (at.isValid())
            StringGrid1MouseUp(at.column(), at.row() + 1, m->button(),
                               m->globalPosition().toPoint());
        // Returning false lets the table handle the release too, so the row still gets selected.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm14::StringGrid1MouseUp(int column, int row, Qt::MouseButton button, QPoint globalPos) {
    // The release that closes a file dialog must not act on the grid.
    if (ClickGuard.isActive() || running_) return;
    currentRow_ = std::clamp(row, 1, grid_.rowCount() - 1);
    // In the caption column a left click opens the row menu and other buttons do nothing. Any
    // other visible column opens the value dialog, whatever the button.
    if (column == 0) {
        if (button == Qt::LeftButton) dialogs.popup(PopupMenu1, globalPos);
        return;
    }
    EditValue(column, currentRow_);
}

void TForm14::EditValue(int column, int row) {
    const auto answer =
        dialogs.input(this, Text(208), "# = ", QString::fromStdString(grid_.cell(column, row)));
    int value = 0;
    // Accepted values are stored normalized, so "+07" becomes "7"; Cancel or a non-number leaves
    // the cell as it was.
    if (answer && ink::CellInteger(Std(answer->trimmed()), value)) {
        grid_.setCell(column, row, std::to_string(value));
        int code = 0;
        // A row without a valid code loses the value again. A style row (code below 100) is loaded
        // into the main window's parameters at once, and an operation row only keeps the value.
        if (!ink::CellInteger(grid_.cell(ink::kScriptCodeColumn, row), code))
            grid_.setCell(column, row, {});  // an empty row takes no values
        else if (code < 100)
            LoadRowIntoParameters(row);
    }
    ShowGrid();
    StringGrid1->setCurrentCell(row - 1, 0);
}

void TForm14::LoadRowIntoParameters(int row) {
    int code = 0;
    ink::CellInteger(grid_.cell(ink::kScriptCodeColumn, row), code);
    // Codes outside 0 .. kStyleCount - 1 fall back to the no-effect style, as RunRow does.
    const int style = code >= 0 && code < ink::kStyleCount ? code : ink::kNoEffectStyle;
    host_.chooseStyleRow(ink::RowOfStyle(style));
    for (int n = 1; n <= ink::kSliderCount; ++n) {
        int value = 0;
        // A slider cell that does not hold a number leaves that slider unchanged.
        if (ink::CellInteger(grid_.cell(n, row), value)) host_.engine().params.setSlider(n, value);
    }
}

void TForm14::keyPressEvent(QKeyEvent* event) {
    // An Enter that reaches the window starts the run, as the button does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SpeedButton1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm14::DockTo(int top, int parametersLeft) {
    // Places the window so its right edge meets the parameters window's left edge at the given
    // top; EndRun does the reverse.
    move(parametersLeft - frameGeometry().width(), top);
}

// ---- the run ----

void TForm14::SpeedButton1Click() {
    ink::EffectHost& fx = host_.effects();
    // Does nothing while a run is going, an effect is busy, or a run is already scheduled.
    if (running_ || fx.busy() || ScriptTimer.isActive()) return;
    // Stops a running preview; the idle main window clears the request before the run starts.
    fx.setCancelRequested(true);
    fx.processMessages();
    // The run starts one second later, in RunScript.
    ScriptTimer.start(1000);
}

void TForm14::RunScript() {
    ink::EffectHost& fx = host_.effects();
    // Checked again because the main window may have become busy during the second's wait.
    if (running_ || fx.busy()) return;
    running_ = true;
    fx.setCancelRequested(true);
    fx.processMessages();
    host_.setSaveInProgressEnabled(false);
    QWidget* parameters = host_.parametersWindow();
    // Both windows are made all but transparent for the run; EndRun restores full opacity.
    setWindowOpacity(1 / 255.0);
    if (parameters) parameters->setWindowOpacity(1 / 255.0);

    // A copy of the source taken before any row runs; restore-source rows and the end of the run
    // both go back to it.
    const ink::Raster original = host_.state().source;
    ink::FinishingOptions& finishing = host_.engine().params.finishing;
    const bool frame = finishing.addFrame, text = finishing.addText, texture = finishing.texture;
    // The finishing options are switched off so each row draws without frame, text or texture;
    // they are put back after the loop.
    finishing.addFrame = finishing.addText = finishing.texture = false;
    host_.showWaitingPicture(true);

    bool stopped = false;
    try {
        // The loop ends at the first row whose drawing did not finish.
        for (int row = 1; row < grid_.rowCount() && !stopped; ++row) {
            // Rows with an empty code cell are skipped, so blank rows can sit between steps.
            if (grid_.cell(ink::kScriptCodeColumn, row).empty()) continue;
            setCurrentRow(row);
            stopped = !RunRow(row, CellValue(ink::kScriptCodeColumn, row), original);
        }
    } catch (const std::exception& e) {
        stopped = true;
        dialogs.error(this, QString::fromUtf8(e.what()));
    }

    finishing.addFrame = frame;
    finishing.addText = text;
    finishing.texture = texture;
    // The extra pass is made only when every row finished and at least one finishing option is on.
    if (!stopped && (frame || text || texture)) {
        // The finished drawing gets its frame, text and texture as style 14 on its own.
        host_.swapPictures();
        host_.chooseStyleRow(ink::RowOfStyle(ink::kNoEffectStyle));
        fx.processMessages();
        DrawAndWait();
    }
    // Every run, stopped or not, ends with the source put back to the copy taken at the start.
    ink::RestoreSourceBitmap(original, host_.state(), host_.history());
    host_.picturesChanged(true);
    EndRun();
}

bool TForm14::RunRow(int row, int code, const ink::Raster& original) {
    ink::MainState& state = host_.state();
    ink::History& history = host_.history();
    // Codes below 100 are style rows; anything else is a panel operation.
    if (code < 100) {
        const int style = code >= 0 && code < ink::kStyleCount ? code : ink::kNoEffectStyle;
        host_.chooseStyleRow(ink::RowOfStyle(style));
        for (int n = 1; n <= ink::kSliderCount; ++n)
            if (!grid_.cell(n, row).empty()) host_.engine().params.setSlider(n, CellValue(n, row));
        host_.effects().processMessages();
        // A style row's result is whether its drawing finished; operation rows always let the run
        // go on.
        return DrawAndWait();
    }
    switch (code) {
        case ink::kResizeLeft:
            // An empty or non-number size cell throws; sizes below 2 are refused without a message
            // and the run goes on.
            ink::ResizeLeftImage(CellValue(1, row), CellValue(2, row), state, history);
            // picturesChanged gets true where the row changed the source image.
            host_.picturesChanged(true);
            break;
        case ink::kResizeRight:
            ink::ResizeRightImage(CellValue(1, row), CellValue(2, row), state, history);
            host_.picturesChanged(false);
            break;
        case ink::kAutomaticContrast: {
            ink::EffectHost& fx = host_.effects();
            fx.setBusy(true);
            fx.setWaitCursor(true);
            ink::AutomaticContrast(state, history, ink::kScriptContrast);
            fx.setWaitCursor(false);
            fx.setBusy(false);
            host_.picturesChanged(false);
            break;
        }
        case ink::kRotateLeft:
            host_.rotateLeft();
            break;
        case ink::kRotateRight:
            host_.rotateRight();
            break;
        case ink::kStoreLeft:
        case ink::kStoreRight:
            // The slot keeps one copy, replacing any earlier one, and stored_ lasts beyond the
            // run.
            ink::Storeimage(stored_, code == ink::kStoreLeft ? state.source : state.drawing);
            host_.picturesChanged(false);
            break;
        case ink::kRetrieveLeft:
        case ink::kRetrieveRight: {
            const bool left = code == ink::kRetrieveLeft;
            // An empty slot changes nothing and redraws nothing.
            if (ink::Retrieveimage(stored_, left ? ink::Panel::Left : ink::Panel::Right, state,
                                   history))
                host_.picturesChanged(left);
            break;
        }
        case ink::kSwap:
            host_.swapPictures();
            break;
        case ink::kRestoreSource:
            ink::RestoreSourceBitmap(original, state, history);
            host_.picturesChanged(true);
            break;
        default:  // a code this program does not know: the list moves to "no effect"
            host_.engine().params.setSelectedRow(ink::RowOfStyle(ink::kNoEffectStyle));
            break;
    }
    return true;
}

bool TForm14::DrawAndWait() {
    ink::EffectHost& fx = host_.effects();
    // Reset before each draw so that a result from an earlier row cannot count for this one.
    conversionOver_ = false;
    host_.draw();
    host_.pause(1000);
    // The conversion runs inside the pause or the wait below; Finalize reports it done. A cancel
    // request ends the wait: the user stopped it, or it never started.
    while ((fx.busy() || host_.renderTimerArmed()) && !fx.cancelRequested()) {
        // Messages are processed every 10 ms so the conversion, its timers and a cancel can run.
        fx.processMessages();
        QThread::msleep(10);
    }
    // A render timer still armed after a cancel is disarmed, so no drawing starts after the run
    // has moved on.
    if (host_.renderTimerArmed()) host_.disarmRenderTimer();
    return conversionOver_;
}

void TForm14::EndRun() {
    QWidget* parameters = host_.parametersWindow();
    setWindowOpacity(1.0);
    if (parameters) {
        parameters->setWindowOpacity(1.0);
        parameters->show();
        parameters->raise();
    }
    show();
    raise();
    host_.showWaitingPicture(false);
    host_.focusMainWindow();
    host_.setSaveInProgressEnabled(true);
    host_.expandParametersWindow();
    // The parameters window goes to the right of this one at the same top, the reverse of DockTo.
    if (parameters) parameters->move(frameGeometry().left() + frameGeometry().width(), y());
    // Cleared last, so grid clicks and a new run stay blocked until the windows are back.
    running_ = false;
}
