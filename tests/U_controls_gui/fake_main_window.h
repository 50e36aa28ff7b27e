/*
 * Fakes the main-window host that TForm4 takes by reference. Most overrides return a public field
 * or count calls into one, so a test sets fields before acting and reads the counters afterwards;
 * the rest do nothing. FakeEffects is the effect host: processMessages runs pending Qt events, and
 * previewPicture returns whatever raster a test points preview at. The constructor hooks the
 * dispatcher's aboutToBlock signal, which fires each time the event loop is about to wait.
 */
#pragma once
// A stand-in for the main window: the services the parameters window asks for, recorded so
// that tests can check them. Pending cancel requests, the busy flag and RunningEffect are
// cleared whenever the event loop runs out of work, as the main window's idle handler does.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QRect>
#include <string>

#include "U_controls/parameters_window.h"
#include "U_graphics/effect_host.h"

namespace ink {

class FakeEffects : public QuietHost {
  public:
    // Lets a conversion run queued events, including the aboutToBlock hook below, while it works.
    void processMessages() override { QCoreApplication::processEvents(); }
    // Null until a test or tool points it at the form's preview picture, which must happen before
    // any preview is drawn.
    Raster* previewPicture() override { return preview; }
    Raster* preview = nullptr;
};

class FakeMainWindow : public ParametersWindowHost {
  public:
    FakeMainWindow() {
        idle_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                 &QAbstractEventDispatcher::aboutToBlock, [this] {
                                     // With idleHandler false, a busy flag or cancel request set
                                     // by a test survives event loop runs, standing in for a
                                     // conversion that is still going.
                                     if (!idleHandler) return;
                                     fx.cancel = false;
                                     fx.busyFlag = false;
                                     fx.effect = 0;
                                 });
    }
    // The idle lambda captures this, so it must be disconnected before the object goes away.
    ~FakeMainWindow() override { QObject::disconnect(idle_); }

    EngineState& engine() override { return state; }
    EffectHost& effects() override { return fx; }
    const Raster& sourcePicture() const override { return source; }
    const Raster& drawingPicture() const override { return drawing; }
    void armRenderTimer(int ms) override { renderTimer = ms; }
    void focusMainWindow() override { ++mainFocused; }
    // Fixed geometry; the collapse test derives the thumbnail's expected place from it.
    QRect mainWindowGeometry() const override { return {40, 30, 1000, 700}; }
    bool charcoalWindowStyle() const override { return charcoal; }
    void nextWindowStyle() override { ++styleSwitches; }
    bool batchWindowVisible() const override { return batchVisible; }
    void loadTextureTables() override { ++textureTableLoads; }
    void markTextNotShown() override {}
    void showFrameWindowModal() override {}
    void showTextWindow(bool) override {}
    void dockScriptWindow(int, int) override {}
    void closeScriptWindow() override {}
    void showScriptWindow() override {}
    void runDrawingParametersCommand() override {}
    QList<QAction*> mainWindowCommands() const override { return {}; }
    std::string brushDirectory() const override { return brushFolder; }
    void setBrushDirectory(const std::string& folder) override { brushFolder = folder; }
    bool retouchBrushMode() const override { return retouch; }
    void retouchBrushOn(const QCursor&) override { retouch = true; }
    void retouchBrushOff() override { retouch = false; }
    int zoomPosition() const override { return zoom; }
    int retouchBrushSize() const override { return brushSize; }

    EngineState state;
    FakeEffects fx;
    Raster source{300, 200};
    Raster drawing{300, 200};
    // Tests clear this to keep the busy state they set.
    bool idleHandler = true;
    bool charcoal = true;
    bool batchVisible = false;
    bool retouch = false;
    // The retouch cursor's size is derived from these two values.
    int zoom = 100, brushSize = 40;
    int renderTimer = 0;
    int mainFocused = 0;
    int styleSwitches = 0;
    int textureTableLoads = 0;
    std::string brushFolder;

  private:
    QMetaObject::Connection idle_;
};

}  // namespace ink
