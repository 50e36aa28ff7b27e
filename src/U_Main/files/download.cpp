/*
 * Fetches a web address with Qt's network stack inside a local event loop and turns the body into
 * a raster. In get(), timers and reply signals set shared local flags through one abort helper,
 * and the first reason to abort wins. After the loop the flags are checked in a fixed order to
 * choose the error thrown. DownloadImage runs a getter, then decodes with the given kind or the
 * sniffed one.
 */
#include "U_Main/files/download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace ink {
namespace {

// Strict parsing plus a required host and an http or https scheme. Anything else throws before any
// request is made.
QUrl CheckedUrl(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() || (scheme != "http" && scheme != "https"))
        throw PictureError("Not a web address that can be fetched: " + url);
    return parsed;
}

// What Qt may hold of a reply before the fetch takes it.
constexpr qint64 kReadChunk = 64 * 1024;
// How often, in milliseconds, Cancel is asked about while no data arrives.
constexpr int kProgressPollMs = 100;

// 30000 gives "30 s"; 1500 gives "1500 ms".
std::string DurationText(int ms) {
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// 200 MiB gives "200 MB"; a size that is not a whole MiB is shown in bytes.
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
    // Redirects from https to http are not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maxRedirects);

    QNetworkAccessManager manager;
    // The reply is declared after the manager, so it is destroyed first.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // Without a read buffer limit Qt's network thread keeps reading into memory however far
    // past the cap the reply has gone.
    reply->setReadBufferSize(kReadChunk);
    QEventLoop loop;
    QTimer stall;  // restarted by every sign of progress
    stall.setSingleShot(true);
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false, tooLarge = false, tooSlow = false, cancelled = false;
    QByteArray body;
    qint64 announced = -1;
    // The first reason stands: a second abort (a timer firing after the cap) would report the
    // reply's error twice.
    bool aborted = false;
    auto abortWith = [&](bool& reason) {
        if (aborted) return;
        aborted = true;
        reason = true;
        reply->abort();
    };
    auto take = [&] {
        // Reads at most maxBytes + 1 − size, so the body stops one byte past the cap. With
        // maxBytes 10 and 8 bytes held, up to 3 bytes are read, and reaching 11 trips the cap.
        while (reply->bytesAvailable() > 0 && !tooLarge) {
            body += reply->read(
                std::min<qint64>(reply->bytesAvailable(), limits_.maxBytes + 1 - body.size()));
            if (body.size() > limits_.maxBytes) abortWith(tooLarge);
        }
    };
    QObject::connect(&stall, &QTimer::timeout, [&] { abortWith(timedOut); });
    QObject::connect(&deadline, &QTimer::timeout, [&] { abortWith(tooSlow); });
    // A Content-Length above the cap aborts before any body is read.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) announced = length.toLongLong();
        if (announced > limits_.maxBytes) abortWith(tooLarge);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] {
        // Each arrival of data restarts the stall timer, so only timeoutMs of silence aborts.
        stall.start(limits_.timeoutMs);
        take();
        // Once the cap has aborted the fetch, progress is no longer reported.
        if (progress_ && !tooLarge && !progress_(body.size(), announced)) abortWith(cancelled);
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A silent server sends nothing to report: Cancel is looked at between the pieces too.
    QTimer poll;
    // This timer is started only when progress_ is set, so the call inside it always has a
    // callback.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!progress_(body.size(), announced)) abortWith(cancelled);
    });
    if (progress_) poll.start(kProgressPollMs);
    stall.start(limits_.timeoutMs);
    deadline.start(limits_.totalMs);
    // The first report of (0, -1) lets Cancel act before the event loop starts.
    if (progress_ && !progress_(0, -1)) abortWith(cancelled);
    // If the reply has already finished, for example after the abort just above, the loop is
    // skipped, since finished would not arrive again.
    if (!reply->isFinished())
        loop.exec(progress_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    stall.stop();
    deadline.stop();
    poll.stop();
    // Bytes that arrived after the last readyRead are collected here, unless the size cap or a
    // cancel stopped the fetch.
    if (!tooLarge && !cancelled) take();

    const std::string where = " (" + url + ")";
    // Cancelling comes first, so a user cancel is never reported as a timeout or a network error.
    if (cancelled) throw FetchCancelled();
    if (timedOut)
        throw PictureError("The server did not answer within " + DurationText(limits_.timeoutMs) +
                           where);
    if (tooSlow)
        throw PictureError("The download did not finish within " + DurationText(limits_.totalMs) +
                           where);
    if (tooLarge)
        throw PictureError("The download is larger than " + SizeText(limits_.maxBytes) + where);
    // The status is 0 when there was no HTTP answer; such failures fall through to the network
    // error check.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        throw PictureError(
            "The server answered HTTP " + std::to_string(status) + " " +
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString() +
            where);
    if (reply->error() != QNetworkReply::NoError)
        throw PictureError("Cannot fetch " + url + ": " + reply->errorString().toStdString());
    return Bytes(body.begin(), body.end());
}

Raster DownloadImage(const std::string& url, std::optional<PictureKind> kind, HttpGetter& getter) {
    const Bytes data = getter.get(url);
    // A given kind overrides the sniffed one, so a wrong kind makes decoding fail instead of
    // guessing.
    return DecodePicture(data, kind ? *kind : SniffPictureKind(data));
}

Raster DownloadImage(const std::string& url, std::optional<PictureKind> kind) {
    // A getter with default limits is used: 30 s of silence, 5 minutes in all, 5 redirects, 200
    // MB.
    QtHttpGetter getter;
    return DownloadImage(url, kind, getter);
}

}  // namespace ink
