#include "U_Main/settings/version.h"

// INK_VERSION and INK_APPLICATION_ID come from the project's CMakeLists.txt, which also names the
// desktop files after the id.
namespace ink {
const char* ApplicationId() {
    return INK_APPLICATION_ID;
}
const char* VersionNumber() {
    return INK_VERSION;
}
const char* VersionText() {
    return "Version " INK_VERSION;
}
}  // namespace ink
