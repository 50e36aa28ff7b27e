/*
 * Builds the look of each window style from a table of nine colour strings. TonesOf picks the
 * table for a style. PaletteOf turns the table into a QPalette covering all three colour groups.
 * StyleSheetOf pastes the same strings into a Qt style sheet template by token replacement.
 * ThemeFor joins palette and sheet with the Slate-only panel settings into a fresh WindowTheme on
 * each call, and nothing here keeps state between calls.
 */
#include "U_Main/settings/window_theme.h"

namespace ink {
namespace {

// Each field is a "#rrggbb" string, read by QColor for the palette and pasted verbatim into the
// style sheet. The constants below fill these fields by position, so reordering the fields
// silently reassigns every colour in all three styles.
struct Tones {
    const char* window;  // window and menu backgrounds
    const char* base;    // edit boxes, lists
    const char* raised;  // buttons, menu bar
    const char* border;
    const char* text;
    const char* dimText;  // disabled items
    const char* accent;   // selection, slider handle, focus
    const char* accentText;
    const char* panel;  // behind the pictures when the panel picture is missing
};

// Positional order follows Tones: window, base, raised, border, text, dimText, accent, accentText,
// panel. For example, the fourth string of each constant is its border colour and the eighth is
// the colour drawn on accent fills.
constexpr Tones kCharcoal{"#2d3135", "#1f2225", "#3a3f44", "#4a5057", "#dde2e6",
                          "#7b8289", "#5b7b99", "#ffffff", "#24282b"};
constexpr Tones kObsidian{"#161618", "#0c0c0d", "#232326", "#34343a", "#e8e8ec",
                          "#6c6c74", "#6f58a8", "#ffffff", "#101012"};
constexpr Tones kSlate{"#aeb8c2", "#e9edf1", "#c3ccd5", "#7d8a97", "#1b2229",
                       "#6b747d", "#3d6b94", "#ffffff", "#8e9aa6"};

// Charcoal breaks out of the switch to the shared fallback, so Charcoal and any value outside the
// three named enumerators both get kCharcoal. The result refers to a namespace-scope constant, so
// it stays valid after the call.
const Tones& TonesOf(WindowStyle style) {
    switch (style) {
        case WindowStyle::Obsidian:
            return kObsidian;
        case WindowStyle::Slate:
            return kSlate;
        case WindowStyle::Charcoal:
            break;
    }
    return kCharcoal;
}

// Every role is set identically for the Active, Inactive and Disabled groups. The Disabled group
// alone differs: text roles use dimText and the highlight uses border instead of accent. Some
// roles are derived shades: Link is accent lightened to 130 percent, Light and Midlight are raised
// at 125 and 110 percent, and Shadow is the panel colour darkened with factor 160.
QPalette PaletteOf(const Tones& t) {
    QPalette p;
    const QColor window(t.window), base(t.base), raised(t.raised), text(t.text), dim(t.dimText),
        accent(t.accent), border(t.border);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, disabled ? dim : text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, raised);
        p.setColor(group, QPalette::Text, disabled ? dim : text);
        p.setColor(group, QPalette::Button, raised);
        p.setColor(group, QPalette::ButtonText, disabled ? dim : text);
        // BrightText and HighlightedText both take accentText, the colour meant to be read on
        // accent-coloured fills.
        p.setColor(group, QPalette::BrightText, QColor(t.accentText));
        p.setColor(group, QPalette::Highlight, disabled ? border : accent);
        p.setColor(group, QPalette::HighlightedText, QColor(t.accentText));
        p.setColor(group, QPalette::ToolTipBase, raised);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, dim);
        p.setColor(group, QPalette::Link, accent.lighter(130));
        p.setColor(group, QPalette::Light, raised.lighter(125));
        p.setColor(group, QPalette::Midlight, raised.lighter(110));
        p.setColor(group, QPalette::Mid, border);
        p.setColor(group, QPalette::Dark, QColor(t.panel));
        p.setColor(group, QPalette::Shadow, QColor(t.panel).darker(160));
    }
    return p;
}

