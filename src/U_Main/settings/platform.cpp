/*
 * Supplies desktop services: the documents folder, the wallpaper, launcher progress, opening web
 * addresses and the user's language. On Windows the wallpaper goes through registry values and
 * SystemParametersInfoW. Elsewhere SetWallpaper picks a desktop family from XDG_CURRENT_DESKTOP or
 * DESKTOP_SESSION. It then writes through gsettings or xfconf-query via a CommandRunner, or
 * through Plasma's D-Bus script. Each result that is not Set carries a CannotSet message giving
 * where the drawing was saved.
 */
#include "U_Main/settings/platform.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QVariantMap>
#include <algorithm>

#include "U_languages/locale_detection.h"
#include "U_Main/settings/version.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <QSettings>
#endif

namespace ink {
namespace {

// Milliseconds allowed for a helper to start, for it to finish, and for Plasma's D-Bus call; 10000
// is ten seconds.
constexpr int kCommandTimeoutMs = 10000;

// GnomeLike covers GNOME, Cinnamon and MATE, which differ only in the GSettingsTarget they use.
enum class Desktop { Unknown, GnomeLike, Kde, Xfce };

// Where a GNOME-like desktop keeps its wallpaper: the schema, the picture key and the key that
// SetWithGSettings sets to "stretched".
struct GSettingsTarget {
    const char* schema;
    const char* key;
    bool uri;  // the key takes a file:// address rather than a path
    const char* optionsKey;
};

constexpr GSettingsTarget kGnome{"org.gnome.desktop.background", "picture-uri", true,
                                 "picture-options"};
constexpr GSettingsTarget kCinnamon{"org.cinnamon.desktop.background", "picture-uri", true,
                                    "picture-options"};
constexpr GSettingsTarget kMate{"org.mate.background", "picture-filename", false,
                                "picture-options"};

// gsettings is non-null only for GnomeLike, and SetWallpaper dereferences it only in that case.
struct DesktopKind {
    Desktop desktop = Desktop::Unknown;
    const GSettingsTarget* gsettings = nullptr;
};

// The name is upper-cased and split on colons, so "ubuntu:GNOME" yields "UBUNTU" and then "GNOME".
// The first recognised part wins, so "KDE:GNOME" is Kde. With nothing recognised the result is
// Unknown with a null target.
DesktopKind DesktopOf(const QString& desktopName) {
    for (const QString& part : desktopName.toUpper().split(':', Qt::SkipEmptyParts)) {
        if (part == "KDE") return {Desktop::Kde};
        if (part == "XFCE") return {Desktop::Xfce};
        if (part == "X-CINNAMON" || part == "CINNAMON") return {Desktop::GnomeLike, &kCinnamon};
        if (part == "MATE") return {Desktop::GnomeLike, &kMate};
        if (part == "GNOME" || part == "UNITY" || part == "BUDGIE" || part == "PANTHEON")
            return {Desktop::GnomeLike, &kGnome};
    }
    return {};
}

// The reason in %2 ends with its own full stop because " Please" follows it directly.
QString CannotSet(const QString& path, const QString& why) {
    return QStringLiteral(
               "The drawing was saved as\n%1\nbut %2 Please set it as the wallpaper "
               "in your desktop's settings.")
        .arg(QDir::toNativeSeparators(path), why);
}

// For example, "gsettings" gives "...the desktop did not accept it (gsettings failed)."
WallpaperResult Failed(const QString& path, const QString& program) {
    return {
        WallpaperOutcome::Failed,
        CannotSet(path, QStringLiteral("the desktop did not accept it (%1 failed).").arg(program))};
}

WallpaperResult SetWithGSettings(const QString& path, const GSettingsTarget& t,
                                 CommandRunner& runner) {
    const QString value = t.uri ? QUrl::fromLocalFile(path).toString() : path;
    // Only the picture key's exit code decides the outcome; the results of the dark-mode and
    // options calls are ignored, so a missing key does not fail.
    if (runner.run("gsettings", {"set", t.schema, t.key, value}).exitCode != 0)
        return Failed(path, "gsettings");
    // GNOME 42 and later show a separate picture in dark mode; older versions lack the key.
    if (&t == &kGnome) runner.run("gsettings", {"set", t.schema, "picture-uri-dark", value});
    runner.run("gsettings", {"set", t.schema, t.optionsKey, "stretched"});
    return {WallpaperOutcome::Set, {}};
}

WallpaperResult SetOnXfce(const QString& path, CommandRunner& runner) {
    // The listing prints one property name per line; every property ending in /last-image is
    // written, so several can be set at once.
    const CommandResult list = runner.run("xfconf-query", {"-c", "xfce4-desktop", "-l"});
    if (list.exitCode != 0) return Failed(path, "xfconf-query");
    // The outcome is Set if at least one last-image write succeeds, even when others fail.
    bool any = false;
    for (const QString& line : list.output.split('\n', Qt::SkipEmptyParts)) {
        const QString property = line.trimmed();
        if (property.endsWith("/last-image")) {
            any |= runner.run("xfconf-query", {"-c", "xfce4-desktop", "-p", property, "-s", path})
                       .exitCode == 0;
        } else if (property.endsWith("/image-style")) {
            // The image-style result is not checked.
            runner.run("xfconf-query", {"-c", "xfce4-desktop", "-p", property, "-s", "3"});
        }
    }
    return any ? WallpaperResult{WallpaperOutcome::Set, {}} : Failed(path, "xfconf-query");
}

WallpaperResult SetOnPlasma(const QString& path) {
    // Plasma's scripting interface: every desktop gets the image plugin with the file, stretched.
    QString file = QUrl::fromLocalFile(path).toString();
    // Backslashes are escaped before quotes, so the backslashes added in front of quotes are not
    // doubled again. This keeps the path intact inside the script's double-quoted string.
    file.replace('\\', "\\\\").replace('"', "\\\"");
    const QString script = QStringLiteral(
                               "var all = desktops();"
                               "for (var i = 0; i < all.length; i++) {"
                               "  var d = all[i]; d.wallpaperPlugin = 'org.kde.image';"
                               "  d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
                               "  d.writeConfig('Image', \"%1\"); d.writeConfig('FillMode', 0); }")
                               .arg(file);
    QDBusMessage call = QDBusMessage::createMethodCall("org.kde.plasmashell", "/PlasmaShell",
                                                       "org.kde.PlasmaShell", "evaluateScript");
    call << script;
    // A blocking call limited by kCommandTimeoutMs; only an ErrorMessage reply, which a timed-out
    // call also produces, counts as a failure.
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kCommandTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) return Failed(path, "Plasma's D-Bus script");
    return {WallpaperOutcome::Set, {}};
}

}  // namespace

