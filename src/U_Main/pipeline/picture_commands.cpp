/*
 * Applies the picture commands to MainState and History. Every load goes through
 * LoadSourcePicture, which sets both pictures and records a source step and then a drawing step.
 * Undo and redo hand what the history returns to Put, which writes it into the matching panel and
 * its text and refreshes all four recorded sizes.
 */
#include "U_Main/pipeline/picture_commands.h"

#include <QDir>
#include <QFileInfo>

#include "U_Main/files/picture_input.h"

namespace ink {
namespace {

void RecordLoad(MainState& state, History& history) {
    // The source is recorded first, the style note cleared, then the drawing recorded with an
    // empty note to match.
    history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
    state.StyleNote.clear();
    state.SourceJustLoaded = true;
    history.SaveToHistory(HistoryKind::Drawing, state.drawing, "");
}

void SetSizes(MainState& state) {
    state.SourceWidth = state.source.width();
    state.SourceHeight = state.source.height();
    state.DrawingWidth = state.drawing.width();
    state.DrawingHeight = state.drawing.height();
}

// A source restore replaces source and ImageName, a drawing restore drawing and StyleNote; the
// sizes are then read from both pictures, so the other panel's size is unchanged.
bool Put(MainState& state, std::optional<HistoryRestore> restored) {
    if (!restored) return false;
    if (restored->kind == HistoryKind::Source) {
        state.source = std::move(restored->picture);
        state.ImageName = restored->text;
    } else if (restored->kind == HistoryKind::Drawing) {
        state.drawing = std::move(restored->picture);
        state.StyleNote = restored->text;
    }
    SetSizes(state);
    return true;
}

}  // namespace

void LoadSourcePicture(MainState& state, History& history, Raster picture) {
    state.setSourcePicture(std::move(picture));
    RecordLoad(state, history);
}

Raster DecodeOpenedFile(const QString& path, int& dpi) {
    const std::string file = path.toStdString();
    const QString extension = QFileInfo(path).suffix().toLower();
    FileInput input(file);
    try {
        if (extension == "jpg" || extension == "jpeg") {
            // The first 50 bytes are kept for the density, which is read with the orientation the
            // upright decode reports (1 when it sets none).
            const Bytes head = PeekStart(input, 50);
            int orientation = 1;
            Raster picture = DecodeUprightJpeg(input, &orientation);
            dpi = ReadJpegDensity(head, orientation);
            return picture;
        }
        dpi = 72;
        if (extension == "png") return DecodePng(input);
        // A file with no extension is read as BMP; any other goes to Qt by its upper-case name,
        // e.g. "gif" as "GIF".
        const QByteArray format =
            extension.isEmpty() ? QByteArray("BMP") : extension.toUpper().toLatin1();
        return DecodeWithQt(input, format.constData());
    } catch (const PictureError& e) {
        // Decode errors are rethrown with the path in front, as "path: message".
        throw PictureError(file + ": " + e.what());
    }
}

bool OpenPicture(MainState& state, History& history, const QString& chosen,
                 const QString& dialogFile, std::string* openDirectory) {
    std::optional<Raster> picture;
    int dpi = 72;
    // With nothing chosen, dpi stays 72 and is still written to the state.
    if (!chosen.isEmpty()) picture = DecodeOpenedFile(chosen, dpi);
    state.Dpi = dpi;
    const bool named = !dialogFile.isEmpty();
    // The name comes from the dialog's file even when this choice was cancelled, so a cancel can
    // bring back an earlier name.
    if (named) state.ImageName = QFileInfo(dialogFile).fileName().toStdString();
    if (picture) {
        LoadSourcePicture(state, history, std::move(*picture));
        // The folder is stored only when a picture was loaded.
        if (openDirectory) *openDirectory = QFileInfo(chosen).absolutePath().toStdString();
    } else {
        RecordLoad(state, history);  // a cancelled dialog records the pictures as they are
    }
    return named;
}

std::optional<PictureFile> ReadPictureFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    // The extension is lower-cased first, so ".JPG" passes as well.
    if (extension != "jpg" && extension != "jpeg" && extension != "png" && extension != "bmp")
        return std::nullopt;
    PictureFile file;
    file.picture = DecodeOpenedFile(path, file.dpi);
    file.name = QFileInfo(path).fileName().toStdString();
    return file;
}

void LoadPictureFile(MainState& state, History& history, PictureFile file) {
    state.Dpi = file.dpi;
    state.ImageName = std::move(file.name);
    LoadSourcePicture(state, history, std::move(file.picture));
}

bool LoadImageFile(MainState& state, History& history, const QString& path) {
    std::optional<PictureFile> file = ReadPictureFile(path);
    if (!file) return false;
    LoadPictureFile(state, history, std::move(*file));
    return true;
}

void PastePicture(MainState& state, History& history, std::optional<Raster> clipboard,
                  const std::string& styleName) {
    if (clipboard) {
        // A clipboard picture resets the name and note; without one the current source is recorded
        // again.
        state.source = std::move(*clipboard);
        state.ImageName = kDefaultImageName;
        state.StyleNote.clear();
    }
    // Only a size mismatch replaces the drawing; an equal-sized drawing is kept along with its
    // SourceJustLoaded flag.
    if (state.source.width() != state.drawing.width() ||
        state.source.height() != state.drawing.height()) {
        state.drawing = state.source;
        state.SourceJustLoaded = true;
        state.StyleNote.clear();
    }
    // All four sizes follow the source, also when the drawing was kept.
    state.SourceWidth = state.DrawingWidth = state.source.width();
    state.SourceHeight = state.DrawingHeight = state.source.height();
    history.SaveToHistory(HistoryKind::Source, state.source, state.ImageName);
    // A kept drawing is noted under styleName unless it is still a plain copy of a loaded source,
    // which stays unnamed.
    history.SaveToHistory(HistoryKind::Drawing, state.drawing,
                          state.SourceJustLoaded ? std::string() : styleName);
}

bool UndoStep(MainState& state, History& history) {
    return Put(state, history.undo());
}

bool RedoStep(MainState& state, History& history) {
    return Put(state, history.redo());
}

std::string StyleLabelText(const MainState& state) {
    // Three trailing blanks: the note "Sketch" shows as "Sketch   ".
    return state.StyleNote + "   ";
}

}  // namespace ink
