/*
 * Tests WebAddresses: a default object names no site, and the help, version and download pages are
 * built below webSite unless their own field is set. CheckedWebAddress keeps only http and https
 * addresses with a host, so a file: site gives empty pages. The settings tests round-trip the web
 * section through WriteSettings and ReadSettings, read a file cut off before that section, and
 * feed ReadWebAddressLine loose lines. The last test checks that texts put in the host they are
 * given.
 */
#include "U_Main/settings/web_addresses.h"

#include <gtest/gtest.h>

#include "U_Main/settings/settings_file.h"
#include "U_languages/texts.h"

namespace ink {
namespace {

TEST(WebAddresses, NothingIsSetUntilTheSettingsSayIt) {
    const WebAddresses none;
    EXPECT_TRUE(none.site().isEmpty());
    EXPECT_TRUE(none.help().isEmpty());
    EXPECT_TRUE(none.version().isEmpty());
    EXPECT_TRUE(none.download().isEmpty());
    EXPECT_TRUE(none.translatorPage("Italian").isEmpty());
    // The donation page alone has a default, even when nothing is set.
    EXPECT_EQ(none.donation(), kDefaultDonationPage);
    EXPECT_TRUE(none.donationAccount.isEmpty());
}

TEST(WebAddresses, PagesBelowTheWebSiteUnlessSetThemselves) {
    WebAddresses web;
    web.webSite = "https://ink.host.test/";
    EXPECT_EQ(web.help(), "https://ink.host.test/inkmorphosis-help/");
    EXPECT_EQ(web.version(), "https://ink.host.test/currentversion.txt");
    EXPECT_EQ(web.download(), "https://ink.host.test/download-inkmorphosis/");
    web.versionFile = "http://mirror.test:8080/v/currentversion.txt";
    // A set versionFile replaces the page derived from webSite, port and path included.
    EXPECT_EQ(web.version(), web.versionFile);
    EXPECT_EQ(HostOf(web.help()), "ink.host.test");
}

TEST(WebAddresses, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* text;
        bool kept;
    };
    const Case cases[] = {
        {"https://ink.host.test/help/", true},
        {"  http://10.0.0.2:8080/x  ", true},
        {"file:///usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"ink.host.test/help", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!CheckedWebAddress(c.text).isEmpty(), c.kept) << c.text;
    WebAddresses web;
    web.webSite = "file:///etc/";
    // A file: site is refused, so pages derived from it are empty too.
    EXPECT_TRUE(web.help().isEmpty());
}

TEST(WebAddresses, SettingsSectionRoundTripsAndOlderFilesStillRead) {
    ProgramSettings written;
    written.web.webSite = "https://ink.host.test/";
    written.web.versionFile = "https://updates.host.test/currentversion.txt";
    written.web.donationAccount = "coffee@host.test";
    written.web.translatorPages["Japanese"] = "https://ja.host.test/";
    ProgramSettings read;
    ASSERT_EQ(ReadSettings(WriteSettings(written), read, {}), SettingsReadEnd::Complete);
    EXPECT_EQ(read.web.webSite, written.web.webSite);
    EXPECT_EQ(read.web.versionFile, written.web.versionFile);
    EXPECT_EQ(read.web.donationAccount, written.web.donationAccount);
    EXPECT_EQ(read.web.donationPage, kDefaultDonationPage);
    EXPECT_EQ(read.web.translatorPage("Japanese"), "https://ja.host.test/");

    // A file of the 37 lines alone reads completely and sets no address.
    std::string older = WriteSettings(ProgramSettings{});
    // Erasing from the web header to the end leaves the older file layout.
    older.erase(older.find(kWebAddressesHeader));
    ProgramSettings fromOlder;
    EXPECT_EQ(ReadSettings(older, fromOlder, {}), SettingsReadEnd::Complete);
    EXPECT_TRUE(fromOlder.web.site().isEmpty());

    // Names are matched without regard to case or blanks; unknown ones change nothing.
    WebAddresses web;
    // "online HELP" with its blanks matches the help address.
    ReadWebAddressLine("  online HELP = https://h.test/help/ ", web);
    ReadWebAddressLine("Nonsense=https://x.test/", web);
    ReadWebAddressLine("no equals sign", web);
    EXPECT_EQ(web.help(), "https://h.test/help/");
}

TEST(WebAddresses, TextsNameTheConfiguredHost) {
    EXPECT_EQ(TextWithHost(40, "ink.host.test"), "ink.host.test");
    const std::string question = TextWithHost(25, "help.host.test");
    EXPECT_NE(question.find("help.host.test"), std::string::npos);
    // No placeholder sign is left after substitution.
    EXPECT_EQ(question.find('%'), std::string::npos);
    EXPECT_EQ(NewVersionQuestion("9.99", "dl.host.test"),
              "A new version is available. Do you wish to go to dl.host.test to download version "
              "9.99 ?");
    // Nothing names a host the settings did not give.
    EXPECT_TRUE(kWebSiteHost.empty());
}

}  // namespace
}  // namespace ink
