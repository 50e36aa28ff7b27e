// Registration of the compiled-in text lists. The resources sit in a static library, whose
// initialisers a linker may drop; the list reader calls this to keep and register them.

#include <QtCore/qglobal.h>

void InitTextResources() {
    Q_INIT_RESOURCE(languages);
}
