// The settings file: any text is applied up to its first mismatch, every number in its range,
// and what is read writes back as the 37 lines of the old format, then the newer sections.

#include "U_Main/settings/settings_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ink::ProgramSettings settings;
    ink::ReadSettings(ink::fuzz::AsText(data, size), settings, {1920, 1080});
    const ink::WindowPlacement& w = settings.window;
    if (w.width < 1 || w.height < 1 || w.width > 32767 || w.height > 32767) __builtin_trap();
    if (settings.TextureIndex < -1 || settings.TextureIndex > 9) __builtin_trap();
    if (settings.TextureStrength < -1 || settings.TextureStrength > 2) __builtin_trap();
    // Whatever was read, the 37 lines of the old format come first, then the sections added
    // since, each under its header.
    const std::string written = ink::WriteSettings(settings);
    size_t start = 0;
    for (int line = 0; line < ink::kSettingsLineCount; ++line) {
        start = written.find('\n', start);
        if (start == std::string::npos) __builtin_trap();
        ++start;
    }
    if (start >= written.size() || written[start] != '[') __builtin_trap();
    return 0;
}
