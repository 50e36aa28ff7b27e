#include "lazy_picture.h"

#include <mutex>

namespace ink {

namespace {
// One lock for all pictures keeps a picture from being decoded twice when two threads share an
// Artwork; recursive, since a picture may be cut from another one (the paper texture's tile).
std::recursive_mutex loading;
}  // namespace

LazyPicture LazyPicture::Deferred(std::function<Raster()> load) {
    LazyPicture p;
    p.load_ = std::move(load);
    return p;
}

const Raster& LazyPicture::get() const {
    const std::lock_guard lock(loading);
    if (load_) {
        picture_ = load_();
        load_ = nullptr;
    }
    return picture_;
}

bool LazyPicture::loaded() const {
    const std::lock_guard lock(loading);
    return !load_;
}

}  // namespace ink
