#pragma once
// What the picture commands of the main window do to its state and history, apart from dialogs,
// waits, zoom and repainting (which the window adds). A decoding failure throws PictureError
// before anything is changed.

#include <QString>
#include <optional>

#include "U_Main/pipeline/history.h"
#include "U_Main/pipeline/main_state.h"

namespace ink {

// Every road a picture takes into the program ends here (open, the command line, a dropped file,
// a web address, -silent, inkmorphosis-cli, the batch and scripts): the source becomes the
// picture, the drawing its copy, the style note clears, and both are recorded in the history.
// Recording the source computes the mean colour that several styles read, so the same photo,
// seed and settings give the same drawing whichever road it came by.
void LoadSourcePicture(MainState& state, History& history, Raster picture);

// Decodes a file the open dialog returned: JPEG by ".jpg"/".jpeg" (with its JFIF density), PNG by
// ".png", anything else through the platform's loader. dpi receives the density (72 unless a JPEG
// says otherwise).
Raster DecodeOpenedFile(const QString& path, int& dpi);

// Openpicture1Click after its dialog. `chosen` is the file picked now (empty when cancelled),
// `dialogFile` the name the dialog holds from this or an earlier use. Returns true when the
// dialog holds a name (the window then enables Undo and shows the status line). Both pictures
// are recorded either way.
bool OpenPicture(MainState& state, History& history, const QString& chosen,
                 const QString& dialogFile, std::string* openDirectory = nullptr);

// A picture file decoded as the open dialog decodes it, with its name and resolution.
struct PictureFile {
    Raster picture;
    int dpi = 72;
    std::string name;  // the file's name without its folder
};

// Reads a file named on a command line or dropped (by the window, -silent, inkmorphosis-cli, batch
// and scripts) as the open dialog reads its choice. nullopt for an extension other than .jpg,
// .jpeg, .png, .bmp; PictureError for a file that does not decode.
std::optional<PictureFile> ReadPictureFile(const QString& path);

// The read file becomes the source, named and with its resolution, through LoadSourcePicture.
void LoadPictureFile(MainState& state, History& history, PictureFile file);

// LoadImageFile (the command line, a dropped file, batch and scripts): ReadPictureFile, then
// LoadPictureFile. False (nothing changed) for an extension the program does not open.
bool LoadImageFile(MainState& state, History& history, const QString& path);

// Paste: a clipboard bitmap, if any, becomes the source; the drawing follows only when the sizes
// differ. Both pictures are recorded; a kept drawing under `styleName`, the parameters window's
// style-name text.
void PastePicture(MainState& state, History& history, std::optional<Raster> clipboard,
                  const std::string& styleName);

// Undo / redo: puts back what the history returns. False when the command is disabled.
bool UndoStep(MainState& state, History& history);
bool RedoStep(MainState& state, History& history);

// The text the style label shows for the current style note.
std::string StyleLabelText(const MainState& state);

}  // namespace ink
