#pragma once
// Inkmorphosis.ini: the user's choices from one run to the next, 37 lines in a fixed order under
// bracketed headers, no keys, then the program's own further sections. Reading applies line by line
// and stops at the first header that does not match or the first value that does not convert; what
// was applied before stays applied. A file that ends after the 37 lines (an older build's) is
// whole.

#include <QString>
#include <string>
#include <string_view>

#include "U_Main/settings/web_addresses.h"
#include "U_controls2/frame_settings.h"
#include "U_text/text_settings.h"

namespace ink {

inline constexpr const char* kSettingsFileName = "Inkmorphosis.ini";
inline constexpr int kSettingsLineCount = 37;
// The first further section, after line 37: "[Questions]" and whether to ask before quitting with
// a drawing that was never saved (1) or not (0). The web addresses' section comes last.
inline constexpr const char* kQuestionsHeader = "[Questions]";

struct WindowPlacement {
    int left = 0, top = 0, width = 1024, height = 700;
    bool maximised = false;
};

// What the text window remembers between runs; -1 means "not set yet" and lets the window pick.
struct TextWindowMemory {
    std::string text = "Inkmorphosis";
    int placement = -1;
    int x = -1, y = -1;
    std::string fontName;
    int fontSize = -1;
    bool bold = false, italic = false, underline = false, strikeout = false;
    int colour = -1;  // a Colour once set
};

// Everything the file holds, as the main, parameters, frames and text windows keep it.
struct ProgramSettings {
    int SkinNumber = 0;  // 1 Charcoal, 2 Slate, 3 Obsidian; 0 = none read
    WindowPlacement window;
    std::string LanguageName = "void";
    std::string OpenDirectory;
    std::string BrushDirectory;
    FrameSettings frame;        // frame.style is FrameStyleMemory
    bool frameChecked = false;  // written, never applied on reading
    TextWindowMemory text;
    int TextureIndex = -1;
    int TextureStrength = -1;
    bool askBeforeQuitting = true;
    // After the 37 lines, a section of named lines: a file without it reads as before.
    WebAddresses web;
};

struct DesktopSize {
    int width = 0, height = 0;
};

enum class SettingsReadEnd {
    NoFile,          // nothing read
    Complete,        // all 37 lines applied
    HeaderMismatch,  // a header line differed: the rest of the first activation is skipped
    Malformed,       // a value did not convert or the file could not be read: silently ends
};

// Applies the lines of `fileText` to `settings` in order. After the window lines the placement is
// kept on `desktop`. A missing line reads as an empty one (so a short file ends at its next
// header or number).
SettingsReadEnd ReadSettings(std::string_view fileText, ProgramSettings& settings,
                             DesktopSize desktop);

// The 37 lines, the questions' and the web addresses' sections, each line ended by a line feed.
std::string WriteSettings(const ProgramSettings& settings);

// Moves a window that does not fit the desktop to its edge and shrinks it to the desktop.
void KeepOnDesktop(WindowPlacement& window, DesktopSize desktop);

// The style words line: "Bold ", "Italic ", "Underline ", "Strikeout " for the styles set.
std::string FontStyleWords(const TextWindowMemory& text);

// The add-text window's settings as the file keeps them, and back. A value the file leaves at -1
// ("not set yet") keeps the window's own default.
TextWindowMemory RememberText(const TextSettings& text);
void ApplyRememberedText(const TextWindowMemory& memory, TextSettings& text);

// The file in the user's configuration folder, where the program reads and writes it. (Beside the
// executable, where older builds kept it, an installed program cannot write.)
QString SettingsFilePath();
// The file an older build left beside the executable.
QString LegacySettingsFilePath(const QString& executableFolder);
// The file to read: `settingsPath`, or while that does not exist yet, `legacyPath` when there is
// one. Once the program has closed, its own file exists and the old one is no longer read.
QString SettingsFileToRead(const QString& settingsPath, const QString& legacyPath);

// File forms of the above. Loading never throws; saving swallows every failure (a read-only
// folder leaves the old file, or none) and reports whether the file was written.
SettingsReadEnd LoadSettingsFile(const QString& path, ProgramSettings& settings,
                                 DesktopSize desktop);
bool SaveSettingsFile(const QString& path, const ProgramSettings& settings);

}  // namespace ink
