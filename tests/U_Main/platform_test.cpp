/*
 * Tests the desktop helpers. SetWallpaper runs through FakeRunner, which records each command line
 * and answers from a table, so the tests check the exact gsettings and xfconf-query calls and the
 * outcome for each desktop name. SendLauncherProgress is tried twice: on a connection to a bus
 * address that does not exist, and on a private dbus-daemon started for the test, where a listener
 * object collects the launcher-entry Update signals. The bus test needs a QCoreApplication and an
 * event loop to deliver signals. It drops its named connections before stopping the daemon.
 */
#include "U_Main/settings/platform.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QVariantMap>
#include <vector>

namespace ink {
namespace {

// Records each command and answers from a script of results.
class FakeRunner : public CommandRunner {
  public:
    // The key is the program and its arguments joined by single spaces, so run("xfconf-query",
    // {"-c", "xfce4-desktop", "-l"}) finds the answer stored under "xfconf-query -c xfce4-desktop
    // -l". Each call is recorded whether or not it was scripted, and an unscripted one gets {0,
    // {}}.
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
    // There are four calls: the listing query, then the settings that follow from it. The second
    // call sets the first listed last-image key, and the third ends in the value 3.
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
    // Each case gets a fresh runner. A failing gsettings result of -1, or a listing with no
    // last-image key, counts as Failed rather than Unsupported.
    for (const Case& c : cases) {
        FakeRunner runner;
        runner.answers = c.answers;
        const WallpaperResult result = SetWallpaper(kPicture, c.desktop, runner);
        EXPECT_EQ(result.outcome, c.outcome) << c.desktop.toStdString();
        EXPECT_TRUE(result.message.contains(kPicture)) << result.message.toStdString();
    }
}

// Collects the launcher entry updates a bus delivers.
class LauncherListener : public QObject {
    Q_OBJECT

  public:
    std::vector<std::pair<QString, QVariantMap>> updates;

  public slots:
    void Update(const QString& app, const QVariantMap& properties) {
        updates.emplace_back(app, properties);
    }
};

TEST(TaskbarProgress, WithoutABusNothingIsSentAndNothingFails) {
    // Connecting to a socket path that does not exist gives an unconnected connection, and the
    // send reports false instead of throwing. The named connection is then removed.
    const QDBusConnection none =
        QDBusConnection::connectToBus("unix:path=/nonexistent/inkmorphosis-bus", "ink-no-bus");
    EXPECT_FALSE(SendLauncherProgress(none, 50, 100));
    QDBusConnection::disconnectFromBus("ink-no-bus");
}

TEST(TaskbarProgress, ReachesListenersOfAPrivateSessionBus) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    // argc and argv are static because QCoreApplication keeps referring to them for its whole
    // life. The application is only created if an earlier test has not made one already.
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);

    QProcess daemon;
    // With --print-address=1 the daemon writes its bus address to standard output, and the first
    // line read below takes it.
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(daemon.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        const QDBusConnection sender = QDBusConnection::connectToBus(address, "ink-sender");
        QDBusConnection listening = QDBusConnection::connectToBus(address, "ink-listener");
        LauncherListener listener;
        ASSERT_TRUE(listening.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry",
                                      "Update", &listener, SLOT(Update(QString, QVariantMap))));
        // 30 of 120 must arrive as progress 0.25 with the bar visible, and 0 of 0 must hide it.
        EXPECT_TRUE(SendLauncherProgress(sender, 30, 120));
        EXPECT_TRUE(SendLauncherProgress(sender, 0, 0));
        const QDeadlineTimer deadline(5000);
        // Signals are only delivered while events are processed, so this spins in 50 ms slices
        // until both updates are in or five seconds pass.
        while (listener.updates.size() < 2 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(listener.updates.size(), 2u);
        EXPECT_EQ(listener.updates[0].first, "application://org.inkmorphosis.Inkmorphosis.desktop");
        EXPECT_DOUBLE_EQ(listener.updates[0].second["progress"].toDouble(), 0.25);
        EXPECT_TRUE(listener.updates[0].second["progress-visible"].toBool());
        EXPECT_FALSE(listener.updates[1].second["progress-visible"].toBool());
    }
    // The inner block has already destroyed the connection objects and the listener, so the named
    // connections can be dropped before the daemon is killed.
    QDBusConnection::disconnectFromBus("ink-sender");
    QDBusConnection::disconnectFromBus("ink-listener");
    daemon.kill();
    daemon.waitForFinished(2000);
}

}  // namespace
}  // namespace ink

#include "platform_test.moc"
