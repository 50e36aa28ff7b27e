/*
 * Tests image download in two layers. DownloadImage is fed by a FakeGetter that returns fixed
 * bytes, and it must sniff the picture kind from the body unless a kind is given. QtHttpGetter
 * runs against local servers under a QCoreApplication that is made once per suite. It must fetch,
 * follow redirects, honour its HttpLimits and turn each failure into a PictureError, whose message
 * the tests match by substring. EndlessServer and the trickling server play peers that never
 * finish, so only the size cap or the deadline can end those fetches.
 */
#include "U_Main/files/download.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "loopback_server.h"
#include "picture_test_support.h"

namespace ink {
namespace {

// Decodes the shared test photo; the tests below expect it to be 451 by 300 pixels.
Raster Chelsea() {
    return DecodePng(ReadWholeFile(test::DataFile("chelsea.png")));
}

// An HttpGetter that ignores the address for its answer: each get returns the same body and only
// records the URL, so a test can check what DownloadImage asked for.
class FakeGetter : public HttpGetter {
  public:
    explicit FakeGetter(Bytes body) : body_(std::move(body)) {}
    Bytes get(const std::string& url) override {
        lastUrl = url;
        return body_;
    }
    std::string lastUrl;

  private:
    Bytes body_;
};

TEST(DownloadImage, DetectsTheKindFromTheFirstBytes) {
    const Raster photo = Chelsea();
    struct Case {
        const char* name;
        Bytes body;
    };
    // The same photo in three encodings, so only the first bytes can tell DownloadImage which
    // decoder to use; the size checks below hold for each one.
    const Case cases[] = {
        {"png", EncodePng(photo, 3)}, {"bmp", EncodeBmp(photo)}, {"jpeg", EncodeJpeg(photo, 92)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGetter getter(c.body);
        const Raster raster = DownloadImage("http://example.test/a", std::nullopt, getter);
        EXPECT_EQ(getter.lastUrl, "http://example.test/a");
        EXPECT_EQ(raster.width(), 451);
        EXPECT_EQ(raster.height(), 300);
    }
    FakeGetter gif(test::TinyGif());
    // The GIF case is checked by a pixel instead of the size, since it is a small picture of its
    // own.
    EXPECT_EQ(DownloadImage("http://x.test/", std::nullopt, gif).pixel(0, 0), (Bgr{0, 0, 255}));
}

TEST(DownloadImage, AGivenKindIsTrustedAndUnknownBytesAreRejected) {
    FakeGetter png(EncodePng(Raster(3, 3), 3));
    // A PNG body declared as JPEG must fail: a given kind is used as it stands and is not
    // corrected by sniffing.
    EXPECT_THROW(DownloadImage("http://x.test/", PictureKind::Jpeg, png), PictureError);
    EXPECT_EQ(DownloadImage("http://x.test/", PictureKind::Png, png).width(), 3);

    // Bytes that start like a web page match no known kind, so the error must be the exact
    // unrecognized-format message.
    FakeGetter page(Bytes{'<', 'h', 't', 'm', 'l', '>'});
    try {
        DownloadImage("http://x.test/", std::nullopt, page);
        ADD_FAILURE() << "no error";
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Unrecognized file format!");
    }
}

class QtHttpGetterTest : public ::testing::Test {
  protected:
    // Qt keeps references to argc and argv for the application's lifetime, hence the statics. The
    // instance is created only when none exists and is never deleted, so it serves every test in
    // the suite.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "core_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    // Copies Bytes into a QByteArray for the server routes; the size is narrowed to int, which the
    // small test bodies fit.
    static QByteArray AsQt(const Bytes& data) {
        return QByteArray(reinterpret_cast<const char*>(data.data()),
                          static_cast<int>(data.size()));
    }

    // Runs the action and returns the message of a PictureError, or "no error" when the action
    // returns normally; any other exception passes through to the test.
    static std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const PictureError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(QtHttpGetterTest, FetchesAndFollowsUpToFiveRedirects) {
    test::LoopbackServer server;
    const QByteArray gif = AsQt(test::TinyGif());
    server.route("/gif", [&] { return test::LoopbackServer::Response(200, "OK", gif); });
    // Builds a chain in which /hop1 redirects to /gif and each /hopN to /hop(N-1), so /hopN needs
    // N redirects. /hop5 needs five and must succeed; /hop6 needs six and must fail with a message
    // that mentions redirects.
    for (int hop = 1; hop <= 6; ++hop) {
        const QByteArray next = hop == 1 ? "/gif" : "/hop" + QByteArray::number(hop - 1);
        server.route("/hop" + QByteArray::number(hop), [next] {
            return test::LoopbackServer::Response(302, "Found", "", "Location: " + next + "\r\n");
        });
    }
    QtHttpGetter getter;
    EXPECT_EQ(getter.get(server.url("/gif")), test::TinyGif());
    EXPECT_EQ(DownloadImage(server.url("/hop5"), std::nullopt, getter).pixel(1, 1), kWhite);
    EXPECT_NE(ErrorOf([&] { getter.get(server.url("/hop6")); }).find("redirect"),
              std::string::npos);
}

TEST_F(QtHttpGetterTest, FailuresBecomeClearErrors) {
    test::LoopbackServer server;
    server.route("/big",
                 [] { return test::LoopbackServer::Response(200, "OK", QByteArray(5000, 'x')); });
    // Without a length the body counts as it comes; a stated length counts at once.
    server.route("/stream", [] {
        return QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") + QByteArray(5000, 'x');
    });
    // 2147483648 is one past the largest signed 32-bit value. Under the standard limits below, the
    // 5000 bytes actually sent would fit, so the refusal there can only come from the stated
    // length.
    server.route("/two-gigabytes", [] {
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n") +
               QByteArray(5000, 'x');
    });
    // An empty response sends nothing, which leaves the getter waiting for an answer until its
    // timeout.
    server.route("/silent", [] { return QByteArray(); });
    server.route("/broken", [] {
        return test::LoopbackServer::Response(500, "Internal Server Error", "oops");
    });
    // Listening and then closing leaves a local port with nothing behind it, so the connection is
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const std::string refused = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
    closed.close();

    // The messages below show the first and third fields as the answer wait in milliseconds and
    // the byte cap. /big, /stream and /two-gigabytes each pass the 1000-byte cap by a different
    // route.
    QtHttpGetter getter(HttpLimits{300, 5, 1000});
    struct Case {
        std::string url, message;
    };
    const Case cases[] = {
        {server.url("/missing"), "HTTP 404 Not Found"},
        {server.url("/broken"), "HTTP 500 Internal Server Error"},
        {server.url("/big"), "larger than 1000 bytes"},
        {server.url("/stream"), "larger than 1000 bytes"},
        {server.url("/two-gigabytes"), "larger than 1000 bytes"},
        {server.url("/silent"), "did not answer within 300 ms"},
        {refused, "Cannot fetch http://127.0.0.1"},
        {"file:///etc/passwd", "Not a web address"},
        {"not a url", "Not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string error = ErrorOf([&] { getter.get(c.url); });
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    // A default-constructed getter accepts the 5000-byte body but still refuses the stated two
    // gigabytes against its 200 MB cap.
    QtHttpGetter standard;
    EXPECT_EQ(standard.get(server.url("/big")).size(), 5000u);
    EXPECT_NE(
        ErrorOf([&] { standard.get(server.url("/two-gigabytes")); }).find("larger than 200 MB"),
        std::string::npos);
}

TEST_F(QtHttpGetterTest, AServerTricklingBytesIsStoppedAtTheDeadline) {
    QTcpServer trickle;
    ASSERT_TRUE(trickle.listen(QHostAddress::LocalHost));
    // Every 50 ms each open socket gets one byte of the promised 900, so no pause reaches the 300
    // ms answer wait. Only the 700 ms overall deadline, the fourth field, can end the fetch; at
    // this pace about 14 bytes arrive in 700 ms.
    QTimer drip;
    std::vector<QTcpSocket*> sockets;
    QObject::connect(&trickle, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = trickle.nextPendingConnection();
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n");
        sockets.push_back(socket);
    });
    QObject::connect(&drip, &QTimer::timeout, [&] {
        for (QTcpSocket* s : sockets) s->write("x");
    });
    drip.start(50);
    QtHttpGetter getter(HttpLimits{300, 5, 1000, 700});
    const std::string url = "http://127.0.0.1:" + std::to_string(trickle.serverPort()) + "/";
    EXPECT_NE(ErrorOf([&] { getter.get(url); }).find("did not finish within 700 ms"),
              std::string::npos);
}

// A server that answers with a chunked body that never ends, counting what it sends.
class EndlessServer {
  public:
    // Answers only once a full request header has arrived, then starts the endless chunked body.
    // Each bytesWritten signal tops the queue up again, so the body keeps flowing as fast as the
    // reader takes it.
    EndlessServer() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n")) return;
                socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
                more(socket);
            });
            QObject::connect(socket, &QTcpSocket::bytesWritten, [this, socket] { more(socket); });
        });
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/";
    }
    // Total body bytes queued across all connections; the test reads it to check how far the
    // getter read past its cap.
    qint64 sent = 0;

