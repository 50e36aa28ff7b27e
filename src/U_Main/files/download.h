#pragma once
// Fetching a picture by HTTP(S): GET into memory, detect or take the kind, decode to a raster.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "U_Main/files/picture_files.h"

namespace ink {

// A fetch's progress: bytes received and the total (-1 while unknown). Returning false cancels
// the fetch.
using FetchProgress = std::function<bool(int64_t received, int64_t total)>;

// The user cancelled a fetch: nothing to report.
struct FetchCancelled : PictureError {
    FetchCancelled() : PictureError("The download was cancelled.") {}
};

// One HTTP GET into memory. Throws PictureError on any failure, with a message that says what
// went wrong with the fetch (it does not know what is fetched).
class HttpGetter {
  public:
    virtual ~HttpGetter() = default;
    virtual Bytes get(const std::string& url) = 0;
    // Told of the progress of the fetches that follow; while it is set, the fetch lets the
    // user's input through (a dialog with a Cancel button), else it holds the input back.
    void setProgress(FetchProgress progress) { progress_ = std::move(progress); }

  protected:
    FetchProgress progress_;
};

struct HttpLimits {
    int timeoutMs = 30000;  // without any progress
    int maxRedirects = 5;
    int64_t maxBytes = 200ll * 1024 * 1024;
    int totalMs = 300000;  // a server trickling bytes must not hold the fetch for ever
};

// Qt's network stack, driven by a local event loop. Needs a QCoreApplication; only http and
// https addresses are fetched. The body is taken from the network as it comes and reading stops
// at the size cap: nothing beyond it is held.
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
