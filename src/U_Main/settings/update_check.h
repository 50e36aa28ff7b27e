#pragma once
// The update check. The version file's first four bytes are the published version ("2.81"); the
// installed one ends the main window's caption.

#include <QString>
#include <optional>

#include "U_Main/files/download.h"
#include "U_Main/settings/web_addresses.h"

namespace ink {

// The published version: the first four bytes, as characters, over "0.00".
QString PublishedVersion(const Bytes& versionFile);
// The installed version: the last four characters of the caption ("Inkmorphosis 2.80").
QString InstalledVersion(const QString& caption);
// "2.81" as 281; nothing for a text that is not a digit, a point and two digits.
std::optional<int> VersionNumber(const QString& version);
// The published version when the file is one: four characters d.dd, then nothing or white space.
std::optional<QString> WellFormedVersion(const Bytes& versionFile);

struct UpdateCheck {
    enum class Outcome { UpToDate, NewVersion, Unreachable };
    Outcome outcome = Outcome::Unreachable;
    QString version;  // the published version
    QString message;  // the text of the box to show: information, or the question for NewVersion
};

// Fetches the version file and compares. Only a well-formed version newer than the installed one
// is offered; the same or an older one is "up to date". Never throws: a server that cannot be
// reached, answers with an error, takes too long or sends something that is no version gives
// Unreachable with a message that says so.
UpdateCheck CheckForUpdate(HttpGetter& getter, const QString& versionFileUrl,
                           const QString& caption);

// The getter the update check uses: short time-out, a small size cap.
HttpLimits UpdateCheckLimits();

}  // namespace ink
