/*
 * Tests the update check: parsing published and installed version strings, the addresses built
 * from a base URL, and CheckForUpdate's three outcomes. CannedGetter implements HttpGetter by
 * recording the URL it was asked for and returning a fixed body or throwing. The last test instead
 * goes through QtHttpGetter to a local LoopbackServer, which needs a QCoreApplication to exist
 * first. Any server failure or malformed reply must come back as Unreachable with a message, never
 * as an offered version.
 */
#include "U_Main/settings/update_check.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "U_languages/texts.h"
#include "loopback_server.h"

namespace ink {
namespace {

class CannedGetter : public HttpGetter {
  public:
    explicit CannedGetter(Bytes body, bool fail = false) : body_(std::move(body)), fail_(fail) {}
    Bytes get(const std::string& url) override {
        lastUrl = url;
        // Thrown as PictureError; CheckForUpdate must turn it into an Unreachable message still
        // containing "did not answer".
        if (fail_) throw PictureError("The server did not answer within 15 s.");
        return body_;
    }
    std::string lastUrl;

  private:
    Bytes body_;
    bool fail_;
};

Bytes BytesOf(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

TEST(UpdateCheck, PublishedVersionIsTheFirstFourBytes) {
    EXPECT_EQ(PublishedVersion(BytesOf("2.81\r\nnotes")), "2.81");
    // A bare major number is padded to two decimals, and the installed version is taken from after
    // the program name.
    EXPECT_EQ(PublishedVersion(BytesOf("3")), "3.00");
    EXPECT_EQ(InstalledVersion("Inkmorphosis 2.80"), "2.80");
}

TEST(UpdateCheck, AsksForANewVersionOrSaysUpToDate) {
    const WebAddresses web = WebAddressesAt("http://127.0.0.1:9/");
    EXPECT_EQ(web.versionFile, "http://127.0.0.1:9/currentversion.txt");
    EXPECT_TRUE(web.downloadPage.endsWith("/download-inkmorphosis/"));
    EXPECT_TRUE(web.helpPage.endsWith("/inkmorphosis-help/"));

    CannedGetter newer(BytesOf("2.81"));
    // Changes the host named in the offer message; it is restored straight after so later checks
    // see kWebSiteHost.
    SetWebSiteHost("ink.host.test");
    const UpdateCheck offer = CheckForUpdate(newer, web.versionFile, "Inkmorphosis 2.80");
    SetWebSiteHost(std::string(kWebSiteHost));
    EXPECT_EQ(newer.lastUrl, web.versionFile.toStdString());
    EXPECT_EQ(offer.outcome, UpdateCheck::Outcome::NewVersion);
    EXPECT_EQ(offer.message.toStdString(),
              "A new version is available. Do you wish to go to ink.host.test to "
              "download version 2.81 ?");

    CannedGetter same(BytesOf("2.80\n"));
    const UpdateCheck upToDate = CheckForUpdate(same, web.versionFile, "Inkmorphosis 2.80");
    EXPECT_EQ(upToDate.outcome, UpdateCheck::Outcome::UpToDate);
    // The trailing newline after 2.80 is ignored, and the up-to-date message is text number 181.
    EXPECT_EQ(upToDate.message.toStdString(), text(181));
}

TEST(UpdateCheck, ServerTroubleIsReportedNotOfferedAsAVersion) {
    CannedGetter silent({}, true);
    const UpdateCheck timedOut = CheckForUpdate(silent, "http://x/currentversion.txt", "2.80");
    EXPECT_EQ(timedOut.outcome, UpdateCheck::Outcome::Unreachable);
    EXPECT_TRUE(timedOut.message.contains("did not answer"));

    // A body that is not a version counts as trouble reaching the server.
    CannedGetter errorPage(BytesOf("<!DOCTYPE html>"));
    EXPECT_EQ(CheckForUpdate(errorPage, "http://x/currentversion.txt", "2.80").outcome,
              UpdateCheck::Outcome::Unreachable);
}

TEST(UpdateCheck, OnlyAWellFormedNewerVersionIsOffered) {
    // Static because QCoreApplication keeps a reference to argc and argv for its lifetime; it is
    // created once and never deleted.
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    test::LoopbackServer server;
    using Outcome = UpdateCheck::Outcome;
    struct Case {
        QByteArray path, response;
        Outcome outcome;
    };
    auto ok = [](const QByteArray& body) {
        return test::LoopbackServer::Response(200, "OK", body);
    };
    // Only a four-character d.dd body passes: "2.8" and "2.815" fail, and a 404 fails even though
    // its body holds a version.
    const Case cases[] = {
        {"/newer", ok("2.81\r\n"), Outcome::NewVersion},
        {"/newer-major", ok("3.05"), Outcome::NewVersion},
        {"/same", ok("2.80"), Outcome::UpToDate},
        {"/older", ok("2.79\n"), Outcome::UpToDate},
        {"/empty", ok(""), Outcome::Unreachable},
        {"/no-content", "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n",
         Outcome::Unreachable},
        {"/broken-chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\nzz\r\n2.81",
         Outcome::Unreachable},
        {"/cut", ok("2.8"), Outcome::Unreachable},
        {"/longer", ok("2.815"), Outcome::Unreachable},
        {"/page", ok("<html>2.81</html>"), Outcome::Unreachable},
        {"/missing", test::LoopbackServer::Response(404, "Not Found", "2.81"),
         Outcome::Unreachable},
    };
    QtHttpGetter getter(UpdateCheckLimits());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Copied so the route's lambda owns its response after the loop moves on.
        const QByteArray response = c.response;
        server.route(c.path, [response] { return response; });
        const UpdateCheck check = CheckForUpdate(
            getter, QString::fromStdString(server.url(c.path.toStdString())), "Inkmorphosis 2.80");
        EXPECT_EQ(check.outcome, c.outcome) << check.message.toStdString();
        // No outcome's message may use picture-loading wording.
        EXPECT_FALSE(check.message.contains("picture", Qt::CaseInsensitive))
            << check.message.toStdString();
        if (c.outcome == Outcome::Unreachable) {
            EXPECT_TRUE(check.message.contains("could not check")) << check.message.toStdString();
        }
    }
}

}  // namespace
}  // namespace ink
