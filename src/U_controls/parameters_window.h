#pragma once
// TForm4, the drawing-parameters window: the style chooser, the five sliders, the finishing
// options, the live 200 x 200 preview and "Draw!". The model behind it is the ParameterStore of
// the engine state; the main window serves it through ParametersWindowHost.

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "U_Main/pipeline/engine_state.h"
#include "U_graphics/raster.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QSlider;
class QToolButton;

namespace ink {

class StyleListBox;
class PreviewBox;

// What the parameters window needs of the main window. Each member is a single verb.
class ParametersWindowHost {
  public:
    virtual ~ParametersWindowHost() = default;

    virtual EngineState& engine() = 0;
    // Busy flag, cancel request, RunningEffect, FrameRendering, message runs.
    virtual EffectHost& effects() = 0;
    virtual const Raster& sourcePicture() const = 0;
    virtual const Raster& drawingPicture() const = 0;

    // "Draw!": the render timer starts a conversion of CurrentStyle after this many ms.
    virtual void armRenderTimer(int milliseconds) = 0;
    virtual void focusMainWindow() = 0;
    virtual QRect mainWindowGeometry() const = 0;
    virtual bool charcoalWindowStyle() const = 0;
    virtual void nextWindowStyle() = 0;
    virtual bool batchWindowVisible() const = 0;

    // Reads the watercolour and impasto textures into the engine's tables.
    virtual void loadTextureTables() = 0;
    // The text window draws its text once per preview.
    virtual void markTextNotShown() = 0;
    virtual void showFrameWindowModal() = 0;
    virtual void showTextWindow(bool modal) = 0;
    // The script window: placed against this window's left edge, closed with it.
    virtual void dockScriptWindow(int top, int rightEdge) = 0;
    virtual void closeScriptWindow() = 0;
    virtual void showScriptWindow() = 0;
    // The main window's "Drawing parameters..." command.
    virtual void runDrawingParametersCommand() = 0;
    // The main window's menu commands, whose keys work here too.
    virtual QList<QAction*> mainWindowCommands() const = 0;

    virtual std::string brushDirectory() const = 0;
    virtual void setBrushDirectory(const std::string& folder) = 0;
    // The retouch brush mode: on with the brush cursor for the drawing, off with the normal one.
    virtual bool retouchBrushMode() const = 0;
    virtual void retouchBrushOn(const QCursor& cursor) = 0;
    virtual void retouchBrushOff() = 0;
    virtual int zoomPosition() const = 0;
    virtual int retouchBrushSize() const = 0;
};

// The file and message dialogs of the window; tests replace them.
struct ParametersDialogs {
    std::function<QString(QWidget*, const QString& title, const QString& folder,
                          const QString& filter)>
        openFile;
    std::function<QString(QWidget*, const QString& title, const QString& proposed,
                          const QString& filter)>
        saveFile;
    std::function<void(QWidget*, const QString& message)> message;
    static ParametersDialogs Standard();
};

}  // namespace ink

class TForm4 : public QWidget {
    Q_OBJECT

  public:
    static constexpr bool kBuilt = true;
    explicit TForm4(ink::ParametersWindowHost& host, QWidget* parent = nullptr);
    ~TForm4() override;

    ink::ParameterStore& params() { return host_.engine().params; }
    // The 200 x 200 preview picture (Image2) the effects draw on in preview mode.
    ink::Raster& previewPicture() { return Image2_; }
    const ink::Raster& previewWorkRaster() const { return PreviewRaster_; }
    ink::ParametersDialogs dialogs = ink::ParametersDialogs::Standard();

    int PreviewLeft = 0;
    int PreviewTop = 0;
    bool Collapsed = false;
    bool ClosePending = false;
    bool previewDragging() const { return dragging_; }
    // The preview timer: interval 0 while idle.
    int pendingPreviewInterval() const;
    bool listOpen() const;
    QString styleBoxText() const;

