#pragma once
// A picture made the first time a routine reads it: the shipped pictures are decoded from the
// resources only by the styles that use them (decoding all of them made every start-up pay for
// every style), and the paper texture is cut from its sheet only when a drawing is textured.

#include <functional>

#include "raster.h"

namespace ink {

class LazyPicture {
  public:
    LazyPicture() = default;
    // A picture given as it is (tests, tools, a missing picture left empty). Explicit, so that a
    // Raster never binds to a `const LazyPicture&` as a temporary.
    explicit LazyPicture(Raster picture) : picture_(std::move(picture)) {}
    LazyPicture& operator=(Raster picture) {
        *this = LazyPicture(std::move(picture));
        return *this;
    }
    // A picture that load() decodes on first read; an exception it throws reaches that reader.
    static LazyPicture Deferred(std::function<Raster()> load);

    const Raster& get() const;
    operator const Raster&() const { return get(); }
    Raster& edit() { return const_cast<Raster&>(get()); }
    // Whether the picture is in memory already (nothing left to decode).
    bool loaded() const;

  private:
    mutable Raster picture_;
    mutable std::function<Raster()> load_;
};

}  // namespace ink
