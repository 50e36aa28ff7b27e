// Registration of the embedded artwork. The resources sit in a static library, whose
// initialisers a linker may drop; the loader calls this to keep and register them.

#include <QtCore/qglobal.h>

void InitArtworkResources() {
    Q_INIT_RESOURCE(artwork);
}
