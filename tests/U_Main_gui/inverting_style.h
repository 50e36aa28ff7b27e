#pragma once
// A stand-in effect for window tests that run conversions: the source inverted row by row, with
// progress, message runs and the cancel test of a real effect, and hooks that act on a given
// conversion and row.

#include <cstdint>
#include <functional>

#include "U_Main/pipeline/conversion.h"
#include "U_graphics/progress.h"

struct InvertingStyle {
    static inline int conversions = 0;
    static inline bool frameSeen = false;  // the frame option as the last conversion saw it
    static inline bool obeysCancel = true;
    static inline std::function<void(int conversion, int row)> atRow;

    static void Reset() {
        conversions = 0;
        frameSeen = false;
        obeysCancel = true;
        atRow = nullptr;
    }

    static void Run(ink::Conversion& c) {
        ++conversions;
        frameSeen = c.engine().params.finishing.addFrame;
        c.beginWrapper();
        ink::Raster& d = c.state().drawing;
        d = c.state().source;
        const int h = d.height();
        for (int y = 0; y < h; ++y) {
            uint8_t* row = d.scanLine(y);
            for (int i = 0; i < d.width() * 3; ++i) row[i] = 255 - row[i];
            ink::ReportProgress(c.host(), y, h - 1, 1, 1);
            if (atRow) atRow(conversions, y);
            c.host().processMessages();
            if (obeysCancel && c.host().cancelRequested()) break;
        }
        c.Finalize();
        c.host().setBusy(false);
    }

    static ink::Raster Inverted(ink::Raster r) {
        for (int y = 0; y < r.height(); ++y)
            for (int i = 0; i < r.width() * 3; ++i) r.scanLine(y)[i] = 255 - r.scanLine(y)[i];
        return r;
    }
};
