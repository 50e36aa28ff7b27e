/*
 * Carries out the panel operations of script rows. Each operation replaces the source image or the
 * drawing in MainState, then records the new size and saves a history step through RecordSource or
 * RecordDrawing. Storeimage only fills the slot and records nothing.
 */
#include "U_script/script_operations.h"

#include "U_graphics/resample.h"

namespace ink {

namespace {

void RecordSource(MainState& state, History& history) {
    state.SourceWidth = state.source.width();
    state.SourceHeight = state.source.height();
    // Source steps carry the image name as their note; drawing steps carry the style note.
    history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
}

void RecordDrawing(MainState& state, History& history) {
    state.DrawingWidth = state.drawing.width();
    state.DrawingHeight = state.drawing.height();
    history.SaveToHistory(HistoryKind::Drawing, state.drawing, state.StyleNote);
}

}  // namespace

void Storeimage(StoredImage& slot, const Raster& picture) {
    slot.picture = picture;
}

bool Retrieveimage(const StoredImage& slot, Panel side, MainState& state, History& history) {
    // An empty slot changes nothing and saves no step.
    if (!slot.picture) return false;
    if (side == Panel::Left) {
        state.source = *slot.picture;
        RecordSource(state, history);
    } else {
        state.drawing = *slot.picture;
        RecordDrawing(state, history);
    }
    return true;
}

void RestoreSourceBitmap(const Raster& picture, MainState& state, History& history) {
    state.source = picture;
    RecordSource(state, history);
}

bool ResizeLeftImage(int width, int height, MainState& state, History& history) {
    // A side of 1 pixel or less is refused before anything is allocated; the resize fills the new
    // raster from the current source.
    if (width <= 1 || height <= 1) return false;
    Raster resized(width, height);
    ResizeBitmap(state.source, resized);
    state.source = std::move(resized);
    RecordSource(state, history);
    return true;
}

bool ResizeRightImage(int width, int height, MainState& state, History& history) {
    if (width < 2 || height < 2) return false;
    Raster resized(width, height);
    ResizeBitmap(state.drawing, resized);
    state.drawing = std::move(resized);
    RecordDrawing(state, history);
    return true;
}

}  // namespace ink