    // Events, named as the window's handlers.
    void FormActivate();
    void SpeedButton1Click();  // "Draw!"
    void Timer1Timer();        // the preview run
    void Timer2Timer();        // the delayed close
    void Resetparameters1Click();
    void Loadparameters1Click();
    void Saveparameters1Click();
    void Button4Click();  // manual brush on / off
    // The button shows the mode after the brush window ended it.
    void syncManualBrushButton();
    void LoadCustomBrush();
    void ResetCustomBrush();
    void collapseToThumbnail();
    void expandFromThumbnail();
    // The main window's "Drawing parameters..." command as it concerns this window.
    void showFromMainWindow();
    // The source was replaced or resized: the preview looks at its centre again.
    void recentrePreview();
    // After a paste, an undo or a redo: the preview shows the centre of the source as it now is
    // and runs again half a second later.
    void resetPreview();
    // The language step: captions, list texts, option labels.
    void applyTexts();
    // The manual-brush cursor for the current zoom and brush size.
    QCursor CreateCursor() const;

    // The style list's click on a row: the merge-row rule, the style selection, the list closed.
    // Scripts choose their styles through it.
    void chooseRow(int row);

    void armPreview(int milliseconds);
    // Adds to the pending interval, capped.
    void armPreviewAdding(int milliseconds, int cap);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void buildControls();
    void buildMenu();
    void layoutBottomIcons();
    // The artwork icons drawn light on dark window styles and dark on light ones.
    void refreshIcons();
    void connectModel();

    void FormShow();
    bool handleKey(int key);
    // Style chooser.
    void refreshMergeAvailability();
    void toggleList();
    void openList();
    void closeList();
    void refreshStyleBox();
    // Sliders and their labels.
    void syncSliders();
    void syncValueLabel(int n);
    void sliderMoved(int n, int value);
    void sliderReleased();
    void showStyleControls();
    void placeMaxPicture();
    void maxShortcut();
    // Options.
    void textureStep(bool storeIndex);
    void refreshTextureCaption();
    // Preview.
    void refreshPreviewPicture();
    void previewPressed(QPoint at);
    void previewMoved(QPoint at);
    void previewReleased();
    void applyClientWidth(int width);
    void animateThumbnail(int from, int to, int step);

    ink::ParametersWindowHost& host_;
    ink::Raster Image2_{200, 200};
    ink::Raster PreviewRaster_{200, 200};
    QImage formSnapshot_;
    QRect savedBounds_;
    bool FirstActivation_ = true;
    // The thumbnail animations let messages run; the window moving under a still pointer then
    // brings enter events that must not start the other animation inside this one.
    bool animating_ = false;
    // The thumbnail opens when the pointer comes onto it, not when it is found there.
    bool expandArmed_ = false;
    bool dragging_ = false;
    QPoint dragPoint_;

    QTimer Timer1;  // preview
    QTimer Timer2;  // delayed close

    QMenuBar* menu_ = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* Edit1Arrow = nullptr;
    ink::StyleListBox* ListBox1 = nullptr;
    std::array<QSlider*, 5> sliders_{};
    std::array<QLabel*, 5> captionLabels_{};
    std::array<QLabel*, 5> valueLabels_{};
    QLabel* maxPicture_ = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // frame
    QCheckBox* CheckBox2 = nullptr;  // soften edges
    QCheckBox* CheckBox3 = nullptr;  // texture
    QCheckBox* CheckBox4 = nullptr;  // text
    QToolButton* textureDown_ = nullptr;
    QToolButton* textureUp_ = nullptr;
    int UpDown1 = 0;
    QComboBox* ComboBox2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* spSkinButton1 = nullptr;
    QPushButton* spSkinButton2 = nullptr;
    QPushButton* Go_Button = nullptr;
    ink::PreviewBox* previewBox_ = nullptr;
    QLabel* previewNote_ = nullptr;
    QToolButton* collapseIcon_ = nullptr;
    QToolButton* scriptIcon_ = nullptr;
    QLabel* collapsePanel_ = nullptr;
};
