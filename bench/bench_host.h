#pragma once
// The host of a benchmarked conversion: nothing shown; with `preview` set it answers as the
// program does while the parameters window shows its 200 x 200 preview.

#include "U_Main/pipeline/conversion_host.h"
#include "U_graphics/raster.h"

namespace ink {

class BenchHost : public QuietConversionHost {
  public:
    bool parametersWindowVisible() const override { return preview; }
    Raster* previewPicture() override { return preview ? &previewRaster : nullptr; }
    bool preview = false;
    Raster previewRaster{200, 200};
};

}  // namespace ink
