#pragma once
// TForm14, the script window: a grid of rows, each a drawing style with its slider values or a
// panel operation, run top to bottom through the same "Draw!" as a manual conversion. It docks to
// the left of the parameters window and talks to the main window through ScriptWindowHost.

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "U_script/script_grid.h"
#include "U_script/script_operations.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;

namespace ink {

class EffectHost;
struct EngineState;
class History;
struct MainState;

// What the script window needs of the main window. Each member is a single verb.
class ScriptWindowHost {
  public:
    virtual ~ScriptWindowHost() = default;

    // The busy flag, the cancel request, message runs, the hourglass.
    virtual EffectHost& effects() = 0;
    virtual EngineState& engine() = 0;
    virtual MainState& state() = 0;
    virtual History& history() = 0;
    // After a panel operation: zoom 100 %, both pictures shown and centred, the status line,
    // the undo commands; `sourceResized` also recentres the parameters window's preview.
    virtual void picturesChanged(bool sourceResized) = 0;
    // The parameters window: the list click step on a row of its style list, "Draw!", the window.
    virtual void chooseStyleRow(int row) = 0;
    virtual void draw() = 0;
    virtual QWidget* parametersWindow() = 0;
    virtual void expandParametersWindow() = 0;
    // The render timer "Draw!" arms.
    virtual bool renderTimerArmed() const = 0;
    virtual void disarmRenderTimer() = 0;
    // A modal pause of `ms` that forwards Esc to the main window, so that a conversion started in
    // it can be cancelled; the main window's idle moments run meanwhile.
    virtual void pause(int ms) = 0;
    // The main window's commands: rotate left / right, swap the pictures.
    virtual void rotateLeft() = 0;
    virtual void rotateRight() = 0;
    virtual void swapPictures() = 0;
    virtual void setSaveInProgressEnabled(bool on) = 0;
    // The main window's small animated waiting picture on the drawing.
    virtual void showWaitingPicture(bool on) = 0;
    virtual void focusMainWindow() = 0;
};

// The window's dialogs; tests answer them without a window.
struct ScriptDialogs {
    // An input query: nullopt when cancelled.
    std::function<std::optional<QString>(QWidget*, const QString& title, const QString& label,
                                         const QString& value)>
        input;
    std::function<bool(QWidget*, const QString& text)> confirm;
    std::function<QString(QWidget*, const QString& filter)> openFile;
    std::function<QString(QWidget*, const QString& filter)> saveFile;
    std::function<void(QWidget*, const QString& text)> error;
    // Pops the row menu up at a point on the screen.
    std::function<void(QMenu*, QPoint)> popup;
    static ScriptDialogs Standard();
};

}  // namespace ink

class TForm14 : public QWidget {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm14(ink::ScriptWindowHost& host, QWidget* parent = nullptr);

    ink::ScriptDialogs dialogs = ink::ScriptDialogs::Standard();

    const ink::ScriptGrid& grid() const { return grid_; }
    const ink::StoredImage& storedImage() const { return stored_; }
    // The grid row (1 ..) rows are filled into and the run is at.
    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row);
    bool running() const { return running_; }

    // The row menu and the main menu.
    void AddCurrentEffect();
    void AddOperation(int code);
    void DeleteLine();
    void InsertLine();
    void NewScript();
    void LoadScript();
    void SaveScript();
    // A click on a grid cell (column 0 pops the row menu up, 1 .. 5 edit a value).
    void StringGrid1MouseUp(int column, int row, Qt::MouseButton button, QPoint globalPos);
    // "Run script" (and Enter): the run starts a second later.
    void SpeedButton1Click();
    // The run itself (the script timer's tick).
    void RunScript();
    // Finalize's word that a conversion finished (with its frame and text).
    void ConversionOver() { conversionOver_ = true; }
    // Placed with its right edge against the parameters window's left edge.
    void DockTo(int top, int parametersLeft);
    void applyTexts();

    QMenuBar* MainMenu1 = nullptr;
    QAction *Newscript1 = nullptr, *Loadscript1 = nullptr, *Savescript1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer ClickGuard;   // mouse releases on the grid are ignored while it runs
    QTimer ScriptTimer;  // starts the run

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls();
    void CreateRowMenu();
    void ShowGrid();
    void EditValue(int column, int row);
    void LoadRowIntoParameters(int row);
    // Runs one row; false when the run is to stop.
    bool RunRow(int row, int code, const ink::Raster& original);
    // "Draw!", the pause and the wait; false when the conversion did not finish.
    bool DrawAndWait();
    void EndRun();
    int CellValue(int column, int row) const;

    ink::ScriptWindowHost& host_;
    ink::ScriptGrid grid_;
    ink::StoredImage stored_;
    int currentRow_ = 1;
    bool running_ = false;
    bool conversionOver_ = false;
    QAction* operationActions_[12] = {};
};
