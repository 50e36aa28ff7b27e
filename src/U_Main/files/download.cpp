#include "U_Main/files/download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace ink {
namespace {

QUrl CheckedUrl(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() || (scheme != "http" && scheme != "https"))
        throw PictureError("Not a web address that can be fetched: " + url);
    return parsed;
}

std::string DurationText(int ms) {
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

std::string SizeText(int64_t bytes) {
    constexpr int64_t kMb = 1024 * 1024;
    return bytes % kMb == 0 ? std::to_string(bytes / kMb) + " MB"
                            : std::to_string(bytes) + " bytes";
}

}  // namespace

Bytes QtHttpGetter::get(const std::string& url) {
    if (!QCoreApplication::instance())
        throw PictureError("Cannot fetch " + url + ": the network needs a running application.");
    QNetworkRequest request(CheckedUrl(url));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer stall;  // restarted by every sign of progress
    stall.setSingleShot(true);
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false, tooLarge = false, tooSlow = false;
    auto abortWith = [&](bool& reason) {
        reason = true;
        reply->abort();
    };
    QObject::connect(&stall, &QTimer::timeout, [&] { abortWith(timedOut); });
    QObject::connect(&deadline, &QTimer::timeout, [&] { abortWith(tooSlow); });
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress,
                     [&](qint64 received, qint64 total) {
                         if (received > limits_.maxBytes || total > limits_.maxBytes)
                             return abortWith(tooLarge);
                         stall.start(limits_.timeoutMs);
                     });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall.start(limits_.timeoutMs);
    deadline.start(limits_.totalMs);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    stall.stop();
    deadline.stop();

    const std::string where = " (" + url + ")";
    if (timedOut)
        throw PictureError("The server did not answer within " + DurationText(limits_.timeoutMs) +
                           where);
    if (tooSlow)
        throw PictureError("The download did not finish within " + DurationText(limits_.totalMs) +
                           where);
    const QByteArray body = reply->readAll();
    if (tooLarge || body.size() > limits_.maxBytes)
        throw PictureError("The download is larger than " + SizeText(limits_.maxBytes) + where);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        throw PictureError(
            "The server answered HTTP " + std::to_string(status) + " " +
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString() +
            where);
    if (reply->error() != QNetworkReply::NoError)
        throw PictureError("Cannot fetch the picture: " + reply->errorString().toStdString() +
                           where);
    return Bytes(body.begin(), body.end());
}

Raster DownloadImage(const std::string& url, std::optional<PictureKind> kind, HttpGetter& getter) {
    const Bytes data = getter.get(url);
    return DecodePicture(data, kind ? *kind : SniffPictureKind(data));
}

Raster DownloadImage(const std::string& url, std::optional<PictureKind> kind) {
    QtHttpGetter getter;
    return DownloadImage(url, kind, getter);
}

}  // namespace ink
