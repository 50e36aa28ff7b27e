#include "U_Main/settings/update_check.h"

#include <gtest/gtest.h>

#include "U_languages/texts.h"

namespace ink {
namespace {

class CannedGetter : public HttpGetter {
  public:
    explicit CannedGetter(Bytes body, bool fail = false) : body_(std::move(body)), fail_(fail) {}
    Bytes get(const std::string& url) override {
        lastUrl = url;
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
    EXPECT_EQ(PublishedVersion(BytesOf("3")), "3.00");
    EXPECT_EQ(InstalledVersion("Inkmorphosis 2.80"), "2.80");
}

TEST(UpdateCheck, AsksForANewVersionOrSaysUpToDate) {
    const WebAddresses web = WebAddressesAt("http://127.0.0.1:9/");
    EXPECT_EQ(web.versionFile, "http://127.0.0.1:9/currentversion.txt");
    EXPECT_TRUE(web.downloadPage.endsWith("/download-inkmorphosis/"));
    EXPECT_TRUE(web.helpPage.endsWith("/inkmorphosis-help/"));

    CannedGetter newer(BytesOf("2.81"));
    const UpdateCheck offer = CheckForUpdate(newer, web.versionFile, "Inkmorphosis 2.80");
    EXPECT_EQ(newer.lastUrl, web.versionFile.toStdString());
    EXPECT_EQ(offer.outcome, UpdateCheck::Outcome::NewVersion);
    EXPECT_EQ(offer.message.toStdString(),
              "A new version is available. Do you wish to go to www.inkmorphosis.example to "
              "download version 2.81 ?");

    CannedGetter same(BytesOf("2.80\n"));
    const UpdateCheck upToDate = CheckForUpdate(same, web.versionFile, "Inkmorphosis 2.80");
    EXPECT_EQ(upToDate.outcome, UpdateCheck::Outcome::UpToDate);
    EXPECT_EQ(upToDate.message.toStdString(), text(181));
}

TEST(UpdateCheck, ServerTroubleIsReportedNotOfferedAsAVersion) {
    CannedGetter silent({}, true);
    const UpdateCheck timedOut = CheckForUpdate(silent, "http://x/currentversion.txt", "2.80");
    EXPECT_EQ(timedOut.outcome, UpdateCheck::Outcome::Unreachable);
    EXPECT_TRUE(timedOut.message.contains("did not answer"));

    CannedGetter errorPage(BytesOf("<!DOCTYPE html>"));
    EXPECT_EQ(CheckForUpdate(errorPage, "http://x/currentversion.txt", "2.80").outcome,
              UpdateCheck::Outcome::Unreachable);
}

}  // namespace
}  // namespace ink
