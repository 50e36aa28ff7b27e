#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "U_About/about_window.h"
#include "U_Main_gui/gui_test_loop.h"
#include "U_Paypal/donation_window.h"
#include "U_copyright/copyright_window.h"
#include "U_credits/credits_window.h"

namespace {

// Everything the windows read comes from public fields, so a test can change the language or the
// addresses between two shows.
class FakeInfoHost : public InfoWindowHost {
  public:
    std::string languageName() const override { return language; }
    const ink::WebAddresses& webAddresses() const override { return web; }
    void openWebPage(const QString& address) override { opened << address; }
    void addressNotSet(const QString& what) override { notSet << what; }

    std::string language = "English";
    ink::WebAddresses web;
    QStringList opened, notSet;
};

TEST(AboutBox, FirstCloseIsRefusedUntilTheLogoStopsThenClosesWithOk) {
    FakeInfoHost host;
    TForm3 about(host);
    about.show();
    // Showing the box starts the turning; the picture must differ from the first frame once the
    // turning position passes 20.
    ASSERT_TRUE(about.turning());
    const ink::Raster first = about.picture();
    ASSERT_TRUE(RunUntil([&] { return about.turningPosition() > 20; }));
    EXPECT_NE(about.picture(), first);

    // The first close is refused while the logo turns: the box stays visible with ClosingFlag set.
    // It hides later by itself, with the Accepted result.
    about.close();
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(about.ClosingFlag);
    ASSERT_TRUE(RunUntil([&] { return !about.isVisible(); }));
    EXPECT_FALSE(about.turning());
    EXPECT_EQ(about.result(), QDialog::Accepted);

    // ESC goes the same way, and the box turns again when shown again.
    about.show();
    EXPECT_TRUE(about.turning());
    EXPECT_FALSE(about.ClosingFlag);
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
    ASSERT_TRUE(RunUntil([&] { return !about.isVisible(); }));
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(AboutBox, LogoStripAndLabelsFollowTheSettings) {
    FakeInfoHost host;
    TForm3 about(host);
    const ink::Raster& strip = about.logoStrip();
    // The strip is checked as white in the blue channel at column 100, row 50. At least one pixel
    // in columns 250..529 of row 55 must be darker than 200.
    EXPECT_EQ(strip.width(), 1225);
    EXPECT_EQ(strip.height(), 110);
    // White before the logo at 250, something drawn after it.
    EXPECT_EQ(strip.scanLine(50)[3 * 100], 255);
    bool inked = false;
    for (int x = 250; x < 530 && !inked; ++x) inked = strip.scanLine(55)[3 * x] < 200;
    EXPECT_TRUE(inked);

    // No web site set: no label that leads nowhere.
    about.show();
    // Label1 stays hidden without a web site. After both the site and the language change, it
    // shows the site's host name and Label3 appears.
    EXPECT_TRUE(about.Label1->isHidden());
    EXPECT_FALSE(about.Label4->isHidden());
    EXPECT_TRUE(about.Label3->isHidden());
    about.hide();
    host.web.webSite = "https://ink.host.test/";
    host.language = "French";
    about.show();
    EXPECT_EQ(about.Label1->text(), "ink.host.test");
    EXPECT_FALSE(about.Label3->isHidden());
    // Clicking Label1 opens the full site address, after which the box goes away by itself.
    about.Label1Click();
    EXPECT_EQ(host.opened, QStringList{"https://ink.host.test/"});
    ASSERT_TRUE(RunUntil([&] { return !about.isVisible(); }));

    int copyrightShown = 0;
    about.showCopyright = [&] {
        ++copyrightShown;
        EXPECT_EQ(about.windowOpacity(), 0.0);
    };
    about.Label3Click();
    EXPECT_EQ(copyrightShown, 1);
    EXPECT_EQ(about.windowOpacity(), 1.0);
}

TEST(CopyrightWindow, FrenchOnlyForAFrenchInterface) {
    TCopyright german("German");
    german.show();
    EXPECT_FALSE(german.Memo2->isHidden());
    EXPECT_TRUE(german.Memo1->isHidden());
    // A click in the shown text must not give it the focus.
    QTest::mouseClick(german.Memo2->viewport(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(german.Memo2->hasFocus());
    TCopyright french("French");
    EXPECT_FALSE(french.Memo1->isHidden());
    EXPECT_TRUE(french.Memo2->isHidden());
    EXPECT_TRUE(french.windowTitle().startsWith("NOTE LEGALE"));
}

TEST(DonationWindow, AddressesForTwoLanguagesAndForNoSelection) {
    FakeInfoHost host;
    host.web.donationAccount = "coffee@host.test";
    TForm8 donation(host);
    // Item 1 is selected by default; row 0 reads the dollar price.
    EXPECT_EQ(donation.selectedItem(), 1);
    EXPECT_EQ(donation.ListBox2->item(0)->text(), "$1.50 - a nice coffee");

    donation.show();  // English: the dollar picture
    EXPECT_FALSE(donation.Image1->isHidden());
    EXPECT_TRUE(donation.Image2->isHidden());
    EXPECT_FALSE(donation.Memo2->toPlainText().isEmpty());
    donation.ListBox2->setCurrentRow(0);
    // Four donation addresses are opened here, in this order: a real mouse click under English,
    // two direct clicks under French (the second with no selection), then Image1 under French.
    QTest::mouseClick(donation.Image1, Qt::LeftButton);
    donation.hide();

    host.language = "French";  // the euro picture
    donation.show();
    EXPECT_TRUE(donation.Image1->isHidden());
    EXPECT_FALSE(donation.Image2->isHidden());
    donation.Image2Click();
    donation.ListBox2->clearSelection();
    EXPECT_EQ(donation.selectedItem(), -1);
    donation.Image2Click();
    donation.Image1Click();

    ASSERT_EQ(host.opened.size(), 4);
    const auto amount = [](const QString& address) {
        return address.section("&amount=", 1).section('&', 0, 0) + " " +
               address.section("currency_code=", 1).section('&', 0, 0);
    };
    // The dot of each amount is escaped as %2e. The currency follows the picture clicked, not the
    // interface language: the last address, from Image1 under French, is in USD.
    EXPECT_EQ(amount(host.opened[0]), "1%2e50 USD");
    EXPECT_EQ(amount(host.opened[1]), "1%2e00 EUR");
    EXPECT_EQ(amount(host.opened[2]), "1%2e50 EUR");
    EXPECT_EQ(amount(host.opened[3]), "2%2e00 USD");
    // The account goes into the address with its @ escaped as %40.
    EXPECT_TRUE(host.opened[0].startsWith(
        "https://www.paypal.com/cgi-bin/webscr?cmd=_donations&business=coffee%40host.test&"));
}

TEST(DonationWindow, WithoutAnAccountItSaysSoAndOpensNothing) {
    FakeInfoHost host;
    TForm8 donation(host);
    donation.show();
    donation.Image1Click();
    EXPECT_TRUE(host.opened.isEmpty());
    // Without an account nothing opens and the host is told which address is missing; Button1 then
    // closes the window.
    EXPECT_EQ(host.notSet, QStringList{"donation account"});
    QTest::mouseClick(donation.Button1, Qt::LeftButton);
    EXPECT_FALSE(donation.isVisible());
}

TEST(CreditsWindow, TranslatorsLinesAndTheirPages) {
    FakeInfoHost host;
    host.web.translatorPages["Japanese"] = "https://ja.host.test/";
    host.web.translatorPages["Spanish"] = "https://es.host.test/";
    host.web.translatorPages["German"] = "https://de.host.test/";  // no German page is linked
    TForm12 credits(host);
    credits.show();
    // There are 23 lines, and the first is the German translation line.
    ASSERT_EQ(credits.Labels.size(), 23u);
    EXPECT_EQ(credits.windowTitle(), "Credits");
    EXPECT_TRUE(credits.Labels[0]->text().startsWith("German translation: "));
    const auto line = [&](const char* start) -> QLabel* {
        for (QLabel* label : credits.Labels)
            if (label->text().startsWith(start)) return label;
        return nullptr;
    };
    ASSERT_TRUE(line("Japanese") && line("Spanish") && line("Italian"));
    EXPECT_EQ(line("Japanese")->toolTip(), "https://ja.host.test/");
    // The Spanish line shows no tooltip, yet clicking it still opens its page.
    EXPECT_TRUE(line("Spanish")->toolTip().isEmpty());
    for (const char* start : {"Japanese", "Spanish", "German", "Italian"})
        QTest::mouseClick(line(start), Qt::LeftButton);
    // Only Japanese and Spanish open pages: the German entry in translatorPages is never used, and
    // Italian has none.
    EXPECT_EQ(host.opened, (QStringList{"https://ja.host.test/", "https://es.host.test/"}));
    QTest::mouseClick(credits.Button1, Qt::LeftButton);
    EXPECT_FALSE(credits.isVisible());
}

}  // namespace
