#pragma once
// The panel operations of script rows, on the main window's pictures and history. The window
// around them (zoom, repaint, status line, preview) is the caller's.

#include <optional>
#include <string>

#include "U_Main/pipeline/history.h"
#include "U_Main/pipeline/main_state.h"

namespace ink {

// The stored image: one 24-bit picture, replaced by every store, empty until the first one. It
// outlives script runs.
struct StoredImage {
    std::optional<Raster> picture;
};

enum class Panel { Left, Right };  // the source image, the drawing

// Storeimage: the slot becomes a copy of the picture.
void Storeimage(StoredImage& slot, const Raster& picture);

// Retrieveimage: nothing (false) while the slot is empty; otherwise the source image (a history
// step of kind 1) or the drawing (kind 2) becomes the stored copy.
bool Retrieveimage(const StoredImage& slot, Panel side, MainState& state, History& history);

// RestoreSourceBitmap: the source image becomes the picture; the source size is recorded and a
// history step of kind 1 saved.
void RestoreSourceBitmap(const Raster& picture, MainState& state, History& history);

// resizeleftimage: the source resampled to width x height, its size recorded, a step of kind 1;
// nothing (false) unless both are above 1.
bool ResizeLeftImage(int width, int height, MainState& state, History& history);

// resizerightimage: the drawing resampled, its size recorded, a step of kind 2; nothing (false)
// unless both are at least 2.
bool ResizeRightImage(int width, int height, MainState& state, History& history);

}  // namespace ink
