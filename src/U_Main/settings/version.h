#pragma once

namespace ink {
inline constexpr const char* kApplicationName = "Inkmorphosis";
// The desktop's name for the program: its .desktop file, icon and metainfo are named after it.
const char* ApplicationId();  // "org.inkmorphosis.Inkmorphosis"
const char* VersionNumber();  // "2.80"
const char* VersionText();    // "Version 2.80"
}  // namespace ink
