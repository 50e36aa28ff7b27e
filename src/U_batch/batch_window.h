#pragma once
// TForm2, the batch window: a list of picture files converted one after the other with one set of
// drawing parameters, each drawing written into the output folder. Every file goes through the
// main window's own conversion (its render timer and busy flag); the window talks to it through
// BatchWindowHost.

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace ink {

class EffectHost;
class Raster;

// What the batch window needs of the main window. Each member is a single verb.
class BatchWindowHost {
  public:
    virtual ~BatchWindowHost() = default;

    // The busy flag, the cancel request and message runs.
    virtual EffectHost& effects() = 0;
    // The batch stop flag ("Cancel operation" sets it too).
    virtual bool batchStop() const = 0;
    virtual void setBatchStop(bool on) = 0;
    // OpenImage: the file becomes the source image, the drawing its copy, through the program's
    // load steps, and the current picture with its name. Throws on a file it cannot read.
    virtual void openImage(const QString& path) = 0;
    virtual const Raster& drawing() const = 0;
    // The render timer: a tick converts the source with the parameters window's style.
    virtual void armRenderTimer(int milliseconds) = 0;
    virtual void disarmRenderTimer() = 0;
    virtual bool renderTimerArmed() const = 0;
    virtual void hideParametersWindow() = 0;
    // Shows the parameters window modally; returns once it is closed.
    virtual void chooseParameters() = 0;
    // The main window's one-key shortcuts for rotating left (L) and right (R).
    virtual void setRotateShortcuts(bool on) = 0;
};

// The window's dialogs; tests answer them without a window.
struct BatchDialogs {
    std::function<QStringList(QWidget*, const QString& folder, const QString& filter)> openFiles;
    std::function<QString(QWidget*, const QString& title, const QString& folder)> chooseFolder;
    std::function<void(QWidget*, const QString& title, const QString& text)> message;
    static BatchDialogs Standard();
};

// A file the run could not convert, and why.
struct BatchFailure {
    QString file;
    QString reason;
};

}  // namespace ink

class TForm2 : public QWidget {
  public:
    static constexpr bool kBuilt = true;
    explicit TForm2(ink::BatchWindowHost& host, QWidget* parent = nullptr);

    ink::BatchDialogs dialogs = ink::BatchDialogs::Standard();

    // Events, named as the window's handlers.
    void Button1Click();  // "Add files"
    void Button2Click();  // "...": the output folder
    void Button4Click();  // "Cancel"
    void Button5Click();  // "Process"
    void Edit1Exit();     // leaving the folder box
    void Timer1Timer();   // the close timer
    void ListBox1KeyDelete();
    // Files dropped on the list, in drop order.
    void FilesDropped(const QStringList& paths);
    void applyTexts();

    // The files in list order.
    QStringList files() const;
    void addFiles(const QStringList& paths);
    bool running() const { return running_; }
    // The files the last run could not convert.
    const std::vector<ink::BatchFailure>& failures() const { return failures_; }

    QListWidget* ListBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QLabel* Label1 = nullptr;  // "Files to process"
    QLabel* Label2 = nullptr;  // "Output directory"
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* StatusLabel = nullptr;
    QTimer Timer1;  // close timer

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    bool stopping() const;
    // OpenImage on row i; a file that cannot be read is reported and false returned.
    bool OpenRow(int row);
    // Converts the source now loaded; false when the run is to stop.
    enum class Outcome { Converted, Failed, Stopped };
    Outcome ConvertLoaded(int row);
    // SaveImage: the drawing under the output name of the row's file.
    void SaveImage(int row);
    void Fail(int row, const QString& reason);
    void ShowProgress(int finished, int total);
    void SetRunning(bool on);
    void FinishRun();
    void StopRun();
    void ShowSummary();
    // Lets messages run (without the main window's idle moment) while `keepWaiting` holds.
    void WaitWhile(const std::function<bool()>& keepWaiting);

    ink::BatchWindowHost& host_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool summaryPending_ = false;
    std::vector<ink::BatchFailure> failures_;
    std::vector<int> failedRows_;
    QString lastFolder_;
};
