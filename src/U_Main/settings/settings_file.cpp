/*
 * Turns the settings text into ProgramSettings and back, and finds, loads and saves the file.
 * LineReader splits the text into lines once and hands them out in order. Each section reader
 * checks its header, then converts its values, limits them to a range and stores them straight
 * into the settings, so the reading order must match the order WriteSettings lists its lines.
 * HeaderMismatch and Malformed are thrown from deep inside a read and caught only in ReadSettings,
 * which turns them into its result and keeps everything applied so far. RememberText and
 * ApplyRememberedText carry the text window's TextSettings to and from the TextWindowMemory the
 * file keeps.
 */
#include "U_Main/settings/settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "U_Main/files/picture_files.h"

namespace ink {
namespace {

// Ends the reading at a value that does not convert, as the number conversion would.
struct Malformed {};

// Splits the text once and serves its lines in order. A read past the end still advances the
// position, so atEnd stays true and every further line reads as empty.
class LineReader {
  public:
    // Each of "\r\n", "\r" and "\n" ends one line: "a\r\nb\n" gives "a" and "b", a final break
    // adds no empty line, and "a\n\nb" keeps the empty line between.
    explicit LineReader(std::string_view text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            if (end == std::string_view::npos) end = text.size();
            lines_.emplace_back(text.substr(start, end - start));
            // A "\r" directly followed by "\n" is one break, so the pair is skipped together
            // rather than yielding an empty line.
            if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
                text[end + 1] == '\n')
                ++end;
            start = end + 1;
        }
    }
    // Past the end every line reads as empty.
    std::string next() {
        return next_ < lines_.size() ? lines_[next_++] : (++next_, std::string());
    }
    // An empty or past-the-end line throws Malformed, so a file that stops early ends at its next
    // number.
    int nextNumber() { return ToInt(next()); }
    bool atEnd() const { return next_ >= lines_.size(); }
    // Looks without consuming, so an absent optional section leaves the line for the next reader.
    bool nextIs(std::string_view line) const {
        return next_ < lines_.size() && lines_[next_] == line;
    }

    // Leading spaces and tabs and one '+' are dropped, and a '-' is left to from_chars. The rest
    // must be exactly the digits of a 32-bit value: " +42" gives 42, while "42 ", "4e2", "" or
    // "9999999999" throw Malformed.
    static int ToInt(const std::string& line) {
        std::string_view s = line;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (s.empty() || error != std::errc() || end != s.data() + s.size()) throw Malformed{};
        return value;
    }

