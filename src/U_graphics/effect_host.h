#pragma once
// What an engine routine may ask of the application behind it: the main window, the headless
// runner or a test. Each member is a single verb; routines never reach a window directly.

namespace ink {

class Raster;

class EffectHost {
public:
    virtual ~EffectHost() = default;

    // A preview renders while the parameters window is visible; a full conversion while hidden.
    virtual bool parametersWindowVisible() const = 0;

    // Progress display: shown on the first report, moved, hidden when the last step completes.
    virtual void progressBegin() = 0;
    virtual void progressUpdate(int percent) = 0;
    virtual void progressEnd() = 0;

    // "Let pending messages run".
    virtual void processMessages() = 0;

    virtual bool cancelRequested() const = 0;
    virtual void setCancelRequested(bool on) = 0;
    virtual bool busy() const = 0;
    virtual void setBusy(bool on) = 0;
    virtual int runningEffect() const = 0;
    virtual void setRunningEffect(int effect) = 0;
    virtual bool retouchBrushMode() const = 0;
    virtual bool frameRendering() const = 0;
    virtual void setFrameRendering(bool on) = 0;

    // Repaints of the drawing panel while a progressive effect draws.
    virtual void showDrawingInProgress(const Raster& drawing) = 0;
    virtual void clearDrawingPanel() = 0;
    // The parameters window's 200 x 200 preview picture (nullptr when there is none).
    virtual Raster* previewPicture() = 0;
    virtual void centreImages() = 0;
    // Brings the parameters window up, as an effect that stopped itself does.
    virtual void showParametersWindow() {}
    // The hourglass while a routine that lets no messages run works.
    virtual void setWaitCursor(bool on) {}
};

// A host with no window: nothing shown, nothing pumped, flags kept in members. Base is EffectHost
// or an extension of it whose further members the derived class answers.
template <class Base>
class QuietEffectHost : public Base {
public:
    bool parametersWindowVisible() const override { return previewMode; }
    void progressBegin() override {}
    void progressUpdate(int) override {}
    void progressEnd() override {}
    void processMessages() override {}
    bool cancelRequested() const override { return cancel; }
    void setCancelRequested(bool on) override { cancel = on; }
    bool busy() const override { return busyFlag; }
    void setBusy(bool on) override { busyFlag = on; }
    int runningEffect() const override { return effect; }
    void setRunningEffect(int e) override { effect = e; }
    bool retouchBrushMode() const override { return retouch; }
    bool frameRendering() const override { return framing; }
    void setFrameRendering(bool on) override { framing = on; }
    void showDrawingInProgress(const Raster&) override {}
    void clearDrawingPanel() override {}
    Raster* previewPicture() override { return nullptr; }
    void centreImages() override {}

    bool previewMode = false;
    bool cancel = false;
    bool busyFlag = false;
    int effect = 0;
    bool retouch = false;
    bool framing = false;
};

using QuietHost = QuietEffectHost<EffectHost>;

}  // namespace ink