  private:
    // Keeps at most four chunks of 256 KiB, 1 MiB in all, waiting in the socket, so the amount
    // sent follows what the reader consumes instead of racing ahead.
    void more(QTcpSocket* socket) {
        // A safety stop, far past any cap, so that a test of a reader that never stops ends.
        constexpr qint64 kChunk = 256 * 1024, kGiveUp = qint64{1} << 30;
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 4 * kChunk && sent < kGiveUp) {
            socket->write(QByteArray::number(kChunk, 16) + "\r\n" + QByteArray(kChunk, '7') +
                          "\r\n");
            sent += kChunk;
        }
    }
    QTcpServer server_;
};

TEST_F(QtHttpGetterTest, ReadingStopsAtTheSizeCap) {
    // A cap of 64 KiB and one of 4 MiB. For each, the getter must stop with a size error, and the
    // server must have sent less than the cap plus 48 MiB: room for buffering, but not for reading
    // on to the 1 GiB safety stop.
    for (const int64_t cap : {int64_t{64} * 1024, int64_t{4} << 20}) {
        SCOPED_TRACE(cap);
        EndlessServer endless;
        HttpLimits limits;
        limits.maxBytes = cap;
        QtHttpGetter getter(limits);
        EXPECT_NE(ErrorOf([&] { getter.get(endless.url()); }).find("larger than"),
                  std::string::npos);
        // What the network buffers between the two ends, but no more.
        EXPECT_LT(endless.sent, cap + (qint64{48} << 20));
    }
}