  private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

struct HeaderMismatch {};

// Compares the whole line exactly and case-sensitively, so a trailing space is a mismatch.
void ExpectHeader(LineReader& in, const char* header) {
    if (in.next() != header) throw HeaderMismatch{};
}

// A control cannot hold a position outside its range; neither does the model behind it.
int InRange(int value, int low, int high) {
    return std::clamp(value, low, high);
}

// The ranges of the values the file holds. A window lies within what a window system can place
// and paint; the paper textures are ten, with three strengths; a text position lies within a few
// times the largest drawing; colours are 24-bit.
constexpr int kFarthestWindowEdge = 32767;
constexpr int kSmallestWindowSide = 100;
constexpr int kLastTexture = 9;
constexpr int kLastTextureStrength = 2;
// 4 * 32768 = 131072 either side of zero.
constexpr int kFarthestTextPosition = 4 * 32768;
constexpr int kLastColour = 0xFFFFFF;

// Checks only overflow past the right or bottom edge, each axis on its own. On a 1920x1080
// desktop, left 1000 with width 1024 reaches 2024, so the window moves to left 0 with width 1920,
// and a height that fits is left alone. A zero or negative desktop size leaves the window
// untouched.
void FitOnDesktop(WindowPlacement& window, int left, int top, DesktopSize desktop) {
    if (desktop.width <= 0 || desktop.height <= 0) return;
    // int64_t keeps left + width from overflowing int for any two int values.
    if (desktop.width < int64_t{left} + window.width) {
        window.left = 0;
        window.width = desktop.width;
    }
    if (desktop.height < int64_t{top} + window.height) {
        window.top = 0;
        window.height = desktop.height;
    }
}

int WindowPosition(int value) {
    return InRange(value, -kFarthestWindowEdge, kFarthestWindowEdge);
}

int WindowSide(int value) {
    return InRange(value, kSmallestWindowSide, kFarthestWindowEdge);
}

// -1 ("not set yet") or a value of the range.
int UnsetOrInRange(int value, int low, int high) {
    // Any negative value, not only -1, reads as unset: -7 gives -1, while 0x1000000 is clamped to
    // 0xFFFFFF.
    return value < 0 ? -1 : InRange(value, low, high);
}

// Reads four lines: left, top, width, height. A width of "-1" marks the window maximised and keeps
// the stored width. A height of "-1" keeps the stored height, left and top. Any other width leaves
// maximised as it was.
void ReadWindow(LineReader& in, WindowPlacement& window, DesktopSize desktop) {
    ExpectHeader(in, "[Main window size and position]");
    const int left = WindowPosition(in.nextNumber());
    const int top = WindowPosition(in.nextNumber());
    const std::string width = in.next();
    // Only the exact text "-1" counts here. " -1" goes through ToInt as -1 and is raised to the
    // smallest side, 100.
    if (width == "-1")
        window.maximised = true;
    else
        window.width = WindowSide(LineReader::ToInt(width));
    const std::string height = in.next();
    if (height != "-1") {
        window.height = WindowSide(LineReader::ToInt(height));
        window.left = left;
        window.top = top;
    }
    // The fit is judged with the left and top read from the file, even when a height of "-1" kept
    // the stored ones.
    FitOnDesktop(window, left, top, desktop);
}

// Reads eleven numbers, each clamped to its own range (an offset of 300 becomes 255), then the
// check-box line.
void ReadFrames(LineReader& in, ProgramSettings& s) {
    FrameSettings& f = s.frame;
    ExpectHeader(in, "[Frames]");
    f.style = InRange(in.nextNumber(), 0, 5);
    f.realisticNumber = InRange(in.nextNumber(), 1, 12);
    f.colouredNumber = InRange(in.nextNumber(), 1, 5);
    f.spareNumber = InRange(in.nextNumber(), 1, 5);
    f.redOffset = InRange(in.nextNumber(), -255, 255);
    f.greenOffset = InRange(in.nextNumber(), -255, 255);
    f.blueOffset = InRange(in.nextNumber(), -255, 255);
    f.FrameFillColor = static_cast<Colour>(InRange(in.nextNumber(), 0, kLastColour));
    f.FrameLineColor = static_cast<Colour>(InRange(in.nextNumber(), 0, kLastColour));
    f.margin = InRange(in.nextNumber(), 0, 1000);
    f.panelSpacing = InRange(in.nextNumber(), 0, 500);
    in.next();  // the frame check box: the parameters window keeps its own
}

void ReadText(LineReader& in, TextWindowMemory& t) {
    ExpectHeader(in, "[Text]");
    t.text = in.next();
    const int placement = in.nextNumber();
    // A placement outside -1..9 becomes -1 (unset) rather than the nearest end: 12 gives -1,
    // unlike the clamped positions below.
    t.placement = placement >= -1 && placement <= 9 ? placement : -1;
    t.x = InRange(in.nextNumber(), -kFarthestTextPosition, kFarthestTextPosition);
    t.y = InRange(in.nextNumber(), -kFarthestTextPosition, kFarthestTextPosition);
    t.fontName = in.next();
    const int size = in.nextNumber();
    // Likewise a size of 0 or 2000 becomes -1, which leaves the window's own size.
    t.fontSize = size >= 1 && size <= 1000 ? size : -1;
    const std::string words = in.next();
    // These are substring tests, so the words may come in any order: "Italic Bold" sets both.
    // Because |= only adds, a style already set stays set.
    t.bold |= words.find("Bold") != std::string::npos;
    t.italic |= words.find("Italic") != std::string::npos;
    t.underline |= words.find("Underline") != std::string::npos;
    t.strikeout |= words.find("Strikeout") != std::string::npos;
    t.colour = UnsetOrInRange(in.nextNumber(), 0, kLastColour);
}

// Optional, as the web section after it: a file written before the section existed ends here.
void ReadQuestionsSection(LineReader& in, ProgramSettings& s) {
    // Only a matching header is consumed. After it there must be a number, and any non-zero value
    // means ask.
    if (!in.nextIs(kQuestionsHeader)) return;
    in.next();
    s.askBeforeQuitting = in.nextNumber() != 0;
}

// Optional: a file written before the section existed ends here.
void ReadWebSection(LineReader& in, WebAddresses& web) {
    // Unlike the questions check, this consumes the line even when it is not the web header and
    // then stops. After the header, every remaining line to the end goes to ReadWebAddressLine.
    if (in.atEnd() || in.next() != kWebAddressesHeader) return;
    while (!in.atEnd()) ReadWebAddressLine(in.next(), web);
}

// A line break inside a value would shift every later line and lose the rest of the file.
std::string OneLine(std::string value, bool dropIfBroken) {
    if (value.find_first_of("\r\n") == std::string::npos) return value;
    // The language name and directories come back empty when broken. Text and font names keep
    // their words: "a\nb" becomes "a b".
    if (dropIfBroken) return {};
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return value;
}

}  // namespace

