#include "U_Main/pipeline/main_state.h"

namespace ink {

// Moves the picture in, copies it to the drawing and sets all four sizes from it.
void MainState::setSourcePicture(Raster picture) {
    source = std::move(picture);
    drawing = source;
    SourceWidth = DrawingWidth = source.width();
    SourceHeight = DrawingHeight = source.height();
}

}  // namespace ink
