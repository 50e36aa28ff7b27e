#pragma once
// The services the program takes from the desktop it runs on: the documents folder, the
// wallpaper, taskbar progress, web pages and the user's language. Commands run with argument
// lists, never through a shell.

#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

class QDBusConnection;

namespace ink {

struct CommandResult {
    int exitCode = -1;  // -1: the program could not be started or crashed
    QString output;
};

class CommandRunner {
  public:
    virtual ~CommandRunner() = default;
    virtual CommandResult run(const QString& program, const QStringList& arguments) = 0;
};

// QProcess with a time-out, so a stuck helper program cannot freeze the window.
class ProcessRunner : public CommandRunner {
  public:
    CommandResult run(const QString& program, const QStringList& arguments) override;
};

enum class WallpaperOutcome { Set, Unsupported, Failed };

struct WallpaperResult {
    WallpaperOutcome outcome = WallpaperOutcome::Unsupported;
    QString message;  // for the user when the outcome is not Set
};

// Sets `path` (a picture file) as the stretched wallpaper of the desktop named like
// XDG_CURRENT_DESKTOP ("GNOME", "KDE", "XFCE", "ubuntu:GNOME", ...). GNOME-like desktops and XFCE
// go through the runner; KDE Plasma through its D-Bus scripting call.
WallpaperResult SetWallpaper(const QString& path, const QString& desktopName,
                             CommandRunner& runner);

// Shows progress on the program's launcher entry (the LauncherEntry "Update" signal docks and
// task bars listen to); maximum <= 0 hides it. False when `bus` is not connected.
bool SendLauncherProgress(const QDBusConnection& bus, int position, int maximum);

class Platform {
  public:
    virtual ~Platform() = default;
    // The user's documents folder, or the home folder where there is none.
    virtual QString documentsFolder() const;
    virtual WallpaperResult setWallpaper(const QString& path);
    // Progress on the program's taskbar button; maximum <= 0 hides it.
    virtual void setTaskbarProgress(int position, int maximum);
    virtual bool openWebAddress(const QString& url);
    // DetectLanguage: the interface language of the user's locale.
    virtual std::string_view userLanguage() const;
};

// The platform the program runs on.
Platform& SystemPlatform();

}  // namespace ink
