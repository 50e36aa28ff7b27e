#include "U_Main/platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace ink {
namespace {

// Records each command and answers from a script of results.
class FakeRunner : public CommandRunner {
  public:
    CommandResult run(const QString& program, const QStringList& arguments) override {
        calls.push_back(QStringList{program} + arguments);
        const auto found = answers.find(program + " " + arguments.join(' '));
        return found != answers.end() ? found->second : CommandResult{0, {}};
    }
    std::vector<QStringList> calls;
    std::map<QString, CommandResult> answers;
};

const QString kPicture = "/home/ann/Documents/Inkmorphosis.bmp";

TEST(Wallpaper, GnomeLikeDesktopsGetThePictureThroughGsettings) {
    FakeRunner runner;
    EXPECT_EQ(SetWallpaper(kPicture, "ubuntu:GNOME", runner).outcome, WallpaperOutcome::Set);
    ASSERT_EQ(runner.calls.size(), 3u);
    EXPECT_EQ(runner.calls[0],
              (QStringList{"gsettings", "set", "org.gnome.desktop.background", "picture-uri",
                           "file:///home/ann/Documents/Inkmorphosis.bmp"}));
    EXPECT_EQ(runner.calls[2], (QStringList{"gsettings", "set", "org.gnome.desktop.background",
                                            "picture-options", "stretched"}));

    FakeRunner mate;
    SetWallpaper(kPicture, "MATE", mate);
    EXPECT_EQ(mate.calls[0], (QStringList{"gsettings", "set", "org.mate.background",
                                          "picture-filename", kPicture}));
}

TEST(Wallpaper, XfceSetsEveryMonitorsLastImage) {
    FakeRunner runner;
    runner.answers["xfconf-query -c xfce4-desktop -l"] = {
        0,
        "/backdrop/screen0/monitor0/workspace0/last-image\n"
        "/backdrop/screen0/monitor0/workspace0/image-style\n"
        "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n/desktop-icons/style\n"};
    EXPECT_EQ(SetWallpaper(kPicture, "XFCE", runner).outcome, WallpaperOutcome::Set);
    ASSERT_EQ(runner.calls.size(), 4u);
    EXPECT_EQ(runner.calls[1],
              (QStringList{"xfconf-query", "-c", "xfce4-desktop", "-p",
                           "/backdrop/screen0/monitor0/workspace0/last-image", "-s", kPicture}));
    EXPECT_EQ(runner.calls[2].last(), "3");
}

TEST(Wallpaper, ADesktopThatCannotBeSetGetsAClearMessageNamingTheSavedFile) {
    struct Case {
        QString desktop;
        std::map<QString, CommandResult> answers;
        WallpaperOutcome outcome;
    } cases[] = {
        {"Hyprland", {}, WallpaperOutcome::Unsupported},
        {"", {}, WallpaperOutcome::Unsupported},
        {"GNOME",
         {{"gsettings set org.gnome.desktop.background picture-uri "
           "file:///home/ann/Documents/Inkmorphosis.bmp",
           {-1, {}}}},
         WallpaperOutcome::Failed},
        {"XFCE",
         {{"xfconf-query -c xfce4-desktop -l", {0, "/desktop-icons/style\n"}}},
         WallpaperOutcome::Failed},
    };
    for (const Case& c : cases) {
        FakeRunner runner;
        runner.answers = c.answers;
        const WallpaperResult result = SetWallpaper(kPicture, c.desktop, runner);
        EXPECT_EQ(result.outcome, c.outcome) << c.desktop.toStdString();
        EXPECT_TRUE(result.message.contains(kPicture)) << result.message.toStdString();
    }
}

TEST(Locale, LanguageFollowsTheUsersLocale) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"fr_CA", "French"},     {"de_AT", "German"},  {"ar_EG", "Arab"},
        {"pt_BR", "Portuguese"}, {"zh_CN", "Chinese"}, {"zh_HK", "English"},
        {"ja_JP", "Japanese"},   {"ko_KR", "English"}, {"C", "English"}};
    for (const auto& [name, language] : cases)
        EXPECT_EQ(LanguageOfQtLocale(QLocale(name)), language) << name;
}

}  // namespace
}  // namespace ink
