#include "U_Main/files/download.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <vector>

#include "loopback_server.h"
#include "picture_test_support.h"

namespace ink {
namespace {

Raster Chelsea() {
    return DecodePng(ReadWholeFile(test::DataFile("chelsea.png")));
}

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
    EXPECT_EQ(DownloadImage("http://x.test/", std::nullopt, gif).pixel(0, 0), (Bgr{0, 0, 255}));
}

TEST(DownloadImage, AGivenKindIsTrustedAndUnknownBytesAreRejected) {
    FakeGetter png(EncodePng(Raster(3, 3), 3));
    EXPECT_THROW(DownloadImage("http://x.test/", PictureKind::Jpeg, png), PictureError);
    EXPECT_EQ(DownloadImage("http://x.test/", PictureKind::Png, png).width(), 3);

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
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "core_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }

    static QByteArray AsQt(const Bytes& data) {
        return QByteArray(reinterpret_cast<const char*>(data.data()),
                          static_cast<int>(data.size()));
    }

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
    server.route("/two-gigabytes", [] {
        return QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n") +
               QByteArray(5000, 'x');
    });
    server.route("/silent", [] { return QByteArray(); });
    server.route("/broken", [] {
        return test::LoopbackServer::Response(500, "Internal Server Error", "oops");
    });
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const std::string refused = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
    closed.close();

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
        {refused, "Cannot fetch the picture"},
        {"file:///etc/passwd", "Not a web address"},
        {"not a url", "Not a web address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string error = ErrorOf([&] { getter.get(c.url); });
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    QtHttpGetter standard;
    EXPECT_EQ(standard.get(server.url("/big")).size(), 5000u);
    EXPECT_NE(
        ErrorOf([&] { standard.get(server.url("/two-gigabytes")); }).find("larger than 200 MB"),
        std::string::npos);
}

TEST_F(QtHttpGetterTest, AServerTricklingBytesIsStoppedAtTheDeadline) {
    QTcpServer trickle;
    ASSERT_TRUE(trickle.listen(QHostAddress::LocalHost));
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

}  // namespace
}  // namespace ink
