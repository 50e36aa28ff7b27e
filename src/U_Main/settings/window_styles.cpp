/*
 * Maps each of the three window styles to its engine name, menu caption, successor and settings
 * skin number, and back from a name or a number. Each switch covers all three values, so the
 * returns after them serve only values outside the enum.
 */
#include "U_Main/settings/window_styles.h"

namespace ink {

std::string_view WindowStyleName(WindowStyle style) {
    switch (style) {
        case WindowStyle::Charcoal:
            return "Charcoal Dark Slate";
        case WindowStyle::Obsidian:
            return "Obsidian";
        case WindowStyle::Slate:
            return "Slate Classico";
    }
    return {};
}

std::optional<WindowStyle> WindowStyleNamed(std::string_view name) {
    for (WindowStyle style : kWindowStyles)
        if (WindowStyleName(style) == name) return style;
    return std::nullopt;
}

std::string_view WindowStyleCaption(WindowStyle style, std::string_view languageName) {
    const bool japanese = languageName == "Japanese";
    switch (style) {
        case WindowStyle::Charcoal:
            // Any other language name, an empty one included, gets the English word.
            return japanese ? "チャコール" : "Charcoal";
        case WindowStyle::Obsidian:
            return japanese ? "黒曜石" : "Obsidian";
        case WindowStyle::Slate:
            return japanese ? "スレート" : "Slate";
    }
    return {};
}

WindowStyle NextWindowStyle(WindowStyle style) {
    switch (style) {
        case WindowStyle::Charcoal:
            return WindowStyle::Obsidian;
        case WindowStyle::Obsidian:
            return WindowStyle::Slate;
        case WindowStyle::Slate:
            return WindowStyle::Charcoal;
    }
    return WindowStyle::Charcoal;
}

int SkinNumberOf(WindowStyle style) {
    switch (style) {
        case WindowStyle::Charcoal:
            return 1;
        case WindowStyle::Slate:
            return 2;
        case WindowStyle::Obsidian:
            return 3;
    }
    return 1;
}

std::optional<WindowStyle> StyleOfSkinNumber(int skinNumber) {
    // Inverse of SkinNumberOf for 2 and 3. Any other number, 1 included, gives none.
    if (skinNumber == 2) return WindowStyle::Slate;
    if (skinNumber == 3) return WindowStyle::Obsidian;
    return std::nullopt;
}

}  // namespace ink
