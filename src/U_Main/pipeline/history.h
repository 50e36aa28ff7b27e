#pragma once
// The undo/redo history shared by both panels: one sequence of steps, each recording a new state
// of the source image or of the drawing, kept as JPEG (quality 92) in memory.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "U_Main/files/picture_files.h"
#include "U_graphics/mean_colour.h"
#include "U_graphics/raster.h"

namespace ink {

enum class HistoryKind { None = 0, Source = 1, Drawing = 2 };

// What undo or redo asks the caller to put back: the panel, its picture and its text (the
// ImageName for the source, the style note for the drawing; the style label shows the note
// followed by three blanks).
struct HistoryRestore {
    HistoryKind kind = HistoryKind::None;
    Raster picture;
    std::string text;
};

class History {
  public:
    static constexpr int kSlots = 512;
    static constexpr int kMaxPosition = 510;  // the oldest step goes first beyond this
    static constexpr int kStateQuality = 92;

    // Whether the states are kept for undo and redo. A conversion without a window (-silent, the
    // command line) records its steps for the mean colour and nothing can step back: encoding
    // each state there would only cost time (two 12-megapixel JPEGs per picture loaded).
    enum class States { Kept, NotKept };

    // mean receives the source image's mean colour whenever a source state is recorded or
    // restored; it is the MeanRed/MeanGreen/MeanBlue the engine reads.
    explicit History(MeanColour& mean, States states = States::Kept)
        : mean_(mean), keepStates_(states == States::Kept) {}

    // Records a state of one panel. nameOrNote is the ImageName for the source, the style name
    // for a drawing (empty for a plain copy of a newly loaded source). A record made after an
    // undo ends the redo sequence: the abandoned later steps are dropped.
    void SaveToHistory(HistoryKind kind, const Raster& picture, const std::string& nameOrNote);

    // Step back or forward; nullopt when the command is disabled (always, when states are not
    // kept). Undoing a step whose earlier state has already been dropped reloads the same state
    // without moving.
    std::optional<HistoryRestore> undo();
    std::optional<HistoryRestore> redo();

    // Drops the oldest step and its state.
    void CleanHistory();

    bool canUndo() const { return undoEnabled_; }
    bool canRedo() const { return redoEnabled_; }
    // Called after every record, undo and redo: whoever shows the Undo and Redo commands follows
    // canUndo and canRedo from here, whichever command recorded the step.
    std::function<void()> onChange;

    int position() const { return position_; }
    HistoryKind kindAt(int step) const { return kinds_.at(step); }
    int sourceIndex() const { return source_.index; }
    int drawingIndex() const { return drawing_.index; }
    int sourceStateCount() const { return static_cast<int>(source_.states.size()); }
    int drawingStateCount() const { return static_cast<int>(drawing_.states.size()); }

  private:
    struct StateList {
        std::vector<Bytes> states;
        std::vector<std::string> texts;
        int index = -1;
    };

    StateList& listOf(HistoryKind kind) { return kind == HistoryKind::Source ? source_ : drawing_; }
    void dropRedoSteps();
    void changed();
    HistoryRestore restore(HistoryKind kind, int index);

    MeanColour& mean_;
    std::array<HistoryKind, kSlots> kinds_{};
    int position_ = 0;
    StateList source_;
    StateList drawing_;
    bool keepStates_;
    bool undoEnabled_ = false;
    bool redoEnabled_ = false;
};

}  // namespace ink