// The channels are merged, so output holds stdout and stderr together. A failed start, a run over
// the limit or an abnormal exit returns the default result, exitCode -1 with empty output.
CommandResult ProcessRunner::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(kCommandTimeoutMs)) return {};
    if (!process.waitForFinished(kCommandTimeoutMs)) {
        // The process is killed and given one more second to end before the QProcess goes out of
        // scope.
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit) return {};
    // The merged output is read only after the process has finished and is decoded with the local
    // 8-bit encoding.
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

WallpaperResult SetWallpaper(const QString& path, const QString& desktopName,
                             CommandRunner& runner) {
    const DesktopKind kind = DesktopOf(desktopName);
    switch (kind.desktop) {
        case Desktop::GnomeLike:
            return SetWithGSettings(path, *kind.gsettings, runner);
        case Desktop::Xfce:
            return SetOnXfce(path, runner);
        case Desktop::Kde:
            return SetOnPlasma(path);
        case Desktop::Unknown:
            break;
    }
    // An Unknown desktop falls through to Unsupported; an empty name shows as "unknown" in the
    // message.
    const QString name = desktopName.isEmpty() ? QStringLiteral("unknown") : desktopName;
    return {WallpaperOutcome::Unsupported,
            CannotSet(path, QStringLiteral("Inkmorphosis cannot set the wallpaper of this "
                                           "desktop (%1).")
                                .arg(name))};
}

QString Platform::documentsFolder() const {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be empty or not exist as a folder, so both are checked before it
    // is used.
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

WallpaperResult Platform::setWallpaper(const QString& path) {
#ifdef Q_OS_WIN
    QSettings desktop("HKEY_CURRENT_USER\\Control Panel\\Desktop", QSettings::NativeFormat);
    desktop.setValue("Wallpaper", QDir::toNativeSeparators(path));
    desktop.setValue("TileWallpaper", "0");
    desktop.setValue("WallpaperStyle", "2");
    desktop.sync();
    std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    // The registry values are written first; this call applies the wallpaper, updates the user
    // profile and broadcasts the change, and its return value alone decides the outcome.
    if (SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, file.data(),
                              SPIF_UPDATEINIFILE | SPIF_SENDCHANGE))
        return {WallpaperOutcome::Set, {}};
    return Failed(path, "SystemParametersInfo");
#else
    ProcessRunner runner;
    QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // DESKTOP_SESSION is read only when XDG_CURRENT_DESKTOP is unset or empty.
    if (desktop.isEmpty()) desktop = qEnvironmentVariable("DESKTOP_SESSION");
    return SetWallpaper(path, desktop, runner);
#endif
}

bool SendLauncherProgress(const QDBusConnection& bus, int position, int maximum) {
    if (!bus.isConnected()) return false;
    QDBusMessage signal = QDBusMessage::createSignal("/org/inkmorphosis/Inkmorphosis",
                                                     "com.canonical.Unity.LauncherEntry", "Update");
    // A maximum of 0 or less hides the progress and skips the division. For example, position 30
    // of 120 gives 0.25, and 150 of 120 is clamped to 1.0.
    const bool visible = maximum > 0;
    QVariantMap properties;
    properties["progress"] = visible ? std::clamp(double(position) / maximum, 0.0, 1.0) : 0.0;
    properties["progress-visible"] = visible;
    // Docks match the entry by the desktop file the program names (setDesktopFileName).
    signal << QStringLiteral("application://%1.desktop").arg(QLatin1String(ApplicationId()))
           << properties;
    // The return value is that of bus.send, so false also covers a signal that could not be
    // queued.
    return bus.send(signal);
}

void Platform::setTaskbarProgress(int position, int maximum) {
    // The success flag is discarded; a missing session bus simply shows no progress.
    SendLauncherProgress(QDBusConnection::sessionBus(), position, maximum);
}

bool Platform::openWebAddress(const QString& url) {
    // Returns false when no handler could open the address.
    return QDesktopServices::openUrl(QUrl(url));
}

std::string_view Platform::userLanguage() const {
#ifdef Q_OS_WIN
    return LanguageOfLocale(static_cast<int>(GetUserDefaultLCID()));
#else
    const QByteArray all = qgetenv("LC_ALL"), messages = qgetenv("LC_MESSAGES"),
                     lang = qgetenv("LANG");
    // LC_ALL, LC_MESSAGES and LANG are all read and passed on, and MessagesLocale chooses among
    // them.
    return LanguageOfLocale(LocaleIdentifierOf(
        MessagesLocale(all.toStdString(), messages.toStdString(), lang.toStdString())));
#endif
}

Platform& SystemPlatform() {
    // A function-local static is built on the first call, and every later call returns that same
    // object.
    static Platform platform;
    return platform;
}

}  // namespace ink