void KeepOnDesktop(WindowPlacement& window, DesktopSize desktop) {
    // Same fit as at reading, but judged with the window's own left and top.
    FitOnDesktop(window, window.left, window.top, desktop);
}

// Reads the sections in the order WriteSettings lists them: skin, window, language, directories,
// frames, text, texture, then the optional questions and web sections. A throw anywhere stops the
// read, with earlier values already in s.
SettingsReadEnd ReadSettings(std::string_view fileText, ProgramSettings& s, DesktopSize desktop) {
    LineReader in(fileText);
    try {
        ExpectHeader(in, "[Skin number]");
        const std::string skin = in.next();
        // Only the exact texts "1", "2" and "3" are taken. Anything else, " 2" included, keeps the
        // old skin number and, unlike a number line, does not stop the read.
        if (skin == "1" || skin == "2" || skin == "3") s.SkinNumber = skin[0] - '0';
        ReadWindow(in, s.window, desktop);
        ExpectHeader(in, "[Language]");
        s.LanguageName = in.next();
        ExpectHeader(in, "[Directories]");
        s.OpenDirectory = in.next();
        s.BrushDirectory = in.next();
        ReadFrames(in, s);
        ReadText(in, s.text);
        ExpectHeader(in, "[Texture]");
        s.TextureIndex = UnsetOrInRange(in.nextNumber(), 0, kLastTexture);
        s.TextureStrength = UnsetOrInRange(in.nextNumber(), 0, kLastTextureStrength);
        ReadQuestionsSection(in, s);
        ReadWebSection(in, s.web);
    } catch (const HeaderMismatch&) {
        return SettingsReadEnd::HeaderMismatch;
    } catch (const Malformed&) {
        return SettingsReadEnd::Malformed;
    }
    return SettingsReadEnd::Complete;
}

// Each word carries its own trailing space: bold with underline gives "Bold Underline ", which
// ReadText finds again by substring.
std::string FontStyleWords(const TextWindowMemory& t) {
    std::string words;
    if (t.bold) words += "Bold ";
    if (t.italic) words += "Italic ";
    if (t.underline) words += "Underline ";
    if (t.strikeout) words += "Strikeout ";
    return words;
}

// Fills the fields in TextWindowMemory's declared order. The window's position becomes placement,
// and the font colour becomes an int.
TextWindowMemory RememberText(const TextSettings& text) {
    const TextFont& f = text.font;
    return {text.text,
            text.position,
            text.x,
            text.y,
            f.name,
            f.size,
            f.bold,
            f.italic,
            f.underline,
            f.strikeout,
            static_cast<int>(f.colour)};
}

// Placement, size and colour are applied only when not negative. Text, x, y, font name and the
// four styles are always copied, -1 included.
void ApplyRememberedText(const TextWindowMemory& m, TextSettings& text) {
    TextFont& f = text.font;
    text.text = m.text;
    if (m.placement >= 0) text.position = m.placement;
    text.x = m.x;
    text.y = m.y;
    f.name = m.fontName;
    if (m.fontSize > 0) f.size = m.fontSize;
    f.bold = m.bold;
    f.italic = m.italic;
    f.underline = m.underline;
    f.strikeout = m.strikeout;
    if (m.colour >= 0) f.colour = static_cast<Colour>(m.colour);
}