// The template names colours by @tokens rather than values, so one sheet serves all styles. Each
// token is replaced everywhere it appears with the matching Tones string.
QString StyleSheetOf(const Tones& t) {
    QString sheet = QStringLiteral(R"(
QMenuBar { background: @raised; color: @text; border-bottom: 1px solid @border; }
QMenuBar::item { padding: 3px 9px; background: transparent; }
QMenuBar::item:selected, QMenuBar::item:pressed { background: @accent; color: @accentText; }
QMenu { background: @window; color: @text; border: 1px solid @border; padding: 3px; }
QMenu::item { padding: 4px 24px 4px 22px; }
QMenu::item:selected { background: @accent; color: @accentText; }
QMenu::item:disabled { color: @dim; }
QMenu::separator { height: 1px; background: @border; margin: 3px 6px; }
QPushButton, QToolButton { background: @raised; color: @text; border: 1px solid @border;
    border-radius: 3px; padding: 4px 6px; }
QToolButton { padding: 1px; }
QToolButton[autoRaise="true"] { background: transparent; border-color: transparent; }
QPushButton:hover, QToolButton:hover { border-color: @accent; }
QPushButton:pressed, QToolButton:pressed, QToolButton:checked { background: @accent;
    color: @accentText; }
QPushButton:disabled, QToolButton:disabled { color: @dim; }
QLineEdit, QSpinBox, QComboBox, QListView, QListWidget, QTableView, QPlainTextEdit {
    background: @base; color: @text; border: 1px solid @border; border-radius: 2px;
    selection-background-color: @accent; selection-color: @accentText; }
QComboBox QAbstractItemView { background: @base; color: @text; border: 1px solid @border; }
QCheckBox, QRadioButton, QLabel, QGroupBox { color: @text; }
QGroupBox { border: 1px solid @border; border-radius: 3px; margin-top: 8px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QSlider::groove:horizontal { height: 4px; background: @base; border: 1px solid @border;
    border-radius: 2px; }
QSlider::sub-page:horizontal { background: @accent; border-radius: 2px; }
QSlider::handle:horizontal { width: 12px; margin: -6px 0; background: @raised;
    border: 1px solid @accent; border-radius: 6px; }
QProgressBar { background: @base; color: @text; border: 1px solid @border; border-radius: 2px;
    text-align: center; }
QProgressBar::chunk { background: @accent; }
QStatusBar { background: @raised; color: @text; border-top: 1px solid @border; }
QToolTip { background: @raised; color: @text; border: 1px solid @border; }
QScrollBar:vertical, QScrollBar:horizontal { background: @window; border: none; }
QScrollBar::handle { background: @raised; border: 1px solid @border; border-radius: 3px;
    min-width: 16px; min-height: 16px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
#Panel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @raised, stop:1 @window); }
#Panel2 { background: @panel; }
#Panel2 QLabel, #Label2 { color: @text; }
)");
    // Order matters because replace swaps plain substrings. "@accentText" must be replaced before
    // "@accent"; otherwise it would turn into the accent value followed by "Text", for example
    // "#5b7b99Text" in Charcoal. A new token that starts with an existing token's text needs the
    // same care.
    const std::pair<const char*, const char*> tokens[] = {
        {"@raised", t.raised}, {"@window", t.window},         {"@base", t.base},
        {"@border", t.border}, {"@accentText", t.accentText}, {"@accent", t.accent},
        {"@text", t.text},     {"@dim", t.dimText},           {"@panel", t.panel}};
    // QString::replace is case-sensitive by default and replaces every occurrence, so one pass per
    // token covers the whole sheet.
    for (const auto& [token, value] : tokens) sheet.replace(token, value);
    return sheet;
}

}  // namespace

// Palette and sheet come from the same tones, so widgets painted through either path agree on
// colours.
WindowTheme ThemeFor(WindowStyle style) {
    const Tones& tones = TonesOf(style);
    WindowTheme theme;
    theme.palette = PaletteOf(tones);
    theme.styleSheet = StyleSheetOf(tones);
    // Only Slate sets slatePanels and narrows the right panel, by 2 pixels; the other styles keep
    // false and 0.
    const bool slate = style == WindowStyle::Slate;
    theme.slatePanels = slate;
    theme.rightPanelNarrowing = slate ? 2 : 0;
    return theme;
}

}  // namespace ink
