#include "U_Main/settings/version.h"

namespace ink {
const char* VersionText() {
    return "Version 2.80";
}
}  // namespace ink