std::string WriteSettings(const ProgramSettings& s) {
    // Every number goes out as a 32-bit int, so a bool is written as 0 or 1.
    const auto number = [](auto v) { return std::to_string(static_cast<int32_t>(v)); };
    // A maximised window is written as left 0, top 0, width -1 and height -1, which ReadWindow
    // reads back as maximised.
    const WindowPlacement& w = s.window;
    const FrameSettings& f = s.frame;
    const TextWindowMemory& t = s.text;
    // The initialisers fill exactly kSettingsLineCount entries. More would not compile, and fewer
    // would leave the last entries empty.
    const std::string lines[kSettingsLineCount] = {
        "[Skin number]",
        number(s.SkinNumber),
        "[Main window size and position]",
        number(w.maximised ? 0 : w.left),
        number(w.maximised ? 0 : w.top),
        number(w.maximised ? -1 : w.width),
        number(w.maximised ? -1 : w.height),
        "[Language]",
        OneLine(s.LanguageName, true),
        "[Directories]",
        OneLine(s.OpenDirectory, true),
        OneLine(s.BrushDirectory, true),
        "[Frames]",
        number(f.style),
        number(f.realisticNumber),
        number(f.colouredNumber),
        number(f.spareNumber),
        number(f.redOffset),
        number(f.greenOffset),
        number(f.blueOffset),
        number(f.FrameFillColor),
        number(f.FrameLineColor),
        number(f.margin),
        number(f.panelSpacing),
        s.frameChecked ? "Checked" : "Unchecked",
        "[Text]",
        OneLine(t.text, false),
        number(t.placement),
        number(t.x),
        number(t.y),
        OneLine(t.fontName, false),
        number(t.fontSize),
        FontStyleWords(t),
        number(t.colour),
        "[Texture]",
        number(s.TextureIndex),
        number(s.TextureStrength),
    };
    std::string out;
    // Every line, the last too, ends with "\n", which LineReader reads without a trailing empty
    // line.
    for (const std::string& line : lines) out += line + "\n";
    // A written file always has the questions section right after the 37 lines.
    out += std::string(kQuestionsHeader) + "\n" + number(s.askBeforeQuitting ? 1 : 0) + "\n";
    return out + WriteWebAddresses(s.web);  // last: its named lines run to the end of the file
}

QString SettingsFilePath() {
    // Joins the application's configuration folder as Qt reports it with the file name.
    // SaveSettingsFile creates that folder when it is missing.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(kSettingsFileName);
}

QString LegacySettingsFilePath(const QString& executableFolder) {
    return QDir(executableFolder).filePath(kSettingsFileName);
}

QString SettingsFileToRead(const QString& settingsPath, const QString& legacyPath) {
    // Reads the legacy file only when the settings path does not exist and the legacy path names a
    // regular file. In every other case the settings path is returned, even when missing, and
    // LoadSettingsFile then reports NoFile.
    if (QFileInfo::exists(settingsPath) || legacyPath.isEmpty() || !QFileInfo(legacyPath).isFile())
        return settingsPath;
    return legacyPath;
}

SettingsReadEnd LoadSettingsFile(const QString& path, ProgramSettings& settings,
                                 DesktopSize desktop) {
    if (!QFileInfo::exists(path)) return SettingsReadEnd::NoFile;
    try {
        // 37 short lines; anything near this size is not a settings file.
        constexpr uint64_t kLargestSettingsFile = 1 << 20;
        // 1 << 20 is 1,048,576 bytes. Any exception from reading the file or the text comes back
        // as Malformed, so callers only ever get a result.
        const Bytes data = ReadWholeFile(path.toStdString(), kLargestSettingsFile);
        return ReadSettings(
            std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), settings,
            desktop);
    } catch (...) {
        return SettingsReadEnd::Malformed;
    }
}

bool SaveSettingsFile(const QString& path, const ProgramSettings& settings) {
    try {
        // The result of mkpath is not checked; only a throw from the steps below turns the save
        // into false.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const std::string text = WriteSettings(settings);
        WriteFileAtomically(path.toStdString(), Bytes(text.begin(), text.end()));
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace ink
