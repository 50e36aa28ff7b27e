/*
 * Keeps one step sequence in kinds_, indexed by position_, and two lists of JPEG states and texts,
 * one per panel, each with its own index to the state now shown. SaveToHistory drops any redo
 * steps, trims the oldest step when the sequence is full, then appends to the step's panel list.
 * Undo and redo move position_ and that panel's index together and return the decoded state for
 * the caller to put back. Recording, undo and redo each end in changed(), which fires onChange.
 */
#include "U_Main/pipeline/history.h"

#include <algorithm>
#include <stdexcept>

namespace ink {

void History::SaveToHistory(HistoryKind kind, const Raster& picture,
                            const std::string& nameOrNote) {
    if (kind != HistoryKind::Source && kind != HistoryKind::Drawing)
        throw std::invalid_argument("SaveToHistory: kind must be the source or the drawing");
    // Encode before touching the steps, so a failure leaves the history as it was.
    Bytes state = picture.empty() || !keepStates_ ? Bytes{} : EncodeJpeg(picture, kStateQuality);

    dropRedoSteps();
    // Past kMaxPosition - 1 (509) the oldest step goes first: at 510, CleanHistory brings
    // position_ to 509 and this record lands at 510 again.
    if (position_ > kMaxPosition - 1) CleanHistory();
    StateList& list = listOf(kind);
    ++position_;
    ++list.index;
    kinds_[position_] = kind;
    list.states.push_back(std::move(state));
    list.texts.push_back(nameOrNote);
    if (kind == HistoryKind::Source) mean_ = ComputeMeanColour(picture);
    // A load records two steps (source, then drawing), so undo is enabled only from the third step
    // on.
    if (position_ > 2 && keepStates_) undoEnabled_ = true;
    redoEnabled_ = false;
    changed();
}

void History::changed() {
    if (onChange) onChange();
}

void History::dropRedoSteps() {
    // Slots after position_ become None, and each list is cut to its current index + 1; with index
    // -1 a list becomes empty.
    std::fill(kinds_.begin() + position_ + 1, kinds_.end(), HistoryKind::None);
    for (StateList* list : {&source_, &drawing_}) {
        list->states.resize(list->index + 1);
        list->texts.resize(list->index + 1);
    }
}

HistoryRestore History::restore(HistoryKind kind, int index) {
    const StateList& list = listOf(kind);
    const Bytes& state = list.states.at(index);
    // An empty state, from an empty picture or when states are not kept, restores as an empty
    // Raster.
    HistoryRestore result{kind, state.empty() ? Raster() : DecodeJpeg(state), list.texts.at(index)};
    if (kind == HistoryKind::Source) mean_ = ComputeMeanColour(result.picture);
    return result;
}

std::optional<HistoryRestore> History::undo() {
    if (!undoEnabled_) return std::nullopt;
    const HistoryKind kind = kinds_[position_];
    if (kind == HistoryKind::None) return std::nullopt;
    StateList& list = listOf(kind);
    // The state before this step; when it has been dropped, the step's own state is reloaded.
    const bool stepBack = list.index > 0;
    HistoryRestore result = restore(kind, stepBack ? list.index - 1 : list.index);
    if (stepBack) {
        --position_;
        --list.index;
    }
    // The same bound SaveToHistory uses: at position 2 or lower there is nothing to step back to.
    if (position_ <= 2) undoEnabled_ = false;
    redoEnabled_ = kinds_[position_ + 1] != HistoryKind::None;
    changed();
    return result;
}

std::optional<HistoryRestore> History::redo() {
    // The kSlots check keeps kinds_[position_ + 1] inside the array.
    if (!redoEnabled_ || position_ + 1 >= kSlots) return std::nullopt;
    const HistoryKind kind = kinds_[position_ + 1];
    if (kind == HistoryKind::None) return std::nullopt;
    StateList& list = listOf(kind);
    // The panel's next state sits at index + 1; states past the index survive until the next
    // record drops them.
    HistoryRestore result = restore(kind, list.index + 1);
    ++position_;
    ++list.index;
    if (position_ > 1) undoEnabled_ = true;
    if (kinds_[position_ + 1] == HistoryKind::None) redoEnabled_ = false;
    changed();
    return result;
}

void History::CleanHistory() {
    const HistoryKind oldest = kinds_[1];
    // Only a recorded step in slot 1 is dropped; when slot 1 is None nothing moves.
    if (oldest != HistoryKind::Source && oldest != HistoryKind::Drawing) return;
    // Slots 2 onward shift down one; slot 0 is left as it is.
    std::copy(kinds_.begin() + 2, kinds_.end(), kinds_.begin() + 1);
    kinds_.back() = HistoryKind::None;
    StateList& list = listOf(oldest);
    list.states.erase(list.states.begin());
    list.texts.erase(list.texts.begin());
    --list.index;
    --position_;
}

}  // namespace ink
