#pragma once
// The window services a conversion uses beyond those of an effect routine. The main window
// implements them; the headless runner and the command-line tool answer with nothing to show.

#include <string>

#include "U_graphics/effect_host.h"

namespace ink {

class Raster;

class ConversionHost : public EffectHost {
  public:
    virtual int zoom() const = 0;
    virtual void setZoom(int percent) = 0;
    virtual void setPopupMenusEnabled(bool on) = 0;
    virtual void repaintPanels() = 0;
    virtual void setStyleLabel(const std::string& text) = 0;
    virtual bool batchWindowVisible() const = 0;
    // Finalize's window steps: refresh the frame settings from the frames window, restore the
    // normal cursor and menu bar, the text window's own steps after the conversion wrote the text
    // (its history step, repaint), tell the script window, re-collapse the parameters window.
    virtual void refreshFrameSettings() = 0;
    virtual void restoreNormalWindow() = 0;
    virtual void textWritten(const Raster& drawing) = 0;
    virtual void conversionOver() = 0;
    virtual void recollapseParameters() = 0;
};

// Everything answered with nothing to show; flags kept in members.
class QuietConversionHost : public QuietEffectHost<ConversionHost> {
public:
    int zoom() const override { return zoomPercent; }
    void setZoom(int percent) override { zoomPercent = percent; }
    void setPopupMenusEnabled(bool) override {}
    void repaintPanels() override {}
    void setStyleLabel(const std::string& text) override { styleLabel = text; }
    bool batchWindowVisible() const override { return false; }
    void refreshFrameSettings() override {}
    void restoreNormalWindow() override {}
    void textWritten(const Raster&) override {}
    void conversionOver() override {}
    void recollapseParameters() override {}

    int zoomPercent = 100;
    std::string styleLabel;
};

}  // namespace ink
