/*
 * Drives the main window's help-menu actions through fakes and checks their effects. A fake
 * platform records every address it is asked to open and can act as if no browser exists. A fake
 * HTTP getter records each requested address and returns a fixed body. The fixture routes the
 * window's message and question callbacks into lists and answers every question with a switchable
 * flag. Each test triggers an action, then checks what was said, asked, fetched or opened.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "U_About/about_window.h"
#include "U_Main/windows/main_window.h"
#include "U_Main/windows/main_window_info.h"
#include "U_Paypal/donation_window.h"
#include "U_credits/credits_window.h"
#include "U_languages/texts.h"

namespace {

// Records each address it is asked to open; browser sets what openWebAddress reports, and false
// stands for a machine without a browser.
class RecordingPlatform : public ink::Platform {
  public:
    bool openWebAddress(const QString& url) override {
        opened << url;
        return browser;
    }
    QStringList opened;
    bool browser = true;
};

class VersionFile : public ink::HttpGetter {
  public:
    explicit VersionFile(std::string body) : body_(std::move(body)) {}
    // Returns the same body for every address and keeps each address it was asked for.
    ink::Bytes get(const std::string& url) override {
        asked.push_back(url);
        return ink::Bytes(body_.begin(), body_.end());
    }
    std::vector<std::string> asked;

  private:
    std::string body_;
};

class HelpMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        win.platform = &platform;
        win.showMessage = [this](const QString& text) { messages << text; };
        win.askQuestion = [this](const QString& text, const QString&) {
            questions << text;
            return answer;
        };
    }
    TForm1 win;
    RecordingPlatform platform;
    QStringList messages, questions;
    bool answer = true;
};

TEST_F(HelpMenu, UpdateCheckWithoutAnAddressSaysSoPlainly) {
    VersionFile server("9.99");
    win.updateGetter = &server;
    // With webSite unset, the check must neither fetch nor open anything. It only tells the user
    // which settings section to fill in.
    win.Checkforupdate->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("no update address is set")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("[Web addresses]"));
    EXPECT_TRUE(server.asked.empty());
    EXPECT_TRUE(platform.opened.isEmpty());
}

TEST_F(HelpMenu, UpdateCheckReadsTheConfiguredAddressAndOffersTheDownload) {
    VersionFile newer("9.99\n");
    win.updateGetter = &newer;
    win.WebAddresses.webSite = "https://ink.host.test/";
    win.Checkforupdate->trigger();
    // The version file is looked for under the configured site. The body's trailing newline must
    // not spoil the version, as the question's ending " 9.99 ?" shows.
    ASSERT_EQ(newer.asked, std::vector<std::string>{"https://ink.host.test/currentversion.txt"});
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("ink.host.test")) << questions[0].toStdString();
    // No unfilled % placeholder may remain in the question text.
    EXPECT_FALSE(questions[0].contains('%'));
    EXPECT_TRUE(questions[0].endsWith(" 9.99 ?"));
    // The answer is true, so the download page under the same site is opened.
    EXPECT_EQ(platform.opened, QStringList{"https://ink.host.test/download-inkmorphosis/"});

    // A version that is not offered as an update leads to exactly one message, the one built from
    // text 181.
    VersionFile same("2.80");
    win.updateGetter = &same;
    win.Checkforupdate->trigger();
    EXPECT_EQ(messages, QStringList{QString::fromStdString(ink::text(181))});
}

TEST_F(HelpMenu, OnlineHelpAsksAndOpensTheConfiguredPage) {
    win.WebAddresses.helpPage = "https://help.host.test/inkmorphosis-help/";
    // A declined question must open nothing. The same action opens the page once the answer is
    // yes.
    answer = false;
    win.Aideenligne1->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("help.host.test"));
    EXPECT_TRUE(platform.opened.isEmpty());
    answer = true;
    win.Aideenligne1->trigger();
    EXPECT_EQ(platform.opened, QStringList{"https://help.host.test/inkmorphosis-help/"});

    // No browser: said plainly.
    platform.browser = false;
    // With the browser refusing, the failure becomes a message and not a silent no-op.
    win.Aideenligne1->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("No web browser could open this page"));
}

TEST_F(HelpMenu, WithoutOnlineHelpTheInstalledUserGuideOpens) {
    QTemporaryDir guide;
    // Folders are tried in order; the first does not exist and the second is empty for now, so the
    // guide is reported as not installed.
    win.UserGuideFolders = {guide.filePath("missing"), guide.path()};
    win.Aideenligne1->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("user guide is not installed"));

    QFile index(guide.filePath("index.html"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("<html></html>");
    index.close();
    // Once index.html exists, both the online-help action (no help page set) and the user-guide
    // action open it as a file URL without asking first.
    win.Aideenligne1->trigger();
    win.UserGuide1->trigger();
    ASSERT_EQ(platform.opened.size(), 2);
    EXPECT_TRUE(platform.opened[0].startsWith("file://"));
    EXPECT_TRUE(platform.opened[0].endsWith("/index.html"));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(HelpMenu, PrintAndInformationCommandsOpenTheirWindows) {
    MainWindowPrintHost printHost(win);
    MainWindowInfoHost infoHost(win);
    auto print = std::make_unique<TForm6>(printHost);
    auto about = std::make_unique<TForm3>(infoHost);
    auto credits = std::make_unique<TForm12>(infoHost);
    auto donation = std::make_unique<TForm8>(infoHost);
    win.Form6 = print.get();
    win.Form3 = about.get();
    win.Form12 = credits.get();
    win.Form8 = donation.get();
    // The commands are checked as enabled only after the windows are attached and
    // EnableWindowCommands has run.
    win.EnableWindowCommands();
    for (QAction* command : {win.Imprimer1, win.About2, win.Remerciements1, win.Unpetitcaf1})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();

    win.Imprimer1->trigger();
    EXPECT_TRUE(print->isVisible());
    print->close();

    // The modal windows: each command shows its window; close it from inside.
    for (auto [command, window] : {std::pair<QAction*, QDialog*>{win.Remerciements1, credits.get()},
                                   {win.Unpetitcaf1, donation.get()}}) {
        // trigger() returns only after the modal window closes, so the close is queued on the
        // window beforehand with a timer.
        QTimer::singleShot(50, window, [window] { window->reject(); });
        command->trigger();
        EXPECT_FALSE(window->isVisible());
    }
    // Closing the about box still ends it with the Accepted result.
    QTimer::singleShot(50, about.get(), [&] { about->close(); });
    win.About2->trigger();
    EXPECT_EQ(about->result(), QDialog::Accepted);

    // The donation window without an account names the settings file.
    donation->Image1Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("donation account"));
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(win.SettingsPath)));
    // The pointers are cleared before the unique_ptrs destroy the windows at the end of the test
    // body, so win holds no pointer to a destroyed window.
    win.Form6 = nullptr;
    win.Form3 = nullptr;
    win.Form12 = nullptr;
    win.Form8 = nullptr;
}

}  // namespace