TEST_F(QtHttpGetterTest, ProgressIsReportedAndCancelStopsEvenASilentServer) {
    test::LoopbackServer server;
    const QByteArray body(300000, 'x');
    server.route("/body", [&] { return test::LoopbackServer::Response(200, "OK", body); });
    server.route("/silent", [] { return QByteArray(); });
    QtHttpGetter getter;
    std::vector<std::pair<int64_t, int64_t>> reports;
    // The callback returns true to keep going; each report pairs the bytes received with the
    // total.
    getter.setProgress([&](int64_t received, int64_t total) {
        reports.emplace_back(received, total);
        return true;
    });
    EXPECT_EQ(getter.get(server.url("/body")).size(), body.size());
    ASSERT_FALSE(reports.empty());
    // The last report must show the whole 300000-byte body against a stated length of 300000, and
    // the pairs must never go backwards.
    EXPECT_EQ(reports.back(), std::make_pair(int64_t{300000}, int64_t{300000}));
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));

    int asked = 0;
    // Returns false on the third call, which must cancel the fetch with FetchCancelled. The silent
    // server never sends a byte, so the callback is being asked while the getter is only waiting.
    getter.setProgress([&](int64_t, int64_t) { return ++asked < 3; });
    try {
        getter.get(server.url("/silent"));  // would wait 30 s for the server without Cancel
        ADD_FAILURE() << "no error";
    } catch (const FetchCancelled&) {
    }
    EXPECT_GE(asked, 3);
}

TEST_F(QtHttpGetterTest, EveryHostileFileFromTheWebIsRefusedWithAClearMessage) {
    test::LoopbackServer server;
    QtHttpGetter getter;
    int files = 0;
    // Each file in the hostile directory is served as a web picture. It must fail with a message
    // that names no std:: type, so no raw standard-library exception text reaches the user. The
    // count of more than 40 keeps an empty or missing directory from passing unnoticed.
    for (const auto& entry : std::filesystem::directory_iterator(test::DataFile("hostile"))) {
        const std::string name = entry.path().filename().string();
        if (name == "png_named.jpg") continue;  // hostile by its name only: the web sniffs a PNG
        SCOPED_TRACE(name);
        const QByteArray body = AsQt(ReadWholeFile(entry.path().string()));
        server.route("/" + QByteArray::fromStdString(name),
                     [body] { return test::LoopbackServer::Response(200, "OK", body); });
        const std::string error =
            ErrorOf([&] { DownloadImage(server.url("/" + name), std::nullopt, getter); });
        EXPECT_NE(error, "no error");
        EXPECT_EQ(error.find("std::"), std::string::npos) << error;
        ++files;
    }
    EXPECT_GT(files, 40);
    // Their whole counterparts load.
    for (const char* name : {"rle8.bmp", "rle4.bmp", "lzw.gif", "grey.jpg"}) {
        SCOPED_TRACE(name);
        const QByteArray body = AsQt(ReadWholeFile(test::DataFile("whole/") + name));
        server.route(QByteArray("/whole/") + name,
                     [body] { return test::LoopbackServer::Response(200, "OK", body); });
        EXPECT_FALSE(
            DownloadImage(server.url(std::string("/whole/") + name), std::nullopt, getter).empty());
    }
}

}  // namespace
}  // namespace ink
