// Drawing-parameter files (*.ikp): any text loads or gives a ParameterFileError with a short,
// printable excerpt, leaving the store as it was.

#include "U_controls/parameter_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ink::ParameterStore store;
    const ink::ParamTable before = store.CurrentParams;
    try {
        const ink::ParameterFileReport report =
            ink::ReadParameterText(ink::fuzz::AsText(data, size), store);
        (void)report.missingLinesText();
    } catch (const ink::ParameterFileError& e) {
        const std::string message = e.what();
        if (message.size() > 200 || store.CurrentParams != before) __builtin_trap();
        for (const char c : message)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
                __builtin_trap();
    }
    return 0;
}
