#pragma once
// The three window styles: their names in the style engine, the menu captions, the number the
// settings file stores and the order the Insert key walks them in.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

enum class WindowStyle { Charcoal, Obsidian, Slate };

inline constexpr std::array<WindowStyle, 3> kWindowStyles = {
    WindowStyle::Charcoal, WindowStyle::Obsidian, WindowStyle::Slate};

// "Charcoal Dark Slate", "Obsidian", "Slate Classico".
std::string_view WindowStyleName(WindowStyle style);
std::optional<WindowStyle> WindowStyleNamed(std::string_view name);

// The menu caption; Japanese has its own three, every other language the English words.
std::string_view WindowStyleCaption(WindowStyle style, std::string_view languageName);

// Insert: Charcoal -> Obsidian -> Slate -> Charcoal.
WindowStyle NextWindowStyle(WindowStyle style);

// The settings file's skin number: 1 Charcoal, 2 Slate, 3 Obsidian.
int SkinNumberOf(WindowStyle style);
// The style a skin number read from the file selects at the first idle moment; none for 0 or 1
// (the start-up style, Charcoal, stays).
std::optional<WindowStyle> StyleOfSkinNumber(int skinNumber);

}  // namespace ink
