/*
 * Both sketch commands share one frame. Each calls beginWrapper, draws from the state's source
 * into its drawing, and then End finalises the conversion and clears the host's busy flag.
 */
#include "sketch_wrappers.h"

#include "U_graphics/edge_styles.h"
#include "conversion.h"

namespace ink {

namespace {

// The common ending of every wrapper.
void End(Conversion& c) {
    c.Finalize();
    c.host().setBusy(false);
}

}  // namespace

void ProcessSobelFilter(Conversion& c) {
    c.beginWrapper();
    DrawSobelSketch(c.ctx(), c.state().source, c.state().drawing);
    End(c);
}

void ProcessColourSobel(Conversion& c) {
    c.beginWrapper();
    DrawColourSobelSketch(c.ctx(), c.state().source, c.state().drawing);
    End(c);
}

}  // namespace ink
