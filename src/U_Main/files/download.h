#pragma once
// Fetching a picture by HTTP(S): GET into memory, detect or take the kind, decode to a raster.

#include <cstdint>
#include <optional>
#include <string>

#include "U_Main/files/picture_files.h"

namespace ink {

// One HTTP GET into memory. Throws PictureError on any failure.
class HttpGetter {
  public:
    virtual ~HttpGetter() = default;
    virtual Bytes get(const std::string& url) = 0;
};

struct HttpLimits {
    int timeoutMs = 30000;  // without any progress
    int maxRedirects = 5;
    int64_t maxBytes = 200ll * 1024 * 1024;
    int totalMs = 300000;  // a server trickling bytes must not hold the fetch for ever
};

// Qt's network stack, driven by a local event loop. Needs a QCoreApplication; only http and
// https addresses are fetched.
class QtHttpGetter : public HttpGetter {
  public:
    explicit QtHttpGetter(HttpLimits limits = {}) : limits_(limits) {}
    Bytes get(const std::string& url) override;

  private:
    HttpLimits limits_;
};

// Without a kind, the kind is taken from the first bytes (SniffPictureKind).
Raster DownloadImage(const std::string& url, std::optional<PictureKind> kind, HttpGetter& getter);
Raster DownloadImage(const std::string& url, std::optional<PictureKind> kind = std::nullopt);

}  // namespace ink
