#pragma once

namespace ink {
inline constexpr const char* kApplicationName = "Inkmorphosis";
const char* VersionText();  // "Version 2.80"
}  // namespace ink
