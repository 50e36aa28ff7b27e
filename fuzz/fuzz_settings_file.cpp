// The settings file: any text is applied up to its first mismatch, every number in its range,
// and what is read writes back as 37 lines.

#include <algorithm>

#include "U_Main/settings/settings_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ink::ProgramSettings settings;
    ink::ReadSettings(ink::fuzz::AsText(data, size), settings, {1920, 1080});
    const ink::WindowPlacement& w = settings.window;
    if (w.width < 1 || w.height < 1 || w.width > 32767 || w.height > 32767) __builtin_trap();
    if (settings.TextureIndex < -1 || settings.TextureIndex > 9) __builtin_trap();
    if (settings.TextureStrength < -1 || settings.TextureStrength > 2) __builtin_trap();
    const std::string written = ink::WriteSettings(settings);
    if (std::count(written.begin(), written.end(), '\n') != ink::kSettingsLineCount)
        __builtin_trap();
    return 0;
}
